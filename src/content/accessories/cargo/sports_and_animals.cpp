/*
 * Builds sports gear, tents, animals and toys, and lists them by name in one table. Related things
 * share a parametric builder: boats start from one hull, four-legged animals from one set of
 * proportions, and sitting toys from one body that differs in fur and ears. Builders then add
 * their own details at fixed positions, which do not follow when the proportions change. Small
 * lambdas in the table adapt builders that take other arguments.
 */
#include "content/accessories/cargo/goods.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

// A roll of 90 degrees lays the wheel flat, and lifting it by half its width of 0.3 puts its lower
// side on the floor.
Model tyre(Color) { return placed(spare_wheel(0.46, 0.3), kUp * 0.15, {0, 0, 90}); }

Model motorbike(Color color) {
  // One wheel model serves both ends; its centre is at 0.36, equal to the radius, so both touch
  // the floor.
  const Model wheel = spare_wheel(0.36, 0.16);
  return Model(ellipsoid(0.36, 0.3, 0.66, 6).at(0, 0.92, 0.2) + box(0.2, 0.06, 0.5).at(0, 0.78, -0.75), paint(color))
      .add(box(0.28, 0.12, 0.7).at(0, 0.86, -0.4) + box(0.7, 0.04, 0.04).at(0, 1.18, 0.5), kCoal)
      .add(box(0.26, 0.36, 0.5).at(0, 0.55, 0) +
               (rod({0.1, 0.36, 0.78}, {0.1, 1.18, 0.5}, 0.03, 4) + rod({0.16, 0.4, 0}, {0.16, 0.45, -1}, 0.045, 4))
                   .mirror_x(),
           metal())
      .add(bead(0.12).at(0, 1, 0.66), lamp(kIvory))
      .add(wheel, {0, 0.36, 0.78})
      .add(wheel, {0, 0.36, -0.72});
}

/// Pointed at the front and open at the top.
Shape hull(double width, double height, double length, double stern) {
  // Half the cross-section is given and mirrored. The stern factor narrows only the width: 0.05
  // makes the kayak pointed at the back too, 0.85 leaves the boat a broad stern. The bow is
  // squeezed to 4% of the width and 40% of the height, then raised by 0.7 of the height, so it
  // ends at 1.1 times the height of the sides.
  const Outline section = mirrored({{0.1 * width, 0}, {0.42 * width, 0.35 * height}, {0.5 * width, height}});
  return loft({{-length / 2, stretched(section, {stern, 1})},
               {-length / 5, section},
               {length / 5, section},
               {length / 2, moved(stretched(section, {0.04, 0.4}), {0, height * 0.7})}});
}

Model kayak(Color color) {
  return Model(hull(0.72, 0.36, 4.4, 0.05), paint(color))
      .add(cylinder(0.24, 0.05, 8).scaled(1, 1, 1.8).at(0, 0.37, 0) +
               rod({0.2, 0.44, -1.2}, {-0.1, 0.44, 1.2}, 0.025, 4),
           kCoal);
}

Model boat(Color color) {
  // The dark slab at the height of the sides stands for the inside of the boat, and the benches
  // lie on it. The last two blocks form the motor behind the stern, which is at z = -1.65.
  return Model(hull(1.6, 0.62, 3.3, 0.85), paint(color))
      .add(block(1.25, 0.02, 1.9).at(0, 0.62, -0.5), color.shaded(0.35))
      .add(block(1.4, 0.06, 0.26).at(0, 0.63, -0.5).spread(2, {0, 0, 0.9}), wood())
      .add(block(0.28, 0.4, 0.34).at(0, 0.55, -1.75) + block(0.08, 0.6, 0.14).at(0, 0, -1.78), kCoal);
}

