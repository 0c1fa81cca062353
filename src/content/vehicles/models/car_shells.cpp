/*
 * Builds the curved outer shells of a car, the lower hull and the cabin, from the numbers of its
 * design, along with the outlines of the glass and of the cabin's plan. A plain rounded box is
 * laid out as a grid in the design's space, and a warp function then bends its points into shape.
 * The constructor sends the corner points of the glass and plan outlines through the same cabin
 * warp, so that they follow the bent surface. The warps hold a reference to the design, which must
 * outlive them.
 */
#include <algorithm>
#include <functional>

#include "content/vehicles/models/car_design.h"

namespace content {
namespace {

constexpr double kSunk = 0.14;  ///< how deep the cabin stands in the hull

double square(double value) { return value * value; }

/// Grid lines along one side of a rounded box: `round` of them in each rounded end, `flat` between.
std::vector<double> grid_lines(double low, double high, double radius, int round, int flat) {
  // The corner lines are spaced by tangent, so that they stand at equal angles once add_point has
  // pulled them onto the curve. With a radius of 0.2 and two rounds they lie 0.2 and 0.083 outside
  // the flat part (tan 45° and tan 22.5°). The result ascends and holds 2 * round + flat + 1
  // lines.
  std::vector<double> lines;
  const auto into_corner = [&](int step) { return radius * std::tan(kPi / 4 * step / round); };
  for (int i = round; i > 0; --i) lines.push_back(low + radius - into_corner(i));
  for (int i = 0; i <= flat; ++i) lines.push_back(lerp(low + radius, high - radius, static_cast<double>(i) / flat));
  for (int i = 1; i <= round; ++i) lines.push_back(high - radius + into_corner(i));
  return lines;
}

using Warp = std::function<Vec3(Vec3)>;

/// A bottomless box with rounded edges, bent by `warp`. Its normals are those of the true curved surface, so that
/// reflections run smoothly however coarse the grid is.
Shape warped_box(const Bounds& box, Vec3 radii, int round_steps, glm::ivec3 flat_steps, const Warp& warp) {
  std::array<std::vector<double>, 3> lines;
  for (int axis = 0; axis < 3; ++axis) {
    lines[axis] = grid_lines(box.min[axis], box.max[axis], radii[axis], round_steps, flat_steps[axis]);
  }
  // Without the lower corner's lines the first row lies one radius above box.min.y, and no face is
  // listed below it, which keeps the box open. Callers therefore pass a minimum one radius lower
  // than the wall should begin.
  lines[1].erase(lines[1].begin(), lines[1].begin() + round_steps);

  Geometry geometry;
  const auto add_point = [&](Vec3 on_box) {
    // The core is the box shrunk by the radii. Each grid point lies on a face, a full radius off
    // the core along that axis, so the direction is never zero. Scaled back by the radii, it lands
    // on a rounded corner or stays where it was on the flat part.
    const Vec3 core = glm::clamp(on_box, box.min + radii, box.max - radii), way = normalized((on_box - core) / radii);
    const Vec3 point = core + way * radii, warped = warp(point);
    Mat3 slopes;
    // Central differences tell how the warp stretches space here, one column per axis. A normal
    // must go through the inverse transpose of that to stay at right angles to the bent surface;
    // the length of the step cancels out in normalising. The warp must also give sensible values
    // 0.01 outside the box.
    for (int axis = 0; axis < 3; ++axis) slopes[axis] = warp(point + Mat3(0.01)[axis]) - warp(point - Mat3(0.01)[axis]);
    geometry.add_point(warped, normalized(glm::transpose(inverse(slopes)) * (way / radii)));
  };
  const struct {
    int axis;
    bool high;
  } faces[] = {{0, false}, {0, true}, {1, true}, {2, false}, {2, true}};
  for (const auto [axis, high] : faces) {
    // A low face swaps the two grid directions of the high one, so that opposite faces wind in
    // opposite senses. For axis 0 the high face runs along 1 and across 2, the low one along 2 and
    // across 1.
    const int along = (axis + (high ? 1 : 2)) % 3, across = 3 - axis - along;
    for (const double row : lines[across]) {
      for (const double column : lines[along]) {
        Vec3 point = high ? box.max : box.min;
        point[across] = row;
        point[along] = column;
        add_point(point);
      }
    }
    geometry.add_grid(static_cast<int>(lines[across].size()), static_cast<int>(lines[along].size()));
  }
  return Shape(std::move(geometry));
}

Warp hull_warp(const CarDesign& design) {
  return [&design](Vec3 p) {
    const HullShape& hull = design.hull;
    const double up = (p.y - hull.sill) / (design.waist() - hull.sill), out = p.x / hull.half_width;
    // Both fade from the full roundness at their end of the hull to nothing 1.7 further in.
    // Halfway, 0.85 from the front, a roundness of 1 leaves 0.25.
    const double nose = hull.roundness * square(std::max(0.0, 1 - (hull.front - p.z) / 1.7));
    const double tail = hull.roundness * square(std::max(0.0, 1 - (p.z - hull.rear) / 1.7));
    // The top follows the belt line instead of the box's flat waist, with a crown of 0.09 on the
    // centre line that falls to nothing at the sides.
    const double bottom = hull.sill + 0.2 * tail, top = design.belt_at(p.z) + 0.09 * (1 - square(out));
    const double barrel = (0.03 + 0.13 * hull.roundness) * square(up - 0.52);
    return Vec3{p.x * (1 - barrel) * (1 - 0.07 * nose - 0.06 * tail), bottom + (top - bottom) * up,
                p.z - nose * (0.24 * square(out) + 0.42 * square(up - 0.36)) +
                    tail * (0.14 * square(out) + 0.42 * square(up - 0.4))};
  };
}

/// Leans the sides in, rakes both screens and arches the roof.
Warp cabin_warp(const CarDesign& design, double foot) {
  return [&design, foot](Vec3 p) {
    const CabinShape& cabin = design.cabin;
    const double up = (p.y - foot) / (cabin.height - foot), out = p.x / design.hull.half_width;
    const double along = (p.z - cabin.rear) / (cabin.front - cabin.rear), end = 2 * along - 1;
    // Runs from 0 at the foot to 1 at the roof but lags in between, 0.455 at half height, so the
    // screens and sides bow instead of leaning in a straight line.
    const double rake = up * (0.82 + 0.18 * up), curved = 0.25 + 0.75 * design.hull.roundness;
    const double rear = cabin.rear + (cabin.roof_rear - cabin.rear) * rake;
    const double front = cabin.front + (cabin.roof_front - cabin.front) * rake;
    // The term end * abs(end) keeps its sign, so the outer corners are drawn towards the middle of
    // the car at both screens.
    return Vec3{p.x * (1 - cabin.lean * rake), p.y - up * curved * (0.1 * square(out) + 0.1 * square(end)),
                rear + (front - rear) * along - curved * 0.3 * square(out) * end * std::abs(end)};
  };
}

}  // namespace

double CarDesign::belt_at(double z) const {
  // A wide average rounds the corners of the belt line off.
  const auto straight = [&](double at) {
    // Keeping the first and last points out of the search means that next[-1] and *next both
    // exist, and a z beyond either end extends the outermost segment. The belt needs at least two
    // points, in ascending order of x, which holds their z.
    const auto next =
        std::ranges::upper_bound(hull.belt.begin() + 1, hull.belt.end() - 1, at, {}, [](Vec2 p) { return p.x; });
    const Vec2 from = next[-1], to = *next;
    return from.y + (to.y - from.y) * (at - from.x) / (to.x - from.x);
  };
  return (straight(z - 0.5) + 2 * straight(z - 0.25) + 2 * straight(z) + 2 * straight(z + 0.25) + straight(z + 0.5)) /
         8;
}

CarShells::CarShells(const CarDesign& design, Detail detail) {
  const bool fine = detail == Detail::kFine;
  const HullShape& lower = design.hull;
  const CabinShape& upper = design.cabin;

  const Vec3 hull_radii = lerp(Vec3{0.16, 0.1, 0.2}, Vec3{0.27, 0.17, 0.4}, lower.roundness);
  hull = warped_box(
      {{-lower.half_width, lower.sill - hull_radii.y, lower.rear}, {lower.half_width, design.waist(), lower.front}},
      hull_radii, fine ? 2 : 1, fine ? glm::ivec3{6, 4, 14} : glm::ivec3{2, 1, 5}, hull_warp(design));

  // The lower of the two heights counts, so that the cabin's open bottom edge starts inside the
  // hull at the windscreen.
  const double foot = std::min(design.belt_at(upper.front), design.waist()) - kSunk;
  const double half = lower.half_width - lerp(0.05, 0.13, lower.roundness);
  const Vec3 radii{0.2, 0.16, 0.3};
  const Warp warp = cabin_warp(design, foot);
  cabin = warped_box({{-half, foot - radii.y, upper.rear}, {half, upper.height, upper.front}}, radii, fine ? 2 : 1,
                     fine ? glm::ivec3{4, 3, 7} : glm::ivec3{2, 1, 2}, warp);

  // The plan is taken kSunk above the foot, at the height where the cabin comes out of the hull.
  const auto in_plan = [&](double x, double z) {
    const Vec3 point = warp({x, foot + kSunk, z});
    return Vec2{point.x, point.z};
  };
  footprint = mirrored({in_plan(half * 0.4, upper.front - 0.03), in_plan(half - 0.2, upper.front - 0.05),
                        in_plan(half - 0.02, upper.front - 0.3), in_plan(half - 0.02, upper.rear + 0.3),
                        in_plan(half - 0.2, upper.rear + 0.05), in_plan(half * 0.4, upper.rear + 0.03)});

  const auto from_side = [&](double y, double z) {
    const Vec3 point = warp({half, y, z});
    return Vec2{point.z, point.y};
  };
  const double top = upper.height - upper.band, ahead = upper.front - 0.28,
               behind = upper.rear + 0.3 + 0.22 * lower.roundness;
  // The points are pairs of z and y. The lower ones sit below the cabin's foot, so the glass runs
  // down the whole wall, and the extra point in the middle of the top lets that edge follow the
  // arched roof.
  side_glass = rounded({from_side(foot - 0.3, behind), from_side(top, behind), from_side(top, (ahead + behind) / 2),
                        from_side(top, ahead), from_side(foot - 0.3, ahead)},
                       0.25, fine ? 2 : 1);

  const auto screen = [&](double z, double margin, double bottom, double head) {
    const auto from_end = [&](double x, double y) { return Vec2(warp({x, y, z})); };
    return rounded(
        mirrored({from_end(half - margin, bottom), from_end(half - margin, head), from_end(half * 0.3, head)}), 0.1,
        fine ? 2 : 1);
  };
  front_glass = screen(upper.front, 0.13, foot - 0.3, top + 0.09);
  // This screen ends 0.16 above the belt, whereas the front one reaches below the cabin's foot.
  rear_glass = screen(upper.rear, 0.27, design.belt_at(upper.rear) + 0.16, top + 0.02);
}

}  // namespace content
