/*
 * Builds what is fitted around the trunk and the rear bumper: wings, diffusers, guards, running
 * gear, a badge and aerials. Small helpers make blades, legs and end plates about the origin, and
 * the builders combine them and move them to an anchor or to a point found on the body. The mount
 * chosen with a fitting says which panel it belongs to, so pieces on the lid use the trunk and
 * pieces below use the rear bumper. Builders share the helpers but no changing state.
 */
#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

// The profile is drawn from the side, with the first number running forwards. The rear edge is
// 0.09 above the front one whatever the chord, so a longer blade looks flatter.
Shape blade(double span, double chord) {
  return extrude_x({{chord / 2, 0}, {chord * 0.25, 0.045}, {-chord / 2, 0.09}, {-chord * 0.1, -0.02}}, span);
}

// The foot starts 0.12 below the origin so that it sinks into the lid instead of hovering over its
// slope. The lean carries the top backwards, with the default from z = 0.1 to -0.02.
Shape legs(double x, double height, double lean = 0.12) {
  return beam({x, -0.12, 0.1}, {x, height, 0.1 - lean}, 0.045, 0.2).mirror_x();
}

// The plates are centred on y and half a span from the middle, so they need the same span and
// height as the blade they close.
Shape end_plates(double span, double y, double height, double chord) {
  return extrude_x({{chord / 2, -height * 0.3},
                    {-chord / 2, -height / 2},
                    {-chord * 0.7, height / 2},
                    {chord * 0.2, height * 0.3}},
                   0.03)
      .at(span / 2, y, 0)
      .mirror_x();
}

/// About the trunk's edge.
Model wing_model(int slot) {
  // The blade, legs and plates take the same height here, which keeps them joined when one design
  // is made taller.
  const auto racing = [](double span, double height, double chord, const Finish& finish, Tint ends) {
    return Model(blade(span, chord).at(0, height, 0), finish)
        .add(legs(0.6, height), plastic())
        .add(end_plates(span, height, 0.3, chord), paint(ends));
  };
  // The ends go down to -0.1, below the trunk's edge, so the hoop looks rooted in the lid.
  const auto arch = [](double height, double chord) {
    return sweep(
        ellipse(chord, 0.08, 6),
        rounded_path({{-1.02, -0.1, 0}, {-0.98, height, -0.05}, {0.98, height, -0.05}, {1.02, -0.1, 0}}, 0.18, 2));
  };
  switch (slot) {
    case 1: return {blade(2.1, 0.36).at(0, 0.16, 0) + legs(0.7, 0.16), body_paint()};
    case 2: return racing(2.5, 0.42, 0.42, paint(kCoal), kRed);
    case 3: return {arch(0.34, 0.36), body_paint()};
    case 4: return {extrude_x({{0.15, -0.04}, {-0.18, -0.12}, {-0.3, 0.2}}, 2).bent(9), paint(kCoal)};
    case 5: return racing(2.9, 0.85, 0.55, paint(kBlue), kIvory);
    case 6:
      return racing(2.4, 0.32, 0.4, paint(kRed), kCoal)
          .add(blade(2.4, 0.3).at(0, 0.58, -0.08) + end_plates(2.4, 0.5, 0.36, 0.4), paint(kRed));
    case 7:
      return {blade(2.3, 0.36).at(0, 1.25, -0.2) + beam({1.02, -0.1, 0.1}, {1.13, 1.3, -0.2}, 0.06, 0.36).mirror_x(),
              paint(kOrange)};
    case 8:
      return {blade(1.3, 0.4).turned(0, 12, 16).at(0.62, 0.42, -0.1).mirror_x() + legs(0.12, 0.26), paint(kYellow)};
    // Each half has its own blade, 0.8 wide and centred at 0.78. The two upright plates are spread
    // by the same 0.8, which puts them at 0.38 and 1.18, exactly on the blade's ends.
    case 9:
      return {(blade(0.8, 0.4).at(0.78, 0.34, 0) + box(0.03, 0.24, 0.44).at(0.78, 0.36, 0).spread(2, {0.8, 0, 0}))
                      .mirror_x() +
                  legs(0.78, 0.34),
              paint(kGreen)};
    // This number is kAirBrake in rear_wing, where the design becomes a moving part. The two must
    // change together.
    case 10:
      return Model(extrude_x({{0.4, -0.02}, {-0.1, -0.1}, {-0.55, 0.1}, {-0.55, 0.18}}, 2.1, 0.03), body_paint())
          .add(level_frame(2.2, 0.9, 0.07).turned(10, 0, 0).at(0, 0.12, -0.13), plastic());
    case 11:
      return {extrude_x({{0.45, -0.06}, {-0.2, -0.1}, {-0.5, 0.7}}, 0.06).at(0.92, 0, 0).mirror_x(), paint(kTeal)};
    case 12:
      return Model(blade(2.7, 0.46).at(0, 0.5, -0.15), paint(kPurple))
          .add(bent_tube({{0.5, -0.06, 0.3}, {0.5, 0.8, 0.2}, {0.5, 0.8, -0.2}, {0.5, 0.54, -0.2}}, 0.035).mirror_x(),
               chrome());
    // The points trace the right half of the outline, and mirrored supplies the left. The flat
    // plate is then tipped by 35 degrees and stood on two short legs.
    case 13:
      return {extrude(mirrored({{0.3, 0.12},
                                {0.7, 0.3},
                                {0.85, 0.16},
                                {1.15, 0.42},
                                {1.3, 0.3},
                                {1.5, 0.85},
                                {0.7, 0.58},
                                {0.01, 0.36}}),
                      0.05)
                      .turned(-35, 0, 0) +
                  legs(0.2, 0.2),
              paint(kCoal)};
    // Each further hoop is 0.25 higher, a little narrower in chord and 0.06 further back, so the
    // three read as steps.
    case 14: return {arch(0.25, 0.3) + arch(0.5, 0.28).at(0, 0, -0.06) + arch(0.75, 0.26).at(0, 0, -0.12), gold()};
    default:
      return Model(blade(2.3, 0.36).at(0, 0.36, 0) + legs(0.9, 0.36), plastic())
          .add(box(2.2, 0.05, 0.03).at(0, 0.44, -0.19), lamp(kTeal))
          .add(box(0.03, 0.22, 0.34).at(0, 0.5, 0).spread(5, {0.56, 0, 0}), paint(kTeal));
  }
}

