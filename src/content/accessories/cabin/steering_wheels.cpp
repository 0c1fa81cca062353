/*
 * Builds a steering wheel from a slot number: the slot is split into a rim shape and a spoke set,
 * and the parts are joined into one model that replaces "Steering wheel". The set decides spoke
 * angles, widths, material and boss, reach cuts each spoke to the chosen rim, and rim_of draws the
 * rim itself. Rim numbers tie reach to rim_of, so a changed outline there needs a matching length
 * in reach.
 */
#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

constexpr double kRadius = 0.3;
constexpr int kRims = 8;

// The first point is repeated at the end to close the tube, so the outline must not be empty.
Shape loop(const Outline& outline, double radius) {
  return tube(at_depth(joined({outline, {outline.front()}}), 0), radius, 5);
}

/// How far the spokes reach at an angle from the top.
double reach(int rim, double angle) {
  // Rims 1, 3 and 7 have a flat bottom about 0.22 below the centre, so a spoke near the bottom
  // ends at 0.22 / down: 0.22 at 180 degrees, about 0.25 at 150. Rim 2 is a hexagon whose sides
  // lie 0.31 * cos 30, about 0.27, from the centre.
  const double down = -cos_degrees(angle);
  return (rim == 1 || rim == 3 || rim == 7) && down > 0.75 ? 0.22 / down : rim == 2 ? 0.27 : kRadius;
}

Model rim_of(int rim, Color color) {
  const Shape round = loop(circle(kRadius, 16), 0.036);
  const auto round_it = [](const Shape& shape, int count) { return shape.at(0, kRadius, 0).ring(count, kForward); };
  switch (rim) {
    case 0: return Model(round, plastic()).add(Region().right_of(0.2).of(round).inflated(0.008).mirror_x(), color);
    case 1:
      return Model(loop(arc({}, kRadius, -48, 228, 12), 0.04), plastic(color))
          .add(box(0.05, 0.09, 0.09).at(0, kRadius, 0), ink_on(color));
    case 2: return {loop(rounded(rotated(regular_polygon(6, kRadius + 0.01), 30), 0.05, 1), 0.038), plastic(color)};
    case 3:
      return {
          bent_tube({{-0.27, 0.2, 0}, {-0.33, 0, 0}, {-0.24, -0.22, 0}, {0.24, -0.22, 0}, {0.33, 0, 0}, {0.27, 0.2, 0}},
                    0.045, 0.08),
          plastic(color)};
    case 4:
      return Model(loop(circle(kRadius, 14), 0.028) + round_it(frustum(0.018, 0.028, 0.14, 4).at(0, 0.06, 0), 8),
                   wood());
    case 5:
      return Model(round_it(bead(0.062), 16), plastic(color)).add(round_it(bead(0.05), 16).turned(0, 0, 11.25), kIvory);
    case 6: return {loop(circle(kRadius, 16), 0.065).roughened(0.018), lerp(color, kWhite, 0.35)};
    default:
      return Model(loop(rounded_rect(0.62, 0.46, 0.12, 2), 0.036), plastic())
          .add(box(0.04, 0.025, 0.02).at(0, 0.23, -0.035).spread(7, {0.055, 0, 0}), lamp(color));
  }
}

/// Eight rims, each with six sets of spokes.
Fitting steering_wheel(int slot) {
  if (slot == 1) return {};
  // Slots 2 to 49 cover 8 rims by 6 sets: slot 12 is index 10, so rim 2 with set 1. Adding the set
  // to the colour index keeps a rim from having the same colour in every set.
  const int index = slot - 2, rim = index % kRims, set = index / kRims;
  const Color color = bright((index + set) % 8);
  const auto angles = nth<std::vector<double>>(set, {{90, 180, 270},
                                                     {90, 270},
                                                     {75, 130, 230, 285},
                                                     {60, 180, 300},
                                                     {80, 100, 170, 190, 260, 280},
                                                     {90, 150, 210, 270}});
  Shape spokes;
  for (const double angle : angles)
    spokes +=
        box(nth(set, {0.07, 0.13, 0.05, 0.06, 0.016, 0.035}), reach(rim, angle), 0.025).standing().turned(0, 0, angle);
  const Outline boss = lens_outline(nth(set, {LensShape::kRound, LensShape::kOblong, LensShape::kSquare,
                                              LensShape::kTriangle, LensShape::kRound, LensShape::kHexagon}),
                                    set == 1 ? 0.26 : 0.19);
  Model wheel =
      rim_of(rim, color)
          .add(spokes, nth(set, {metal(0xc9cdd3), plastic(), paint(color), gold(), chrome(), metal(0x70757f)}))
          .add(extrude(boss, 0.08), plastic());
  wheel.add(emblem_sticker(emblem(index), 0.12, color), kForward * -0.045);
  return Fitting(wheel, Mount::kSteeringWheel).replacing("Steering wheel");
}

}  // namespace

void register_steering_wheels() { set_slot_builder("Steeringwheelgame", steering_wheel); }

}  // namespace content
