/*
 * Makes the pieces that the aircraft share, from lofted fuselages and skinned wings to wheels,
 * propellers, rotors and engine pods. A `WingPlan` can be cut by `between` into stretches, and
 * `aerofoil` turns each into a solid.
 */
#include "content/vehicles/aircraft/airframe.h"

namespace content {

Shape fuselage(const std::vector<Station>& stations, double squareness, int sides) {
  std::vector<Section> sections;
  for (const auto& [z, width, height, y] : stations) {
    sections.push_back({z, squircle(width, height, squareness, sides), {0, y}});
  }
  return loft(sections, {.steps = 2, .crease = 70});
}

// Edges and chords both change linearly, so stretches that share a cut share the same rib there
// and meet without a step.
WingPlan WingPlan::between(double from, double to) const {
  return {lerp(root, tip, from), lerp(root_chord, tip_chord, from), lerp(root, tip, to),
          lerp(root_chord, tip_chord, to)};
}

Shape aerofoil(const WingPlan& plan, double thickness) {
  // The direction of the thickness, square to both the span and the line of flight, which lets one
  // function make wings and fins. The span must not be zero or run straight along z, or there is
  // no such direction.
  const Vec3 across = normalized(cross(kForward, plan.tip - plan.root));
  const auto rib = [&](Vec3 edge, double chord) {
    // x runs back along the chord, y is a share of the thickness. At its deepest the profile spans
    // 0.6 + 0.4 = 1, so a chord of 3 at 0.11 is 0.33 thick.
    constexpr Vec2 kProfile[] = {{0, 0}, {0.08, 0.42}, {0.35, 0.6}, {1, 0}, {0.35, -0.4}, {0.08, -0.3}};
    Path points;
    for (const Vec2& point : kProfile) {
      points.push_back(edge + (across * (point.y * thickness) - kForward * point.x) * chord);
    }
    return points;
  };
  return skin({rib(plan.root, plan.root_chord), rib(plan.tip, plan.tip_chord)}, {.crease = 75});
}

Shape on_flanks(const Shape& surface, const Outline& outline, double lift) {
  return Region::from_side(outline).right_of(0).of(surface).inflated(lift).mirror_x();
}

Model aircraft_wheel(double radius) {
  return Model(torus(radius * 0.68, radius * 0.32, 12, 6).along_x(), rubber())
      .add(cylinder(radius * 0.5, radius * 0.5, 8).along_x(), metal());
}

Model propeller(int blades, double radius) {
  const Shape blade = ellipsoid(radius * 0.17, radius, radius * 0.04, 6).turned(0, 25, 0).at(0, radius / 2, 0);
  // Coloured while the blade still points along y, as the rule tests y; once ringed, the blades
  // point in different directions.
  const Shape painted = blade.colored_by([=](Vec3 at) { return rgb(at.y > radius * 0.9 ? 0xffd21f : 0x24262b); });
  return Model(painted.ring(blades, kForward), plastic(kWhite))
      .add(dome(radius * 0.19, 10).scaled(1, 1.9, 1).along_z().at(0, 0, -radius * 0.08), chrome());
}

Model rotor(int blades, double radius) {
  const double chord = 0.25 + radius * 0.04;
  // The dark part spans 0.06 to 0.92 of the radius and the yellow one 0.92 to 1, so they abut
  // without overlapping.
  return Model(box(chord, 0.07, radius * 0.86).at(0, 0, radius * 0.49).ring(blades), plastic(0x2a2c31))
      .add(box(chord, 0.07, radius * 0.08).at(0, 0, radius * 0.96).ring(blades), plastic(0xffd21f))
      .add(cylinder(0.2 + radius * 0.03, 0.3, 8) + box(0.14, 0.14, radius * 0.1).at(0, 0, radius * 0.05).ring(blades),
           metal());
}

Model jet_pod(double radius, double length, Tint color) {
  const double half = length / 2;
  const Outline cowl{{radius * 0.6, -half}, {radius, -half * 0.2}, {radius, half * 0.6}, {radius * 0.92, half * 0.9}};
  // Begins at the cowl's last point, so that the two surfaces meet, and turns inward to the dark
  // disc that closes the intake.
  const Outline lip{{radius * 0.92, half * 0.9}, {radius * 0.84, half}, {radius * 0.74, half * 0.7}};
  return Model(lathe(cowl, 12).along_z(), paint(color))
      .add(lathe(lip, 12, 170).along_z() + cone(radius * 0.25, radius * 0.5, 8).along_z().at(0, 0, half * 0.8),
           chrome())
      .add(cylinder(radius * 0.76, 0.1, 12).along_z().at(0, 0, half * 0.7), 0x15171c)
      .add(cone(radius * 0.6, radius, 10).along(-kForward).at(0, 0, -half - radius / 2), metal(0x55585f));
}

Model navigation_lamps(Vec3 right_hand, double radius) {
  const Shape bulb = sphere(radius, 6).at(right_hand);
  return Model(bulb, lamp(0x22e05a)).add(bulb.flipped_x(), lamp(0xff2a20));
}

}  // namespace content