Fitting rear_wing(int slot) {
  constexpr int kAirBrake = 10;
  constexpr Vec3 kHinge{0, 0, 0.35};
  const Vec3 foot = anchor(Anchor::kTrunkEdge) - kForward * 0.08;
  if (slot != kAirBrake) return {placed(wing_model(slot), foot), Mount::kTrunk};
  // The part's origin lies on the hinge, 0.35 ahead of the foot, and the model is moved back by
  // the same amount. At rest the two cancel and the wing sits where any other would, but a turn of
  // the part swings it about the hinge.
  return Fitting({}, Mount::kTrunk).part("Wing", {foot + kHinge}, placed(wing_model(slot), -kHinge));
}

/// What goes with the first three wings: fins (1, 2) and a brake light (4, 5), or winglets (3) and marker lamps (6).
Fitting wing_extras(int slot) {
  const Vec3 corner = on_top(1.15, -2.7), middle = anchor(Anchor::kTrunkEdge) + Vec3{0, -0.01, -0.16};
  // Slots 1 and 2 are the same fin on opposite sides, and slots 4 and 5 are the housing and the
  // lens of one brake light, so they can be shown separately.
  switch (slot) {
    case 1:
    case 2:
      // It leans with the wing's top, which falls away to the side.
      return stood_on_top({extrude_x({{0.4, -0.03}, {-0.2, -0.08}, {-0.32, 0.34}}, 0.04), paint(kRed)},
                          corner.x * (slot == 1 ? 1 : -1), corner.z);
    case 3: return Fitting().pair({blade(0.5, 0.34).turned(0, 0, 25).at(corner + Vec3{0.25, 0.06, 0}), paint(kCoal)});
    case 4: return {{box(0.8, 0.08, 0.1).at(middle), plastic()}, Mount::kTrunk};
    // The housing is 0.1 deep, so moving back 0.05 puts the lens's centre on its rear face. Half
    // of the lens's 0.03 depth then stands out.
    case 5: return {{box(0.72, 0.045, 0.03).at(middle - kForward * 0.05), lamp(kRed)}, Mount::kTrunk};
    default: return Fitting().pair({bead(0.06).at(corner + Vec3{0.48, 0.22, 0}), lamp(kOrange)});
  }
}