Model sailing_boat(Color color) {
  // Each sail is one triangle whose loose corner is set off to the side, as if filled by wind. A
  // bare triangle has one face, so both sides are asked for.
  const Shape sails = facet({{0, 0.95, 0.2}, {0, 3, 0.2}, {0.2, 0.95, -1.4}}) +
                      facet({{0, 0.8, 1.55}, {0, 2.8, 0.3}, {0.15, 0.9, 0.4}});
  return boat(color).add(rod({0, 0.6, 0.25}, {0, 3.1, 0.25}, 0.035, 4), wood()).add(sails.two_sided(), kIvory);
}

Model dinghy(Color color) {
  return Model(torus(0.58, 0.22, 10, 5).scaled(1, 1, 1.6).standing(), plastic(color))
      .add(block(0.95, 0.2, 1.6), kCoal)
      .add(block(1.1, 0.06, 0.24).at(0, 0.42, 0), wood());
}

Model surfboard(Color color) {
  // The stripe is 0.01 higher than the board and so shows on top. The fin points up, which means
  // that the board lies on its deck.
  return Model(extrude_up(ellipse(0.66, 3, 10), 0.08), paint(color))
      .add(block(0.12, 0.09, 2.8) + wedge(0.03, 0.26, 0.3).turned(0, 180, 0).at(0, 0.2, -1.1), ink_on(color));
}

Model skis(Color color) {
  // The path climbs from 0.04 to 0.22 over the last 0.3, which bends the tips up.
  return Model(sweep(rectangle(0.14, 0.035), {{0, 0.04, -1.4}, {0, 0.04, 1.2}, {0, 0.22, 1.5}}).spread(2, {0.18, 0, 0}),
               paint(color))
      .add(block(0.1, 0.14, 0.4).spread(2, {0.18, 0, 0}), kCoal);
}

Model snowboard(Color color) {
  return Model(extrude_up(rounded_rect(0.46, 2.2, 0.22, 2), 0.05), paint(color))
      .add(block(0.34, 0.2, 0.16).spread(2, {0, 0, 0.7}), kCoal);
}

Model sledge(Color color) {
  // One tube makes a whole runner: along the floor, up at the front, back at seat height and down
  // to the floor again. Mirroring gives the other runner, and the slats join the two.
  return Model(bent_tube(
                   {{0.34, 0.03, -0.8}, {0.34, 0.03, 0.85}, {0.34, 0.42, 0.95}, {0.34, 0.36, -0.7}, {0.34, 0.03, -0.5}},
                   0.035, 0.2, 4)
                   .mirror_x(),
               paint(color))
      .add(block(0.8, 0.04, 0.18).at(0, 0.4, -0.05).spread(5, {0, 0, 0.25}), wood());
}

Model roof_box(double width, double height, double length, Color color) {
  // The section is raised to stand on zero before it is stretched, so every station of the loft
  // keeps its bottom on the floor while the roof slopes. With a height of 0.85 the front is only
  // about 0.3 high.
  const Outline section = moved(squircle(width, height, 4, 10), {0, height / 2});
  return Model(loft({{-length / 2, stretched(section, {0.85, 0.9})},
                     {-length / 3, section},
                     {length / 4, stretched(section, {1, 0.85})},
                     {length / 2, stretched(section, {0.6, 0.35})}}),
               paint(color))
      .add(block(width + 0.02, 0.04, length * 0.62).at(0, height * 0.38, -length * 0.05), ink_on(color));
}

Model ridge_tent(Color color) {
  return Model(extrude({{-0.9, 0.14}, {0.9, 0.14}, {0, 1.35}}, 2), color)
      .add(block(1.85, 0.14, 2.1) + sheet({{-0.36, 0.14}, {0.36, 0.14}, {0, 1.1}}).facing(kForward).at(0, 0, 1.01),
           kCoal);
}

