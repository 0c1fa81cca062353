/*
 * Builds what stands on the hood and the front wings. Models are drawn about an origin of their
 * own, mostly with y = 0 as the surface they stand on and +z forward, and the slot builders then
 * set them down with on_top, stood_on_top or wrapped. Parts that reach below y = 0 sink into the
 * bodywork and hide the joint. Intakes, ornaments, deflectors and pop-up lamps are tied to
 * Mount::kHood, while horns and mirrors are made once and handed to pair.
 */
#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

/// An intake that rises from the hood and opens towards +z.
Model scoop(double width, double height, double length, const Finish& finish) {
  // The outline is twice the height because its lower half disappears into the hood. A height of
  // 0.16 gives a section from -0.17 to 0.15, so about 0.15 is seen.
  const Outline mouth = moved(squircle(width, height * 2, 4, 12), {0, -0.01});
  // Three sections from back to front: almost flat, nearly full, full. The dark sheet lies 0.005
  // ahead of the last one, and its inset leaves a lip in the finish of the scoop.
  return Model(loft({{-length / 2, stretched(mouth, {0.7, 0.1})},
                     {0, stretched(mouth, {0.95, 0.8})},
                     {length / 2, mouth}}),
               finish)
      .add(sheet(inset(mouth, 0.025)).facing(kForward).at(0, 0, length / 2 + 0.005), kCoal);
}

Model supercharger() {
  // The upper block's front face is at z = 0.05 + 0.25 = 0.3, and the red discs sit at 0.305 so
  // that they lie on it and not in it.
  return Model(bevel_box(0.5, 0.26, 0.6, 0.05).at(0, 0.1, 0) + bevel_box(0.62, 0.2, 0.5, 0.07).at(0, 0.38, 0.05),
               chrome())
      .add(disc(0.075, 8).facing(kForward).at(0, 0.38, 0.305).spread(3, {0.18, 0, 0}), paint(kRed))
      .add(cylinder(0.11, 0.1, 8).along_z().at(0, 0.13, 0.35), kCoal);
}

Model hood_intake_model(int slot) {
  switch (slot) {
    case 2: return scoop(0.8, 0.16, 0.8, body_paint());
    // One scoop is set to the right and the whole model is then mirrored to make the twin.
    case 3: return Model().add(scoop(0.36, 0.13, 0.7, body_paint()), {0.3, -0.01, 0}).mirror_x();
    case 4:
      // The bars are at z = 0.31 because a scoop 0.6 long has its mouth at 0.3 and its dark sheet
      // at 0.305. Change the length and they must move too.
      return scoop(1.2, 0.1, 0.6, paint(kCoal))
          .add(box(0.025, 0.09, 0.04).at(0, 0.04, 0.31).spread(5, {0.2, 0, 0}), metal());
    case 5:
      return Model(box(0.4, 0.025, 0.09).turned(-25, 0, 0).at(0.42, 0.01, 0).spread(6, {0, 0, 0.13}).mirror_x(),
                   plastic());
    case 6: return supercharger();
    case 7:
      return Model(frustum(0.05, 0.085, 0.34, 6).at(0.12, 0.17, 0).spread(4, {0, 0, 0.19}).mirror_x(), gold())
          .add(box(0.48, 0.06, 0.84).at(0, 0.02, 0), kCoal);
    case 8:
      return Model(cylinder(0.3, 0.14, 12).at(0, 0.1, 0), kRed)
          .add(lathe({{0.33, 0.17}, {0.3, 0.21}, {0, 0.25}}, 12) + cylinder(0.33, 0.04, 12).at(0, 0.02, 0), chrome());
    case 9:
      // The final mirror_x works on the whole model, so the metal parts and the blue pipe are
      // doubled together.
      return Model(torus(0.13, 0.1, 8, 5).along_z().at(0.28, 0.2, 0.1) +
                       pipe(0.11, 0.085, 0.3, 8).along_z().at(0.28, 0.2, 0.25),
                   metal())
          .add(bent_tube({{0.28, 0.3, 0.05}, {0.28, 0.3, -0.35}, {0.28, -0.05, -0.4}}, 0.06), paint(kBlue))
          .mirror_x();
    case 10:
      return scoop(0.42, 0.36, 0.9, paint(kYellow))
          .add(box(0.4, 0.025, 0.02).at(0, 0.08, 0.46).repeat(3, {0, 0.08, 0}), chrome());
    default:
      return Model(
          tube({{0.3, -0.05, 0}, {0.34, 0.16, -0.03}, {0.46, 0.36, -0.2}}, 0.055, 5).spread(4, {0, 0, 0.18}).mirror_x(),
          chrome());
  }
}