Fitting diffuser(int slot) {
  const Vec3 edge = on_rear(0, -0.65) + Vec3{0, -0.22, 0};
  // No wider than the bumper's underside, which curves up at its corners.
  const double width = nth(slot, {2.1, 1.2, 1.3, 2.2, 1.3, 2.0}),
               depth = nth(slot, {0.38, 0.18, 0.26, 0.22, 0.34, 0.3});
  // The wide one's fins stand either side of the exhaust, not through it.
  const int fins = nth(slot, {11, 3, 5, 6, 2, 4});
  // The lower edge follows the depth, so a deeper diffuser has longer fins on the same top line.
  const Shape fin = extrude_x({{0.5, -0.08}, {-0.1, 0.02}, {-0.1 - depth / 2, -depth}, {0.3, -depth}}, 0.03);
  // Its plate reaches only a little out behind the bumper, whose underside its tilted tail would rise into.
  Model model(box(width, 0.04, 0.66).turned(10, 0, 0).at(edge + kForward * 0.28), plastic());
  // Taking 0.06 off the width keeps the outer fins within the plate's ends. The division needs at
  // least two fins. Slot 3 has six over 2.2, so they are 0.428 apart and none stands in the
  // middle.
  model.add(fin.spread(fins, {(width - 0.06) / (fins - 1), 0, 0}).at(edge),
            paint(slot == 1 ? rgb(0x8b9098) : bright(slot - 2)));
  if (slot > 3)
    model.add(
        sheet(lens_outline(slot == 4 ? LensShape::kTriangle : LensShape::kOblong, 0.2)).at(edge + Vec3{0, -0.1, -0.16}),
        lamp(kRed));
  return {model, Mount::kRearBumper};
}

Fitting rear_guard(int slot) {
  if (slot == 1) return {};
  const auto rail = [](double half, double y) { return tube(round_the_tail(y, half, 0.22, 6), 0.05, 5); };
  const Vec3 foot = on_rear(0.6, -0.68) - kForward * 0.22;
  // Each stay is 0.3 long and reaches from 0.02 behind the rail's line to 0.28 ahead of it. The
  // rail stands 0.22 off the body, so the front end is buried in the bumper by about 0.06.
  const Shape stays = box(0.06, 0.06, 0.3).at(foot + kForward * 0.13).mirror_x();
  switch (slot) {
    case 2: return Model(rail(1.35, -0.68) + stays, chrome(0xc9d0da));
    case 3:
      return Model(rail(1.35, -0.68) + rail(1.35, -0.5) + stays + box(0.06, 0.2, 0.06).at(foot + kUp * 0.09).mirror_x(),
                   plastic());
    case 4:
      return Model(
          rail(1.35, -0.68) + stays +
              bent_tube({{}, {0.05, 0.75, 0}, {0.7, 0.75, 0.1}, {0.68, 0, 0.1}}, 0.04, 0.15, 4).at(foot).mirror_x(),
          paint(kRed));
    case 5:
      // Multiplying by (0, 1, 1) drops the sideways part of the foot, which centres the step while
      // keeping its height and distance.
      return Model(box(1.7, 0.06, 0.42).at(foot * Vec3{0, 1, 1}) + stays, metal())
          .add(box(0.12, 0.07, 0.43).at(foot * Vec3{0, 1, 1}).spread(6, {0.3, 0, 0}), kCoal);
    default:
      // The red blocks are slightly taller and deeper than the ivory beam, because equal sizes
      // would put both colours in the same plane. Six at 0.45 end at 1.235, just inside the beam's
      // half width of 1.25.
      return Model(box(2.5, 0.2, 0.08).at(foot * Vec3{0, 1, 1}) + stays, kIvory)
          .add(box(0.22, 0.205, 0.09).at(foot * Vec3{0, 1, 1}).spread(6, {0.45, 0, 0}), kRed);
  }
}

Fitting army_bumper(int) {
  const Vec3 middle = on_rear(0, -0.58) - kForward * 0.04;
  // Its ends run forward outside the bumper's sides, which widen towards the wheels.
  const double widest = std::max({on_side(middle.z + 0.05, middle.y).x, on_side(middle.z + 0.4, middle.y).x,
                                  on_side(middle.z + 0.75, middle.y).x});
  // The side pieces are centred 0.07 beyond the widest of three samples and are 0.12 thick, so
  // their inner faces clear it by 0.01. Details at -0.125 lie just behind the rear face, which is
  // at -0.12.
  return {Model(bevel_box(3, 0.34, 0.24, 0.04).at(middle) +
                    box(0.12, 0.34, 0.7).at(Vec3{widest + 0.07, middle.y, middle.z + 0.4}).mirror_x(),
                kOlive)
              .add(torus(0.09, 0.028, 8, 3).along_z().at(middle + Vec3{0.6, -0.14, -0.15}).mirror_x() +
                       bead(0.03).at(middle + Vec3{0, 0.1, -0.125}).spread(8, {0.38, 0, 0}),
                   kCoal)
              .add(sheet(star(5, 0.12, 0.05)).at(middle + Vec3{1.1, -0.03, -0.125}).mirror_x(), kIvory),
          Mount::kRearBumper};
}

