/*
 * Models the vessels and potted plants that stand on the dashboard. mugs picks a vessel and its
 * colour from the slot, alone or on a tray, and flower_pot sets a plant in a pot; both pass the
 * result to on_dashboard, which scales it and moves it to the dashboard anchor. Sizes and offsets
 * before that last step are therefore in model units, not the car's. Many shapes are profiles spun
 * round the upright axis, with decoration set slightly outside the surface it covers.
 */
#include "content/accessories/cargo/goods.h"
#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

// Each stands on y = 0, is about one unit tall, and faces the seats.
namespace content {
namespace {

constexpr std::uint32_t kTea = 0x9c3510, kLeaf = 0x2f9440, kClay = 0xb95f32;

// Profile points are {radius, height}. A profile that ends at radius 0 is closed on top; another
// stays open there and needs a drink or a lid.
Shape turned_ware(const Outline& profile) { return lathe(profile, 8, 50); }
// The arc runs 10 degrees past a half circle at both ends, which tucks them into the wall: with x
// 0.28 and radius 0.2 they stop at about 0.245.
Shape handle(double x, double y, double radius) {
  return tube(at_depth(arc({x, y}, radius, -100, 100, 4), 0), 0.04, 4);
}
// A bare ring without ends. Round a body it needs a slightly larger radius, such as 0.228 on 0.22,
// or the two surfaces would coincide.
Shape band(double radius, double y, double height = 0.12) { return turned_ware({{radius, y}, {radius, y + height}}); }
Shape drink(double radius, double y) { return disc(radius, 8).turned(90, 0, 0).at(0, y, 0); }
Shape saucer(double radius) { return turned_ware({{radius * 0.5, 0}, {radius, 0.07}, {0, 0.04}}); }
// The middle point is 0.6 of the way along and 0.06 below the straight line, which makes the spout
// sag.
Shape spout(Vec3 from, Vec3 to) { return tapered_tube({from, lerp(from, to, 0.6) - kUp * 0.06, to}, 0.09, 0.04, 4); }

Model tea_glass() {
  // The tea itself is the solid body, closed at 0.5. Only the rim above it is open, so that is
  // two_sided to show its inner face as well. The foot starts at 0.04, the height of the saucer's
  // middle.
  return Model(turned_ware({{0.15, 0.04}, {0.19, 0.16}, {0.13, 0.34}, {0.17, 0.5}, {0, 0.5}}), glossy(kTea, 0.9))
      .add(turned_ware({{0.17, 0.5}, {0.2, 0.6}}).two_sided(), gold())
      .add(saucer(0.36), plastic(kIvory));
}

// Takes kinds 0 to 15, the last through the default. Kinds 1, 10, 11 and 15 have fixed colours and
// ignore the one passed in.
Model vessel(int kind, Color color) {
  const Finish glaze = paint(color);
  switch (kind) {
    case 0:
      // The wall folds in at the rim and down to 0.58, below the drink at 0.6. The drink's radius
      // of 0.25 passes the inner wall at 0.24, so no gap is left round it.
      return Model(turned_ware({{0.28, 0}, {0.28, 0.66}, {0.24, 0.66}, {0.24, 0.58}}) + handle(0.28, 0.34, 0.2), glaze)
          .add(drink(0.25, 0.6), 0x3b2112)
          .add(sheet(heart(0.26)).at(0, 0.34, -0.285), ink_on(color));
    case 1: return placed(tea_glass(), {}, {}, 1.25);
    case 2:
      return Model(turned_ware({{0.22, 0}, {0.22, 0.9}, {0.17, 1}}) + handle(0.22, 0.58, 0.24), glaze)
          .add(cylinder(0.18, 0.24, 8).at(0, 1.1, 0) + band(0.228, 0.05), chrome());
    case 3:
      // The body is 0.8 deep, so its front is at z -0.4 at half height, and the disc at -0.405
      // sits just ahead of it.
      return Model(ellipsoid(0.8, 0.6, 0.8, 8).standing() + handle(0.36, 0.32, 0.2) +
                       spout({-0.32, 0.24, 0}, {-0.64, 0.56, 0}),
                   plastic(kIvory))
          .add(dome(0.17, 6).at(0, 0.54, 0) + bead(0.06).at(0, 0.75, 0) + disc(0.14, 8).at(0, 0.3, -0.405), color);
    case 4:
      return Model(frustum(0.19, 0.28, 0.8, 8).standing(), glaze)
          .add(cylinder(0.3, 0.06, 8).at(0, 0.8, 0) + tube({{0, 0.8, 0}, {0.03, 1.15, 0}, {0.22, 1.26, 0}}, 0.03, 4),
               kIvory);
    case 5:
      // The band is open at both ends; the chrome profiles close it, meeting it at 0.05 and 0.65
      // with the same radius.
      return Model(band(0.21, 0.05, 0.6), glaze)
          .add(turned_ware({{0.17, 0}, {0.21, 0.05}}) + turned_ware({{0.21, 0.65}, {0.16, 0.73}, {0, 0.72}}), chrome())
          .add(sheet(star(5, 0.15, 0.07)).at(0, 0.36, -0.215), ink_on(color));
    case 6:
      return Model(turned_ware({{0.19, 0}, {0.19, 0.7}, {0.07, 0.98}, {0.07, 1.08}}), glossy(0xa5dcf5, 0.9))
          .add(band(0.196, 0.3, 0.28) + cylinder(0.085, 0.1, 6).at(0, 1.1, 0), color);
    case 7:
      return Model(turned_ware({{0.17, 0}, {0.19, 0.35}, {0.26, 0.45}, {0.27, 0.92}}), metal())
          .add(frustum(0.29, 0.24, 0.12, 8).at(0, 0.97, 0) + handle(0.26, 0.66, 0.2) + band(0.275, 0.55, 0.2), color);
    case 8:
      return Model(turned_ware({{0.14, 0.04}, {0.3, 0.2}, {0.34, 0.44}, {0.3, 0.4}}) + handle(0.32, 0.27, 0.13) +
                       saucer(0.5),
                   glaze)
          .add(drink(0.31, 0.41), 0x6b4226);
    case 9: {
      const Model samovar = good("samovar", color);
      // Dividing by its own height makes it 1.35 tall, whatever the size of the good.
      return placed(samovar, {}, {0, 150, 0}, 1.35 / samovar.bounds().size().y);
    }
    case 10:
      return Model(turned_ware({{0.17, 0}, {0.34, 0.32}, {0.28, 0.6}, {0.11, 0.8}, {0.19, 1.08}}) +
                       handle(0.2, 0.72, 0.24),
                   kClay)
          .add(turned_ware({{0.345, 0.32}, {0.32, 0.46}}), kTeal);
    case 11:
      return Model(turned_ware({{0.22, 0}, {0.04, 0.07}, {0.04, 0.42}, {0.25, 0.6}, {0.28, 0.92}}), gold())
          .add(drink(0.275, 0.9), kRed)
          .add(disc(0.14, 7).at(0.26, 0.95, 0), kYellow);
    case 12:
      return Model(turned_ware({{0.2, 0}, {0.1, 0.1}, {0.36, 0.3}, {0.38, 0.46}, {0, 0.44}}), glaze)
          .add(box(0.15, 0.15, 0.15).turned(20, 30, 0).at(0.17, 0.52, 0).ring(4) + box(0.15, 0.15, 0.15).at(0, 0.66, 0),
               kWhite);
    case 13:
      return Model(block(0.44, 0.72, 0.3), color)
          .add(disc(0.15, 8).at(0, 0.34, -0.155), color.g > 0.4 ? kRed : kOrange)
          .add(tube({{0.1, 0.7, 0}, {0.1, 0.95, 0}, {0.26, 1.02, 0}}, 0.025, 4), kIvory);
    case 14:
      // The frustum is 0.26 high and centred at 0.98, so it starts at 0.85, where the open band
      // ends.
      return Model(band(0.3, 0, 0.85), glaze)
          .add(frustum(0.31, 0.22, 0.26, 8).at(0, 0.98, 0) + box(0.24, 0.14, 0.12).at(-0.36, 0.92, 0) + band(0.31, 0),
               kIvory)
          .add(sheet(star(8, 0.17, 0.1)).at(0, 0.46, -0.305), ink_on(color));
    default:
      return Model(turned_ware({{0.4, 0}, {0.38, 0.3}, {0.2, 0.52}, {0, 0.56}}) +
                       spout({-0.32, 0.2, 0}, {-0.62, 0.54, 0}),
                   chrome(0xe0a070))
          .add(tube(at_depth(arc({0, 0.48}, 0.32, 0, 180, 5), 0), 0.04, 4) + bead(0.06).at(0, 0.6, 0), kCoal);
  }
}

Model on_dashboard(const Model& model, double x, double scale) {
  // The model must stand on y = 0: scaling works from its origin, so a foot at another height
  // would sink or float. The extra 0.005 keeps it just above the anchor.
  return placed(model, anchor(Anchor::kDashboard) + Vec3{x, 0.005, -0.09}, {}, scale);
}

/// Sixteen vessels by themselves, and then on a tray beside a glass of tea.
Fitting mugs(int slot) {
  const int design = slot < 15 ? slot - 1 : slot - 2;
  // Kinds repeat after 16 designs and colours after 7, so a vessel returns in another colour:
  // design 0 is kind 0 in bright(0), and design 16 is kind 0 in bright(2).
  const Model one = vessel(design % 16, bright(design % 7));
  if (design < 16) return on_dashboard(one, 0.52, 0.24);
  // The tray's middle is 0.04 high, so 0.05 sets both pieces on it. At scale 0.22 it reaches 0.21
  // to either side of x 0.52, up to 0.73, which leaves room for the flower pot at 0.92.
  return on_dashboard(Model(saucer(0.95).scaled(1, 1, 0.55), gold())
                          .add(one, {-0.3, 0.05, 0})
                          .add(tea_glass(), {0.55, 0.05, -0.15}, 0, 0.8),
                      0.52, 0.22);
}

/// Stems that fan out from the origin, each with that head.
Model posy(const Model& head, int count, double height, double fan) {
  Model all;
  for (int i = 0; i < count; ++i) {
    // Counts from the middle stem: five stems give -2 to 2, and a single one gives 0 and stands
    // straight. With height 0.68 and fan 0.19 the outer tips are 0.38 to the side and 0.44 high.
    // Odd stems come 0.1 nearer the seats, so neighbouring heads are not in one plane.
    const double lean = i - (count - 1) / 2.0;
    const Vec3 tip{lean * fan, height - std::abs(lean) * 0.12, i % 2 * -0.1};
    all.add(rod({}, tip, 0.022, 3), kLeaf).add(head, tip);
  }
  return all.add(patch(ellipse(0.42, 0.15, 6), 0.2, 0).turned(0, 0, 35).at(0, 0.08, 0).mirror_x().two_sided(), kLeaf);
}

// The origin is where the plant leaves the soil, as flower_pot lifts the whole into the pot.
Model plant(int slot) {
  const auto daisy = [](int petals, double radius, std::uint32_t color, std::uint32_t eye) {
    // The petals are a flat sheet, so two_sided keeps them visible from behind. The eye lies 0.01
    // ahead of them.
    return Model(sheet(star(petals, radius, radius * 0.55)).two_sided().at(0, 0, -0.03), color)
        .add(disc(radius * 0.42, 7).at(0, 0, -0.04), eye);
  };
  switch (slot) {
    case 1: return posy({lathe({{0, -0.05}, {0.12, 0.05}, {0.09, 0.26}}, 5).two_sided(), kRed}, 3, 0.62, 0.26);
    case 2:
      return Model(capsule(0.15, 0.9, 6).at(0, 0.35, 0) +
                       bent_tube({{0, 0.25, 0}, {0.3, 0.25, 0}, {0.3, 0.6, 0}}, 0.08, 0.1) +
                       bent_tube({{0, 0.38, 0}, {-0.28, 0.38, 0}, {-0.28, 0.66, 0}}, 0.07, 0.1),
                   kLeaf)
          .add(bead(0.08).at(0, 0.83, 0), kPink);
    case 3: return posy(daisy(12, 0.36, kYellow, 0x4a2c14), 1, 0.7, 0);
    case 4: return posy(daisy(7, 0.15, kIvory, kYellow), 5, 0.68, 0.19);
    case 5:
      return Model(tapered_tube({{}, {0.14, 0.22, 0}, {-0.08, 0.5, 0}}, 0.08, 0.04, 5), wood(0x5b3a1e))
          .add(ellipsoid(0.62, 0.26, 0.45, 6).at(-0.12, 0.58, 0) + ellipsoid(0.42, 0.2, 0.35, 6).at(0.3, 0.32, 0),
               kLeaf);
    case 6:  // The New Year's wheat, in its red ribbon.
      // One blade at z 0.17 is repeated twelve times round the axis, and the cylinder fills the
      // hollow middle. The ribbon's radius of 0.28 takes in the blades' feet, which reach 0.17 +
      // 0.09 = 0.26.
      return Model(cone(0.09, 0.62, 3).standing().turned(8, 0, 0).at(0, 0, 0.17).ring(12) +
                       cylinder(0.2, 0.4, 6).standing(),
                   0x5ec43a)
          .add(band(0.28, 0.14, 0.08) + patch({{0, 0}, {0.16, -0.08}, {0.16, 0.08}}).mirror_x().at(0, 0.18, -0.29),
               kRed);
    case 7: return posy({capsule(0.09, 0.45, 5).roughened(0.025), kPurple}, 3, 0.6, 0.2);
    default: return {cone(0.1, 0.8, 3).standing().turned(32, 0, 0).ring(7) + cone(0.09, 0.9, 3).standing(), 0x49a878};
  }
}

Fitting flower_pot(int slot) {
  // Shape and colour are both looked up with slot itself, not slot - 1, so slot 1 has the second
  // shape and the second colour, kTeal.
  const Shape pot = nth<Shape>(slot, {turned_ware({{0.18, 0}, {0.26, 0.3}, {0.3, 0.3}, {0.3, 0.4}, {0, 0.38}}),
                                      turned_ware({{0.16, 0}, {0.3, 0.18}, {0.2, 0.34}, {0.24, 0.4}, {0, 0.38}}),
                                      block(0.4, 0.4, 0.4).tapered(1.3, 1.3)});
  // The turned pots have their soil at 0.38 in the middle, so a lift of 0.36 roots the plant just
  // under it.
  return on_dashboard(Model(pot, plastic(nth(slot, {kClay, kTeal, kClay, kBlue, kIvory}))).add(plant(slot), kUp * 0.36),
                      0.92, 0.24);
}

}  // namespace

void register_dashboard_ornaments() {
  set_slot_builder("mugs", mugs);
  set_slot_builder("Flowerpot", flower_pot);
}

}  // namespace content