Fitting hood_intake(int slot) {
  // The model's y = 0 ends up on the hood, 0.15 behind the anchor. The pipes of the last design
  // start at y = -0.05 for this reason: their feet are hidden.
  return {stood_on_top(hood_intake_model(slot), 0, anchor(Anchor::kHood).z - 0.15), Mount::kHood};
}

Shape rearing_horse() {
  // Only the right legs are drawn, the hind one from the ground and the front one in the air, and
  // both are mirrored. The body is tilted 45 degrees to join them, with the head towards +z.
  const Shape legs = tube({{0.035, 0, -0.1}, {0.035, 0.1, -0.13}, {0.035, 0.2, -0.06}}, 0.022, 4) +
                     tube({{0.035, 0.3, 0.06}, {0.035, 0.33, 0.19}, {0.035, 0.24, 0.22}}, 0.018, 4);
  return legs.mirror_x() + capsule(0.065, 0.32, 6).along({0, 0.7, 0.7}).at(0, 0.26, 0) +
         tapered_tube({{0, 0.33, 0.07}, {0, 0.47, 0.08}, {0, 0.43, 0.21}}, 0.05, 0.025, 5) +
         tapered_tube({{0, 0.2, -0.1}, {0, 0.24, -0.2}, {0, 0.08, -0.25}}, 0.03, 0.01, 4);
}

Shape eagle() {
  // A flat sheet has one visible side, so the wing is made two-sided to be seen from behind as
  // well.
  const Shape wing =
      sheet({{0, 0}, {0.14, 0.02}, {0.27, 0.12}, {0.36, 0.3}, {0.16, 0.22}, {0, 0.1}}).two_sided().at(0.03, 0.13, 0);
  return wing.mirror_x() + ellipsoid(0.12, 0.26, 0.13, 6).at(0, 0.14, 0) + sphere(0.05, 6).at(0, 0.29, 0.03) +
         cone(0.022, 0.08, 4).along_z().at(0, 0.28, 0.1);
}

Fitting hood_ornament(int slot) {
  Model figure;
  switch (slot) {
    case 1: return {};
    case 2: figure.add(rearing_horse().turned(0, -40, 0), gold()); break;
    case 3: figure.add(eagle(), metal(0x70757f)); break;
    case 4:
      figure
          .add(tapered_tube(spline({{0, 0.06, 0}, {0.3, 0.08, 0}, {0.52, 0.2, 0.1}, {0.58, 0.38, 0.2}}, 2), 0.06, 0.008,
                            5)
                   .mirror_x(),
               kSand)
          .add(cylinder(0.07, 0.24, 6).along_x().at(0, 0.06, 0), 0x5a3018);
      break;
    case 5:
      figure
          .add(capsule(0.04, 0.44, 6).along_z().at(0, 0.2, 0) + box(0.5, 0.015, 0.09).at(0, 0.2, 0.04) +
                   box(0.2, 0.015, 0.05).at(0, 0.21, -0.18) + box(0.015, 0.1, 0.06).at(0, 0.26, -0.18),
               paint(kRed))
          .add(rod({}, kUp * 0.2, 0.015, 4), chrome());
      break;
    default:
      // The post ends at 0.08, just inside the ring, whose lowest point is at 0.23 - 0.16 = 0.07.
      figure.add(extrude(star(5, 0.15, 0.06), 0.03).at(0, 0.23, 0) +
                     torus(0.16, 0.016, 12, 3).along_z().at(0, 0.23, 0) + rod({}, kUp * 0.08, 0.02, 4),
                 gold());
  }
  // The pedestal is added here for all figures, so each must start near y = 0 at the middle. Slot
  // 1 has returned earlier and gets none.
  return {placed(figure.add(frustum(0.08, 0.05, 0.05, 6), chrome()), on_top(0, anchor(Anchor::kHoodFront).z - 0.08)),
          Mount::kHood};
}

/// A shield along the hood's leading edge. Its top edge has one of five cuts, and the second five have a piping.
Fitting bug_deflector(int slot) {
  if (slot == 1) return {};
  // u runs from left to right and v from the hood, 0, to the top edge, 1. Shield and piping both
  // use this function, which is what keeps them together.
  const auto point = [slot](double u, double v) {
    const double across = 2 * u - 1, off_middle = std::abs(across);
    // The wave makes six full turns over u. Sampled at twelfths, the cosine is just 1 and -1 in
    // turn, so the edge is a zigzag between 0.2 and 0.08. With 6 columns each sample would be 1
    // and the wave would be gone.
    const double height = nth(slot, {0.11, 0.26 - 0.2 * off_middle, 0.05 + 0.2 * off_middle * off_middle,
                                     0.14 + 0.06 * std::cos(u * 12 * kPi), off_middle < 0.4 ? 0.26 : 0.08});
    // The foot follows the hood's curved edge, from z = 3.84 in the middle to 3.48 at the ends.
    // Going up 1 leans the shield back by 0.45.
    return on_top(across * 1.02, 3.84 - 0.36 * across * across) + Vec3{0, 1, -0.45} * (height * v);
  };
  Model shield(surface(12, 1, point).two_sided(), paint(slot == 2 ? rgb(kCoal) : bright(slot)));
  if (slot > 6) {
    Path edge;
    // Takes the same 13 points as the 12 columns of the shield. With another count the tube would
    // cut across the corners of the edge.
    for (int i = 0; i <= 12; ++i) edge.push_back(point(i / 12.0, 1));
    shield.add(tube(edge, 0.02, 3), slot % 2 ? gold() : paint(kCoal));
  }
  return {shield, Mount::kHood};
}