Model dome_tent(Color color) {
  // The pole's radius is 0.01 more than the dome's, and both are stretched by 1.15, so it stays
  // just outside the cloth. Turning it 45 degrees and mirroring it gives two crossing poles.
  const Shape pole = tube(at_depth(arc({}, 0.96, 0, 180, 6), 0), 0.025, 3);
  return Model(dome(0.95, 8).scaled(1, 1.15, 1), color)
      .add(pole.scaled(1, 1.15, 1).turned(0, 45, 0).mirror_x() +
               ellipsoid(0.6, 1.2, 0.5, 6).clipped({}, kUp).at(0, 0, 0.74),
           kCoal);
}

Model wedge_tent(Color color) {
  // The lid's 27.6 degrees is the slope of the wedge, 1.1 over 2.1, so the angle must change with
  // either size.
  return Model(wedge(1.7, 1.1, 2.1).turned(0, 180, 0).at(0, 0.67, 0), color)
      .add(block(1.8, 0.14, 2.2) + box(1.8, 0.1, 2.5).turned(27.6, 0, 0).at(0, 0.72, 0) +
               box(1.72, 0.3, 0.5).at(0, 0.5, -0.6),
           0x33363c);
}

Model parasol(Color color) {
  const auto striped = [color](Vec3 at, Vec3) {
    // Eight sectors of 45 degrees match the eight sides of the cone. The yaw is first wrapped to 0
    // to 360, since truncating a negative angle would give two neighbouring sides the same colour:
    // -10 becomes 350, sector 7, coloured, while 10 is sector 0, white.
    return static_cast<int>(repeat(yaw_of(at), 360) / 45) % 2 ? color : kWhite;
  };
  return Model(cone(0.85, 0.35, 8).faces_colored_by(striped).at(0, 1.55, 0), kWhite)
      .add(rod({}, kUp * 1.5, 0.025, 4), kCoal);
}

Model ball(Color color) {
  // The quarters are coloured before the ball is turned, so the pattern tilts with it.
  return {sphere(0.32, 8)
              .faces_colored_by([color](Vec3 at, Vec3) { return at.x * at.z > 0 ? color : kWhite; })
              .turned(50, 0, 20)
              .standing(),
          kWhite};
}

Model fir_tree(Color) {
  // The tree is built upright, each cone 0.12 narrower and a little lighter than the one below. It
  // is then laid down with the foot at z = 1.4 and the tip at about -1.6.
  Model tree(rod({}, kUp * 0.7, 0.09, 5), 0x6b4526);
  for (int i = 0; i < 4; ++i)
    tree.add(cone(0.62 - i * 0.12, 1, 7).at(0, 1 + i * 0.5, 0), rgb(0x1f6b35).shaded(1 + i * 0.12));
  return placed(tree, {0, 0.45, 1.4}, {-90, 0, 0});
}

// Proportions from which quadruped() derives every part. In neck, x is the distance forwards and y
// the rise, so larger values give a longer reach or a higher head.
struct Beast {
  Tint coat, face;
  double girth, length, legs;  ///< units
  Vec2 neck;                   ///< (z, y) from the shoulders to the head
  double ears = 0.14;
};

// Shared by the body and the horns, so horns stay on the head when the proportions change. For the
// horse the height is 0.9 + 0.444 + 0.72, about 2.06.
Vec3 head_of(const Beast& beast) {
  return {0, beast.legs + beast.girth * 0.6 + beast.neck.y, beast.length * 0.36 + beast.neck.x};
}

