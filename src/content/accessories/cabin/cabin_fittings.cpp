/*
 * Builds the extras inside the cabin, one builder for each selector, which turns a slot number
 * into a Fitting. Small pieces are modelled round an origin of their own and then moved to an
 * anchor of the car, while the headlining is cut from the car's own skin and the roll cage is laid
 * out directly in car coordinates. The seats are on the -z side, so a detail that must show gets a
 * slightly smaller z than the surface behind it. The builders are local, and
 * register_cabin_fittings is what makes them reachable by name.
 */
#include <fmt/format.h>

#include "content/accessories/cargo/goods.h"
#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"
#include "engine/core/random.h"

namespace content {
namespace {

/// Hangs from the origin, and faces the seats.
Model charm(int slot) {
  const auto pendant = [](const Outline& outline, const Finish& finish) {
    // The middle hangs 0.09 below the origin, so details added to a pendant repeat that -0.09.
    // Discs go at z -0.012 and then -0.014 to lie ahead of the face and of each other.
    return Model(extrude(outline, 0.02).at(0, -0.09, 0), finish);
  };
  const auto miniature = [](std::string_view name, double height) {
    const Model thing = good(name, rgb(kRed));
    // Wanted height over the model's own height gives the scale, so a good of any size ends up
    // that tall. The drop by the same height brings the top of one that stands on y = 0 up to the
    // origin.
    return placed(thing, -kUp * height, {0, 180, 0}, height / thing.bounds().size().y);
  };
  switch (slot) {
    case 2:
      return Model(bead(0.02).at(0.075, 0, 0).ring(14, kForward).scaled(0.7, 1.4, 1).at(0, -0.08, 0), plastic(kTeal))
          .add(tassel(0.1).at(0, -0.18, 0), kRed);
    case 3:
      return pendant(circle(0.09, 10), paint(kBlue))
          .add(disc(0.058, 8).at(0, -0.09, -0.012), kIvory)
          .add(disc(0.028, 6).at(0, -0.09, -0.014), kCoal);
    case 4:
      return pendant(
          mirrored({{0.02, -0.13}, {0.02, -0.09}, {0.09, -0.09}, {0.035, -0.02}, {0.065, -0.02}, {0.005, 0.1}}),
          kGreen);
    case 5:
      // The pips take the same turn and offset as their die. The box reaches z -0.05, so -0.052
      // puts them just on its face, and mirror_x comes last on both to make the second die.
      return Model(box(0.1, 0.1, 0.1).turned(0, 0, 20).at(0.065, -0.07, 0).mirror_x(), kIvory)
          .add(disc(0.011, 5).spread(3, {0.028, 0.028, 0}).turned(0, 0, 20).at(0.065, -0.07, -0.052).mirror_x(), kCoal);
    case 6: return pendant(lens_outline(LensShape::kHeart, 0.18), paint(kRed));
    case 7: return pendant(star(5, 0.11, 0.048), gold());
    case 8: return pendant(joined({arc({}, 0.1, 60, 300, 7), arc({0.05, 0}, 0.085, 265, 95, 5)}), lamp(0xffe9a8));
    case 9: return miniature("teddy", 0.24);
    case 10: return miniature("lantern", 0.24);
    case 11: return {sphere(0.085, 8).faceted().at(0, -0.08, 0), chrome()};
    case 12:
      return Model(sphere(0.08, 7).at(0, -0.1, 0) + frustum(0.018, 0.04, 0.04, 5).at(0, -0.015, 0), plastic(0xb5122a));
    case 13: return pendant(circle(0.1, 12), chrome(0xd5c8f5)).add(disc(0.025, 6).at(0, -0.09, -0.012), kCoal);
    case 14:
      return {lathe({{0.085, -0.15}, {0.05, -0.1}, {0.04, -0.03}, {0, 0}}, 8) + bead(0.025).at(0, -0.16, 0), gold()};
    // Slot 1 lands here, as does a slot without a case.
    default:
      return Model(torus(0.07, 0.01, 10, 3).along_z().at(0, -0.07, 0), wood())
          .add(tassel(0.14).at(0, -0.13, 0).spread(3, {0.06, 0, 0}), kPurple);
  }
}

Fitting mirror_charm(int slot) {
  // The charm's origin goes here. The cord rises 0.14 from it and so ends 0.03 under the anchor.
  const Vec3 knot = anchor(Anchor::kInsideMirror) + Vec3{0, -0.17, 0.03};
  return placed(charm(slot).add(rod({}, kUp * 0.14, 0.005, 3), kIvory), knot);
}

Fitting dashboard_lights(int slot) {
  using enum LensShape;
  // One broad strip, two thin ones, or a row of fourteen figures. Shape and colour count from
  // different slots: slot 3 has the first shape, kRound, but the third colour, kGreen.
  const Shape figure = slot == 1 ? quad(2.4, 0.025)
                       : slot == 2
                           ? quad(2.4, 0.014).spread(2, {0, 0.045, 0})
                           : sheet(lens_outline(nth(slot - 3, {kRound, kStar, kOblong, kHeart, kTriangle}), 0.065))
                                 .spread(14, {0.17, 0, 0});
  return Model(figure.at(anchor(Anchor::kDashboard) + Vec3{0, -0.085, -0.235}),
               lamp(nth(slot - 1, {kBlue, kRed, kGreen, kYellow, kTeal, kPink, kOrange}), 1.2));
}

/// A screen on a stand at the origin, facing the seats.
Model display(double width, double height) {
  // The casing leaves a rim of 0.02 round the screen. Its front is at z 0.022 - 0.02 = 0.002, so a
  // face at z = 0 shows ahead of it. Callers repeat the middle, height / 2 + 0.05, to centre that
  // face.
  return {bevel_box(width + 0.04, height + 0.04, 0.04, 0.012).at(0, height / 2 + 0.05, 0.022) +
              block(0.1, 0.1, 0.05).at(0, -0.04, 0.04),
          plastic()};
}

/// "Screen" has uv 0..1 and a material of its own, for what a camera sees.
Fitting camera_monitor(int slot) {
  // Static, so the picture is painted on the first call and later monitors share the material.
  static const MaterialPtr standby =
      make_material({.name = "monitor",
                     .texture = painted_texture(128, 64,
                                                [](Painter& painter) {
                                                  painter.fill(0x16324f)
                                                      .line({{22, 60}, {44, 16}, {84, 16}, {106, 60}}, 3, kYellow)
                                                      .line({{34, 38}, {94, 38}}, 3, kGreen);
                                                }),
                     .unlit = true});
  // A small screen, or a wide one under a sun hood.
  const bool wide = slot != 2;
  const Vec2 size = wide ? Vec2{0.62, 0.22} : Vec2{0.3, 0.2};
  const Vec3 foot = anchor(Anchor::kDashboard) - kForward * 0.08;
  Model monitor = display(size.x, size.y);
  if (wide) {
    // Level with the top of the casing, 0.29 for a height of 0.22. The side flaps are centred half
    // their own length below it, so they hang from the hood.
    const double top = size.y + 0.07;
    monitor.add(box(size.x + 0.1, 0.014, 0.16).turned(-8, 0, 0).at(0, top, -0.04) +
                    box(0.014, size.y * 0.8, 0.14).at(size.x / 2 + 0.045, top - size.y * 0.4, -0.04).mirror_x(),
                kCoal);
  }
  // Only the casing is moved by placed; the screen is a separate part, so its offset has to
  // include foot.
  return Fitting(placed(monitor, foot))
      .part("Screen", {foot + kUp * (size.y / 2 + 0.05)}, {quad(size.x, size.y), standby});
}

Fitting passenger_screen(int slot) {
  // Slot 1 is the car without a screen. The table has four rows, so slots 2 to 5 may go on from
  // here, and a further slot needs a row of its own.
  if (slot == 1) return {};
  const struct {
    Vec2 size;
    double x;
    const char* icon;
    std::uint32_t ground;
  } screens[] = {{{0.12, 0.22}, 0.42, "phone", kGreen},
                 {{0.36, 0.22}, 0.74, "map-marker", kBlue},
                 {{0.26, 0.36}, 0.7, "music-note", kPurple},
                 {{0.66, 0.2}, 0.76, "movie", kRed}};
  const auto& [size, x, icon, ground] = screens[slot - 2];
  const Model face = sign_board("", size.x, size.y, {.background = ground, .icon = icon, .border = false});
  return placed(display(size.x, size.y).add(face, kUp * (size.y / 2 + 0.05)),
                anchor(Anchor::kDashboard) + Vec3{x, -0.32, -0.3});
}

/// A night sky, or quilted leather.
Fitting headlining(int slot) {
  const Vec3 middle = anchor(Anchor::kRoof);
  // Takes the skin from 0.4 below the roof anchor upwards, draws it in by 0.06 and turns it inside
  // out to be seen from below. The quarter turn stands it up for painting, and the -90 in the
  // return lays it back.
  const Shape lining = Region::from_above(moved(rectangle(1.9, 1.8), {0, middle.z}))
                           .above(middle.y - 0.4)
                           .of(saloon_skin())
                           .inflated(-0.06)
                           .inside_out()
                           .turned(90, 0, 0);
  const auto paint = [slot](Painter& painter) {
    if (slot == 3) {
      // The seams are two sets of diagonals, 2 wide and 28 apart. Where x + y is 29 the remainder
      // is 1, a seam; at 30 it is 2, and the red shows unless the other diagonal passes there.
      painter.fill(0x8c1a22).fill(
          Brush([](Vec2 at) { return rgb(kSand, repeat(at.x + at.y, 28) < 2 || repeat(at.x - at.y, 28) < 2); }));
      return;
    }
    // The seed is fixed, so the stars fall in the same places at each painting.
    Random random(3);
    painter.fill(0x0b1030);
    for (int i = 0; i < 120; ++i)
      painter.figure(star(4, random.real(1.5, 5), 1), {random.real(0, 260), random.real(0, 250)},
                     nth(i, {kIvory, kYellow, 0x7fdcffu}));
  };
  return {placed(painted_panel(fmt::format("headlining {}", slot), lining, paint, {.pixels = 248, .lit = true}), {},
                 {-90, 0, 0}),
          Mount::kRoof};
}

Fitting roll_cage(int slot) {
  if (slot == 1) return {};
  // The upper corners on one side; multiplying by {-1, 1, 1} gives those opposite, which the cross
  // bars join.
  const Vec3 front{0.92, 0.92, 0.8}, back{0.95, 0.98, -0.15};
  Shape cage = (bent_tube({{1.15, -0.2, 1.75}, front, back, {1.16, -0.9, -0.2}}, 0.04)).mirror_x() +
               rod(front, front * Vec3{-1, 1, 1}, 0.04, 5) + rod(back, back * Vec3{-1, 1, 1}, 0.04, 5);
  // Only slot 3 is braced. Mirroring makes a cross of the one diagonal and a pair of the stay that
  // runs back.
  if (slot == 3)
    cage += (rod(front, back * Vec3{-1, 1, 1}, 0.035, 5) + rod(back, {1.1, 0.2, -1.7}, 0.04, 5)).mirror_x();
  return Model(cage, paint(slot == 2 ? kRed : kYellow));
}

}  // namespace

void register_cabin_fittings() {
  // These strings are lookup keys, so their spelling must stay the same as the selector's name,
  // letter for letter.
  set_slot_builder("Itemsincar", mirror_charm);
  set_slot_builder("Lightdashbord", dashboard_lights);
  set_slot_builder("Monitorcamera", camera_monitor);
  set_slot_builder("Screems", passenger_screen);
  set_slot_builder("SCeiling", headlining);
  set_slot_builder("Bar", roll_cage);
}

}  // namespace content