/// Modelled raised; turning "Pop-up lamps" forward about x sinks them into the hood.
Fitting pop_up_lamps(int slot) {
  const Vec3 hinge = on_top(0.78, 3.1);
  // Drawn about the hinge as origin. The dark face is tilted by the same 6 degrees as the pod, so
  // it stays flush.
  Model pod(wedge(0.5, 0.3, 0.46).at(0, 0.08, 0.2).turned(6, 0, 0), body_paint());
  pod.add(quad(0.46, 0.26).facing(kForward).turned(6, 0, 0).at(0, 0.04, 0.445), kCoal);
  const auto lens = [&](LensShape shape, double size, double x) {
    pod.add(lamp_unit(shape, size, slot == 4 ? 0xffe27a : 0xfff6e0, chrome(), 0.04), {x, 0.06, 0.48});
  };
  if (slot == 2) lens(LensShape::kOblong, 0.34, 0);
  if (slot == 3) lens(LensShape::kRound, 0.25, 0);
  if (slot == 4) {
    // Lenses of 0.22 at 0.115 either side leave 0.01 between them and just fit the dark face, 0.46
    // wide.
    for (const double x : {-0.115, 0.115}) lens(LensShape::kSquare, 0.22, x);
  }
  // Both pods are one part with its hinge at x = 0, so they rise together. The hinge already
  // supplies y and z, so the pod is moved only in x; adding them here would count them twice.
  return Fitting({}, Mount::kHood)
      .part("Pop-up lamps", {{0, hinge.y, hinge.z}}, placed(pod, kRight * hinge.x).mirror_x());
}

Fitting nose_badge(int slot) {
  if (slot == 1) return {};
  // Three feathers on each side, shorter towards the bottom: they end at 0.42, 0.33 and 0.24.
  const Shape wing = stroke({0.08, 0.04}, {0.42, 0.07}, 0.035) + stroke({0.08, 0}, {0.33, 0.015}, 0.03) +
                     stroke({0.08, -0.04}, {0.24, -0.035}, 0.03);
  const Model badge =
      Model(wing.mirror_x() + patch(circle(0.09, 10)), gold()).add(patch(star(5, 0.07, 0.03), 0, 0, 1), paint(kRed));
  return wrapped(badge, kOntoWindscreen, on_top(0, 3.93));
}

/// The trumpet's mouth is at z = length.
Model trumpet(double length, double mouth, const Finish& finish) {
  // The points are radius and height, turned about y and only then laid along z. The bell's inner
  // wall is an upside-down cone: the filter drops its flat base, whose normal points up, and
  // turning the rest inside out makes it visible from the front.
  const Outline profile{{0, 0}, {0.05, 0}, {0.05, 0.08}, {0.02, 0.1}, {0.035, length * 0.75}, {mouth, length}};
  return Model((lathe(profile, 7) + cone(mouth, 0.1, 7)
                                        .turned(180, 0, 0)
                                        .at(0, length - 0.05, 0)
                                        .where([](Vec3, Vec3 normal) { return normal.y < 0; })
                                        .inside_out())
                   .along_z(),
               finish)
      .add(disc(mouth * 0.5, 7).facing(kForward).at(0, 0, length - 0.04), kCoal);
}