Model quadruped(const Beast& beast) {
  // This is the height of the body's axis, not of its top. The belly is at legs - 0.1 * girth, and
  // the leg blocks run up to the axis, so no gap shows between them. The head, ears, snout and
  // eyes all scale with size.
  const double back = beast.legs + beast.girth * 0.4, size = beast.girth * 0.42;
  const Vec3 head = head_of(beast);
  const Shape ears = cone(0.05, beast.ears, 3)
                         .at(0, beast.ears / 2, 0)
                         .turned(0, 0, -35)
                         .at(head + Vec3{size * 0.3, size * 0.3, -0.04})
                         .mirror_x();
  const Shape tail = tapered_tube(
      {{0, back + 0.1, -beast.length * 0.46}, {0, back - beast.legs * 0.6, -beast.length * 0.6}}, 0.05, 0.03, 3);
  // Body, neck and tail take the coat, while snout, ears and legs take the face colour. The snout
  // is turned 112 degrees from upright, so it points forwards and 22 degrees down. Eyes are ivory
  // on a dark face so that they can be seen.
  return Model(capsule(beast.girth / 2, beast.length, 6).along_z().at(0, back, 0) +
                   tapered_tube({{0, back, beast.length * 0.3}, head}, size * 0.7, size * 0.42, 5) + tail,
               beast.coat)
      .add(frustum(size * 0.55, size * 0.32, size * 1.6, 5).turned(112, 0, 0).at(head + kForward * size * 0.4) + ears +
               block(beast.girth * 0.18, back, beast.girth * 0.18)
                   .at(beast.girth * 0.26, 0, beast.length * 0.28)
                   .mirror_x()
                   .mirror_z(),
           beast.face)
      .add(bead(0.03).at(head + Vec3{size * 0.47, size * 0.16, size * 0.25}).mirror_x(),
           beast.face.r < 0.3 ? kIvory : kCoal);
}

// The tip is measured from the head, for the side of positive x; the mirror makes the other horn.
Shape horns(const Beast& beast, Vec3 tip) {
  return tapered_tube({head_of(beast) + Vec3{0.06, 0.08, 0}, head_of(beast) + tip}, 0.04, 0.008, 3).mirror_x();
}

Model sheep(Color) { return quadruped({0xf1ead8, 0x2e2a28, 0.66, 1.1, 0.32, {0.18, 0.18}}); }

Model goat(Color) {
  const Beast beast{0x8a6a4a, 0x5e452e, 0.5, 1, 0.45, {0.16, 0.34}};
  return quadruped(beast).add(horns(beast, {0.14, 0.42, -0.22}), kSand);
}

Model cow(Color) {
  const Beast beast{0xf1ead8, 0x2e2a28, 0.9, 1.8, 0.55, {0.3, 0.16}};
  // The spots are sunk in the flanks so that only their outer part shows as a patch.
  const Shape spots =
      ellipsoid(0.3, 0.5, 0.55, 6).at(0.3, 1, 0.25) + ellipsoid(0.36, 0.4, 0.4, 6).at(0.24, 1.08, -0.38);
  return quadruped(beast).add(spots.mirror_x(), 0x2e2a28).add(horns(beast, {0.32, 0.34, 0}), kSand);
}

Model camel(Color color) {
  // The pack is 0.76 wide against a girth of 0.72, so it shows 0.02 on each side; a wider body
  // would swallow it.
  return quadruped({0xc99a5b, 0xb98a4d, 0.72, 1.6, 1, {0.55, 0.85}, 0.08})
      .add(dome(0.34, 6).scaled(0.9, 1.4, 1.3).at(0, 1.5, -0.05), 0xc99a5b)
      .add(box(0.76, 0.42, 0.55).at(0, 1.42, -0.05), color);
}

Model donkey(Color color) {
  return quadruped({0x8d8c90, 0x74737a, 0.66, 1.35, 0.6, {0.28, 0.4}, 0.42})
      .add(box(0.72, 0.42, 0.5).at(0, 1.01, 0), color);
}

Model horse(Color) {
  // The mane runs beside the neck at fixed points and has to be moved by hand if the neck changes.
  return quadruped({0x7a4122, 0x5a2e17, 0.74, 1.7, 0.9, {0.36, 0.72}})
      .add(beam({0, 1.55, 0.35}, {0, 2.2, 0.86}, 0.06, 0.16), kCoal);
}

