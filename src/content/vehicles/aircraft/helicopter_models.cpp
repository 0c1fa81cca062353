/*
 * Builds the looks of each kind of helicopter from generated shapes, with the points where its
 * rotors and gun belong. `helicopter_design` picks the builder and colours for a kind; `civil` and
 * `gunship` both start from the common `frame` and add a hull over its tail boom, mast and skids.
 * Coordinates are relative to the helicopter's origin, with the nose towards +z, and the rotors
 * are left out because `build_helicopter` hangs them on the hubs.
 */
#include "content/vehicles/aircraft/helicopter_models.h"

#include "content/vehicles/aircraft/airframe.h"
#include "content/vehicles/models/car_panels.h"

namespace content {
namespace {

Shape skids() {
  // The runner's centre line lies its own radius above the ground, so that its underside is at
  // −`kHelicopterHeight`: 0.14 − 2.8 = −2.66.
  const double y = 0.14 - kHelicopterHeight;
  const Shape runner = tube(spline({{2, y, -3}, {2, y, 2.4}, {2, y + 0.15, 3.3}, {2, y + 0.6, 3.9}}, 2), 0.14, 6);
  // It starts at x = 0, so that the mirrored halves meet under the belly as one cross tube.
  const Shape leg = tube(rounded_path({{0, -1.6, 0}, {1.7, -1.6, 0}, {2, y, 0}}, 0.4, 2), 0.11, 6);
  return (runner + leg.spread(2, {0, 0, 3.6})).mirror_x();
}

/// What every kind has: a tail boom with its fins, an engine hump, a mast and skids.
HelicopterDesign frame(Tint color, Tint trim, int blades) {
  // `gun` stays empty here; only `gunship` fills it.
  HelicopterDesign design{.main_hub = {0, 3.5, 0}, .tail_hub = {-0.45, 1.9, -12.6}, .blades = blades};
  design.body
      .add(fuselage({{-12.6, 0.4, 0.55, 0.95}, {-8, 0.75, 0.95, 0.8}, {-3.5, 1.5, 1.7, 0.6}}, 2, 8), paint(color))
      .add(rounded_box(1.9, 1.3, 4.8, 0.55).at(0, 2, -0.9), paint(color))
      .add(aerofoil({{0, 0.9, -11.3}, 1.6, {0, 3.6, -12.9}, 0.8}) +
               aerofoil({{0, 0.9, -11.5}, 1.2, {0, -0.6, -12.4}, 0.6}) +
               aerofoil({{0, 0.85, -8.6}, 1.1, {2.1, 0.85, -8.8}, 0.8}).mirror_x(),
           paint(trim))
      .add(cylinder(0.2, 1.1, 8).at(0, 3, 0) + pipe(0.3, 0.24, 1, 8).along_z().at(0.5, 2.15, -3.5).mirror_x(), metal())
      .add(skids(), metal(0x565b64))
      .add(navigation_lamps({2.15, 0.85, -9.1}, 0.12))
      .add(sphere(0.14, 6).at(0, 3.7, -13.3), lamp(0xff2a20));
  return design;
}

HelicopterDesign civil(Tint color, Tint trim) {
  HelicopterDesign design = frame(color, trim, 4);
  const Shape cabin = fuselage({{-4.6, 1.2, 1.3, 0.6},
                                {-2.6, 3, 3.1, 0.15},
                                {0, 3.4, 3.6, 0},
                                {2.4, 3.2, 3.3, -0.1},
                                {4.3, 2.2, 1.9, -0.6},
                                {5.2, 0.5, 0.5, -0.85}},
                               2.6, 16);
  // Outlines are in (z, y) and are laid on the cabin's own surface, so a change to the cabin's
  // sections carries the windows with it.
  const Shape glazing = on_flanks(cabin, {{2.3, -0.25}, {4.6, -0.25}, {4.6, 1.4}, {2.3, 1.4}}) +
                        on_flanks(cabin, rounded(box_outline(0.4, -0.15, 2.05, 1.2), 0.3, 2)) +
                        on_flanks(cabin, rounded(box_outline(-1.7, -0.15, 0.1, 1.2), 0.3, 2));
  design.body.add(cabin, paint(color))
      .add(glazing, dark_glass(0x1d3850))
      .add(on_flanks(cabin, {{-4.4, 0.1}, {-2, -1}, {5, -1}, {5, -0.6}, {-4.4, 0.5}}, 0.02), paint(trim))
      .add(sphere(0.25, 8).at(0, -1.5, 3.9), lamp(0xfff3d0));
  return design;
}

HelicopterDesign gunship() {
  constexpr std::uint32_t kOlive = 0x59633c, kSand = 0xb3a173;
  HelicopterDesign design = frame(kOlive, kSand, 2);
  const Shape hull = fuselage(
      {{-4.6, 1.2, 1.4, 0.6}, {-2, 2.3, 3.2, 0}, {1.5, 2.2, 3, -0.2}, {5, 1.7, 1.7, -0.75}, {6.8, 0.5, 0.6, -0.8}},
      3.2);
  const Shape pod = cylinder(0.45, 2.4, 8).along_z().at(3.2, -0.6, 0.2);
  design.body.add(hull, plastic(kOlive))
      .add(on_flanks(hull, {{-3, -2}, {-1.5, -2}, {0, 2}, {-1.2, 2}}) +
               on_flanks(hull, {{4, -2}, {5.4, -2}, {3, 1}, {2.4, 1}}),
           plastic(kSand))
      .add(ellipsoid(1.6, 2.1, 4.8, 10).turned(14, 0, 0).at(0, 0.65, 2.9), dark_glass(0x1d3850))
      .add(aerofoil({{0.8, 0.1, 1}, 1.9, {3.5, -0.1, 0.8}, 1.3}).mirror_x(), plastic(kOlive))
      .add(pod.mirror_x() + sphere(0.5, 8).at(0, -1.6, 5.2) + cylinder(0.1, 2.2, 6).along_z().at(0, -1.7, 6.4),
           metal(0x33363b));
  // On the axis of the barrel drawn above and beyond its end. That it is set at all also tells
  // `build_helicopter` to add the colliders for stub wings and turret.
  design.gun = Vec3{0, -1.7, 9};
  return design;
}

}  // namespace

// Makes the whole model anew at each call, so `build_helicopter` keeps the results. `kCivil` has
// no case of its own and takes the default.
HelicopterDesign helicopter_design(HelicopterKind kind) {
  switch (kind) {
    case HelicopterKind::kRescue: return civil(0xf5f6f8, 0xd9201f);
    case HelicopterKind::kPolice: return civil(0xf5f6f8, 0x0d7a45);
    case HelicopterKind::kGunship: return gunship();
    default: return civil(0x1f64c8, 0xffd21f);
  }
}

}  // namespace content