/// The axle's housing, hanging in view under the tail.
Fitting differential(int slot) {
  if (slot == 1) return {};
  const Vec3 middle{0, -1.12, -2.62};
  // One rod runs from the middle forwards and outwards to the side, and its mirror image completes
  // a shallow V. Slots 2 to 4 add a different housing where the rods meet.
  Model model(rod({-1.1, 0.1, 0.9}, {}, 0.06, 5).mirror_x().at(middle), metal(0x4a4d54));
  if (slot == 2) model.add(sphere(0.22, 8).at(middle), paint(kRed));
  // The six plates are larger than the box in height and depth, so they show as ribs around it.
  if (slot == 3)
    model.add(box(0.6, 0.3, 0.3).at(middle) + box(0.03, 0.36, 0.42).at(middle).spread(6, {0.11, 0, 0}), paint(kBlue));
  if (slot == 4) model.add(extrude(star(10, 0.23, 0.18), 0.2).at(middle).spread(2, {0.42, 0, 0}), gold());
  return model;
}

Fitting landing_legs(int) {
  const Vec3 top = on_side(-2.55, -0.55) + kRight * 0.1;
  // The leg ends 0.12 above the road, in the raised position, so it does not drag while the car is
  // driven.
  const double foot = kRoadLevel + 0.12;
  return Fitting().pair(
      Model(box(0.17, 0.55, 0.17).at(top - kUp * 0.1), paint(kYellow))
          .add(rod(top, {top.x, foot, top.z}, 0.05, 5) +
                   tube({{0, 0.1, 0}, {0.2, 0.1, 0}, {0.2, -0.12, 0}, {0.34, -0.12, 0}}, 0.018, 3).at(top),
               metal())
          .add(block(0.34, 0.05, 0.34).at(top.x, foot - 0.04, top.z), kCoal));
}

Fitting tail_badge(int slot) {
  if (slot == 1) return {};
  // The badge is wrapped on the trunk's skin alone and mounted there too, so it lies on the lid
  // and goes with it. The lettering sits 0.005 behind the plate to keep clear of its face.
  return {wrapped(Model(patch(rounded_rect(0.5, 0.16, 0.05, 1)), paint(kRed))
                      .add(lettering("توربو", 0.42, 0.15), kForward * -0.005),
                  kFromBehind, on_rear(0.7, 0.17), saloon_skin(CarPart::kTrunk)),
          Mount::kTrunk};
}

Fitting aerial(int slot) {
  const auto whip = [](double height) { return rod({}, kUp * height, 0.014, 3) + cone(0.05, 0.18, 5).standing(); };
  // The aerials are built upright from the origin, and this one place gives them their spot on the
  // right rear wing and their tilt. A mirror_x after it adds a second aerial on the left.
  const auto at_wing = [](const Model& model) { return placed(model, on_top(1.2, -2.05), {-10, 0, 0}); };
  switch (slot) {
    case 1: return {};
    case 2: return at_wing({whip(1), plastic()});
    case 3: return at_wing(Model(whip(1.4), plastic()).add(sphere(0.09, 6).at(0, 1.4, 0), kRed)).mirror_x();
    case 4:
      // The crossbars stand at 1.05, 1.25 and 1.45, just below the tip of the 1.5 mast.
      return at_wing(Model(
          whip(1.5) + cylinder(0.05, 0.26, 5).at(0, 0.6, 0) + box(0.5, 0.02, 0.02).at(0, 1.05, 0).repeat(3, kUp * 0.2),
          metal(0x70757f)));
    case 5:
      return at_wing({cone(0.06, 0.3, 5).standing() +
                          tube(spline({{0, 0, 0}, {0, 1.3, 0.2}, {-0.1, 1.7, 1.3}, {-0.2, 0.5, 2.6}}, 3), 0.018, 3),
                      plastic()})
          .mirror_x();
    default:
      // A facet has one visible face, so the flag is made two-sided to be seen from either side of
      // the car.
      return at_wing(Model(rod({}, kUp * 1.5, 0.03, 4), lamp(kTeal))
                         .add(facet({{0, 1.5, 0}, {0.4, 1.36, -0.3}, {0, 1.2, 0}}).two_sided(), kOrange));
  }
}

}  // namespace

// The builders for "BackSep" and "Jacktruck" ignore their slot and give the same fitting for any
// number.
void register_tail_fittings() {
  set_slot_builder("Spoiler_Car", rear_wing);
  set_slot_builder("Music", wing_extras);
  set_slot_builder("Diffuserin", diffuser);
  set_slot_builder("Tms", rear_guard);
  set_slot_builder("BackSep", army_bumper);
  set_slot_builder("Differential", differential);
  set_slot_builder("Jacktruck", landing_legs);
  set_slot_builder("Arm", tail_badge);
  set_slot_builder("Asdfe", aerial);
}

}  // namespace content