Model horn_model(int slot) {
  Model horns;
  if (slot <= 8) {
    // Slots 1 to 4 are clusters of one to four horns, slots 5 to 8 the same counts stacked. Slot 7
    // is a stack of three, 1, 0.87 and 0.74 long.
    const int count = (slot - 1) % 4 + 1;
    const bool stacked = slot > 4;
    for (int i = 0; i < count; ++i) {
      // i % 2 picks the column and the whole-number division i / 2 the row, so four horns stand
      // two by two.
      const Vec3 at = stacked ? Vec3{0, 0.16 * i, 0} : Vec3{0.17 * (i % 2) - 0.08, 0.15 * (i / 2), 0};
      horns.add(trumpet((stacked ? 1 : 0.7) - i * 0.13, count == 1 && stacked ? 0.17 : 0.09,
                        stacked ? paint(bright(slot)) : nth(slot, {gold(), chrome(0xb8c0cc)})),
                at);
    }
    return horns;
  }
  switch (slot) {
    case 9: return trumpet(0.45, 0.24, paint(0x8b9098)).add(cone(0.05, 0.16, 5).along_z().at(0, 0, 0.5), kIvory);
    case 10:
      return Model(frustum(0.07, 0.28, 0.4, 4).turned(0, 45, 0).along_z().scaled(1, 0.6, 1).at(0, 0, 0.2), paint(kRed))
          .add(quad(0.34, 0.19).facing(kForward).at(0, 0, 0.405), kCoal);
    case 11:
      return trumpet(0.55, 0.12, gold())
          .add(torus(0.12, 0.022, 10, 4).along_x().at(0, 0.12, 0.22), gold())
          .add(sphere(0.1, 6).at(0, 0, -0.06), rubber());
    case 12:
      return Model(bevel_box(0.3, 0.48, 0.3, 0.03).at(0, 0.14, 0.2), kCoal)
          .add((disc(0.12, 8).at(0, 0.04, 0) + disc(0.065, 8).at(0, 0.27, 0)).facing(kForward).at(0, 0, 0.355),
               lamp(kTeal));
    case 13:
      return Model(capsule(0.14, 0.5, 8).along_z().at(0, 0.03, 0.2), chrome())
          .add(cylinder(0.145, 0.04, 8).along_z().at(0, 0.03, 0.24).spread(3, {0, 0, 0.08}), kRed);
    case 14:
      return Model(lathe({{0, -0.04}, {0.18, -0.04}, {0.12, 0.06}, {0.09, 0.22}, {0, 0.28}}, 8).at(0, 0.03, 0.15),
                   gold());
    case 15:
      // The three trumpets share one origin on top of the post and differ only in yaw.
      for (const double yaw : {0, 90, 180}) horns.add(trumpet(0.3, 0.13, paint(kYellow)), {0, 0.3, 0.1}, yaw);
      return horns.add(rod({0, 0, 0.1}, {0, 0.3, 0.1}, 0.025, 4), kCoal);
    default:
      return placed(trumpet(0.62, 0.28, paint(kPurple)), {0, 0.02, 0}, {-35, 0, 0})
          .add(box(0.24, 0.14, 0.24).at(0, -0.03, 0), wood());
  }
}

Fitting wing_horns(int slot) {
  // The foot reaches down to y = -0.22 and wing_horns lifts the model by 0.15, so 0.07 of it is
  // inside the wing.
  const Model horns = horn_model(slot).add(box(0.12, 0.2, 0.1).at(0, -0.12, 0.1), kCoal);
  return Fitting().pair(placed(horns, on_top(1.26, 2.15) + kUp * 0.15));
}

Fitting wing_mirrors(int slot) {
  if (slot == 1) return {};
  const double height = nth(slot - 2, {0.2, 0.34, 0.6});
  const Outline glass =
      lens_outline(nth(slot - 2, {LensShape::kRound, LensShape::kOblong, LensShape::kRound}), slot == 4 ? 0.3 : 0.2);
  // The extruded head fills z from 0 to 0.06, which leaves its back face at 0 for the glass.
  const Shape head = slot == 2 ? dome(0.1, 8).scaled(1, 2, 1).along_z() : extrude(glass, 0.06).at(0, 0, 0.03);
  const Vec3 top{height * 0.25, height, 0};
  // The glass lies 0.005 behind the head and looks back at the driver; at 0.85 of the size it
  // leaves a rim. The rod starts below y = 0 so that its foot is hidden in the wing.
  const Model mirror = Model(head.at(top) + rod({0, -0.03, 0.04}, top + kForward * 0.04, 0.02, 4),
                             slot == 2 ? chrome(0xb8c0cc) : plastic())
                           .add(sheet(glass).scaled(0.85).at(top - kForward * 0.005), chrome(0xaebfd0));
  return Fitting().pair(placed(mirror, on_top(1.3, 3.15)));
}

}  // namespace

void register_hood_fittings() {
  set_slot_builder("Hoodvagons", hood_intake);
  set_slot_builder("Hors", hood_ornament);
  set_slot_builder("Winds", bug_deflector);
  set_slot_builder("Rx", pop_up_lamps);
  set_slot_builder("Logs", nose_badge);
  set_slot_builder("Hornspikers", wing_horns);
  set_slot_builder("Ainefenderff", wing_mirrors);
}

}  // namespace content
