/*
 * Cuts a car's hull and cabin shells into body panels, frames and panes, using regions drawn from
 * the side, from above or from the end. `take_from` removes a piece from the shape it is given and
 * returns it, so each step works on what the earlier ones left, and their order decides which
 * panel gets a disputed area. The hull loses its arches, the cabin's footprint and then its
 * panels, and the rest becomes the wings; the cabin loses its windows, and the rest becomes the
 * roof. Side pieces are kept for the right alone, though both sides are cut.
 */
#include "content/vehicles/models/car_panels.h"

namespace content {
namespace {

constexpr double kShutLine = 0.014;  ///< the slit round a panel that opens
constexpr double kFrame = 0.05;      ///< width of the black border of a window
// Farther out than any car reaches; it stands for an edge that is left open.
constexpr double kFar = 100;

/// Cuts a door from both sides, and gives the right-hand one.
Shape take_door(Shape& hull, const Outline& outline, double inner_x) {
  // A side outline runs through the whole width, so `inner_x` keeps the cut to the outer skin of
  // one side.
  const Region door = Region::from_side(rounded(outline, 0.14, 2)).right_of(inner_x);
  hull = door.flipped_x().cut_from(hull);
  return door.take_from(hull, kShutLine);
}

}  // namespace

Outline box_outline(double left, double bottom, double right, double top) {
  return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

double front_bumper_top(const CarDesign& design) {
  // 54% of the height from sill to belt, but at most 0.75. A sill at 0.3 and a belt at 1.2 give
  // 0.786; a belt at 2.3 would give 1.08 above the sill and is held to 0.75.
  return design.hull.sill + std::min(0.75, (design.belt_at(design.hull.front) - design.hull.sill) * 0.54);
}

double rear_bumper_top(const CarDesign& design) { return design.hull.sill + 0.62; }

Outline wheel_arch(const CarDesign& design, double axle) {
  return arc({axle, design.wheel_radius}, design.arch_radius(), 0, 180, 18);
}

Shape without_arches(const CarDesign& design, const Shape& surface) {
  Shape rest = surface;
  for (const double axle : {design.front_axle, design.rear_axle}) {
    const double radius = design.arch_radius();
    Outline arch = wheel_arch(design, axle);
    // The arc ends at the back, so the added points go down there first and return at the front;
    // in the other order the outline would cross itself.
    arch.insert(arch.end(), {{axle - radius, -1}, {axle + radius, -1}});
    rest = Region::from_side(arch).cut_from(rest);
  }
  return rest;
}

Region bed_opening(const CarDesign& design, double front) {
  // Leaves walls 0.26 thick at the sides and 0.3 at the tail, and a floor 0.4 below the waist.
  const double half = design.hull.half_width - 0.26;
  return Region::from_above(box_outline(-half, design.hull.rear + 0.3, half, front)).above(design.waist() - 0.4);
}

WindowRegions::WindowRegions(const CarDesign& design, const CarShells& shells) {
  const CabinShape& cabin = design.cabin;
  // The screens reach back to the side windows' ends, and no further.
  const auto up_to = [&](double foot_z, double top_z, double way) {
    // Makes a plane parallel to the screen, 0.62 inwards from its foot, whose normal points out of
    // the cabin. A windscreen with its foot at z = 1.5 is bounded at 0.88 there. An outline seen
    // from the end would otherwise reach the opposite screen too.
    const Vec3 foot{0, design.waist(), foot_z}, top{0, cabin.height, top_z};
    return std::pair(foot - kForward * way * 0.62, cross(kRight, top - foot) * way);
  };
  const auto [front_point, front_way] = up_to(cabin.front, cabin.roof_front, 1);
  const auto [rear_point, rear_way] = up_to(cabin.rear, cabin.roof_rear, -1);
  front = Region::from_end(shells.front_glass).beyond(front_point, front_way);
  rear = Region::from_end(shells.rear_glass).beyond(rear_point, rear_way);
  side = Region::from_side(shells.side_glass).right_of(0.5).ahead_of(cabin.glass_rear);

  double ahead = kFar;
  // Pillars must run from front to back. Each leaves a gap of 0.06, and one more pane follows the
  // last: pillars at 0.2 and -0.9 give panes ahead of 0.23, from 0.17 to -0.87, and behind -0.93.
  for (const double pillar : cabin.pillars) {
    side_panes.push_back(side.behind(ahead).ahead_of(pillar + 0.03));
    ahead = pillar - 0.03;
  }
  side_panes.push_back(side.behind(ahead));
}

CarPanels::CarPanels(const CarDesign& design, const CarShells& shells) {
  const HullShape& hull = design.hull;
  const CabinShape& cabin = design.cabin;
  const double waist = design.waist(), arch = design.arch_radius(), door_foot = hull.sill + 0.17,
               inner = hull.half_width - 0.5;

  wings = Region::from_above(shells.footprint).above(waist - 0.4).cut_from(without_arches(design, shells.hull));
  if (design.load_bed) wings = bed_opening(design, cabin.rear - 0.1).cut_from(wings);

  // True where the cab sits above its front wheels. The door then starts 0.1 over the arch: a
  // wheel radius of 0.5 and an arch of 0.65 put its foot at 1.25.
  const bool door_over_wheel = design.front_axle < cabin.front && design.front_axle + arch > cabin.pillars[0];
  const double door_front =
      design.hood ? std::min(design.front_axle - arch - 0.14, cabin.front - 0.3) : cabin.front - 0.5;
  front_door = take_door(
      wings,
      box_outline(cabin.pillars[0], door_over_wheel ? design.wheel_radius + arch + 0.1 : door_foot, door_front, kFar),
      inner);
  if (design.back_doors) {
    // The rear edge steps around the wheel arch: low down it stays ahead of the arch, and higher
    // up it reaches back almost to above the axle.
    const double pillar = cabin.pillars[0] - 0.01, axle = design.rear_axle;
    back_door = take_door(wings,
                          {{axle + arch + 0.2, door_foot},
                           {pillar, door_foot},
                           {pillar, kFar},
                           {axle + 0.1, kFar},
                           {axle + 0.1, waist - 0.15},
                           {axle + arch, door_foot + 0.55}},
                          inner);
  }

  front_bumper =
      Region().ahead_of(design.front_axle + arch - 0.1).below(front_bumper_top(design)).take_from(wings, kShutLine);
  // With a load the rear bumper stays an empty shape. Otherwise both `behind` limits apply, so a
  // long overhang gets a bumper reaching at most 1.3 from the tail.
  if (design.load.empty()) {
    rear_bumper = Region()
                      .behind(design.rear_axle - arch + 0.1)
                      .behind(hull.rear + 1.3)
                      .below(rear_bumper_top(design))
                      .take_from(wings, kShutLine);
  }
  if (design.hood) {
    const Outline plan = mirrored(
        {{inner + 0.14, cabin.front - 0.5}, {inner + 0.1, hull.front - 0.75}, {inner - 0.35, hull.front - 0.26}});
    hood = Region::from_above(plan).above(front_bumper_top(design)).take_from(wings, kShutLine);
  }
  if (design.trunk) {
    const Outline plan = box_outline(-inner - 0.05, -kFar, inner + 0.05, cabin.rear - 0.06);
    trunk = Region::from_above(plan).above(design.belt_at(hull.rear) - 0.13).take_from(wings, kShutLine);
  }

  const WindowRegions windows(design, shells);
  // Drops the foot of the cabin shell, which is sunk in the hull.
  roof = Region().above(std::min(waist, design.belt_at(cabin.front)) - 0.08).of(shells.cabin);
  Shape front_frame = windows.front.take_from(roof), rear_frame = windows.rear.take_from(roof);
  // The frame is taken whole first, and the smaller pane then comes out of it; what remains is the
  // black border.
  windscreen = windows.front.shrunk(kFrame).take_from(front_frame);
  rear_window = windows.rear.shrunk(kFrame).take_from(rear_frame);
  roof = windows.side.flipped_x().cut_from(roof);
  Shape side_frame = windows.side.take_from(roof);
  for (const Region& pane : windows.side_panes) side_windows.push_back(pane.shrunk(kFrame * 0.7).take_from(side_frame));
  window_frames = front_frame + rear_frame + side_frame.mirror_x();
}

}  // namespace content