Model bird(Tint feathers, Tint beak) {
  return Model(ellipsoid(0.38, 0.36, 0.52, 6).standing() + sphere(0.13, 6).at(0, 0.45, 0.17) +
                   cone(0.12, 0.3, 4).turned(-45, 0, 0).at(0, 0.36, -0.26),
               feathers)
      .add(cone(0.055, 0.14, 4).along_z().at(0, 0.43, 0.34), beak)
      .add(bead(0.022).at(0.08, 0.49, 0.26).mirror_x(), kCoal);
}

Model hen(Color color) {
  // The given colour only chooses between ivory and brown feathers.
  return bird(color.r > 0.5 ? kIvory : 0xa8542a, kYellow).add(box(0.03, 0.1, 0.15).at(0, 0.6, 0.18), kRed);
}

/// Sitting, with its face towards +z.
Model soft_toy(Tint fur, const Shape& ear) {
  // Limbs and ear are made for one side and mirrored together. The ear is given relative to its
  // place on the head, so a caller's own offset, such as the rabbit's, is added to that.
  const Shape limbs = capsule(0.09, 0.4, 5).along({0.4, 0, 1}).at(0.19, 0.09, 0.22) +
                      capsule(0.075, 0.36, 5).along({1, -0.3, 0.5}).at(0.29, 0.44, 0.08);
  return Model(ellipsoid(0.52, 0.6, 0.44, 6).standing() + sphere(0.23, 7).at(0, 0.74, 0.02) +
                   (limbs + ear.at(0.16, 0.94, 0)).mirror_x(),
               fur)
      .add(ellipsoid(0.2, 0.15, 0.14, 5).at(0, 0.68, 0.22), kIvory)
      .add(bead(0.035).at(0.09, 0.8, 0.21).mirror_x() + bead(0.04).at(0, 0.71, 0.29), kCoal);
}

Model teddy(Color) { return soft_toy(0xa9713f, sphere(0.085, 5)); }

// Names must differ from those in the other tables too, because good() returns the first match.
// The larger variants scale the finished model: 2.8 turns the bird's body of 0.52 into a duck
// about 1.46 long.
constexpr Good kGoods[] = {
    {"tyre", tyre},
    {"bicycle", [](Color color) { return bicycle(color); }},
    {"motorbike", motorbike},
    {"kayak", kayak},
    {"boat", boat},
    {"sailboat", sailing_boat},
    {"dinghy", dinghy},
    {"surfboard", surfboard},
    {"skis", skis},
    {"snowboard", snowboard},
    {"sledge", sledge},
    {"slimbox", [](Color color) { return roof_box(0.75, 0.45, 3, color); }},
    {"widebox", [](Color color) { return roof_box(1.6, 0.5, 2.6, color); }},
    {"tallbox", [](Color color) { return roof_box(1.3, 0.85, 1.8, color); }},
    {"tent", ridge_tent},
    {"dometent", dome_tent},
    {"wedgetent", wedge_tent},
    {"parasol", parasol},
    {"ball", ball},
    {"fir", fir_tree},
    {"sheep", sheep},
    {"goat", goat},
    {"cow", cow},
    {"camel", camel},
    {"donkey", donkey},
    {"horse", horse},
    {"hen", hen},
    {"duck", [](Color) { return placed(bird(kYellow, kOrange), {}, {}, 2.8); }},
    {"teddy", teddy},
    {"bigteddy", [](Color color) { return placed(teddy(color), {}, {}, 1.9); }},
    {"cat", [](Color) { return soft_toy(kOrange, cone(0.09, 0.2, 4)); }},
    {"rabbit", [](Color) { return soft_toy(0xf7b8d0, capsule(0.06, 0.46, 5).at(-0.05, 0.12, 0)); }},
    {"frog", [](Color) { return soft_toy(0x4fb43c, sphere(0.1, 5).at(-0.04, 0, 0.08).colored(0xffffc0)); }}};

}  // namespace

std::span<const Good> sports_gear_and_animals() { return kGoods; }

}  // namespace content
