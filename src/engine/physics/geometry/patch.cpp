/*
 * Finds contact points between two convex solids. `take` picks the side that each turns to the
 * other, `clip` cuts one side to the outline of the other, and `find_patch` measures the room left
 * at each remaining corner along the normal. The face of `b` is preferred as reference, then that
 * of `a`; the nearest point stands in where neither gives a corner close enough. The working
 * buffers are static and refilled on each call, so two calls must not run at once.
 */
#include "engine/physics/geometry/patch.h"

#include <algorithm>

namespace engine::physics {
namespace {

constexpr double kFarthestCorner = 1;  ///< units beyond the nearest one; a corner farther off cannot land in a step
constexpr double kLeastFacing = 0.3;   ///< cosine

/// The face, segment or point that a solid turns towards a direction.
struct Side {
  std::vector<Vec3> corners;
  Vec3 normal;

  // A solid without faces gives all its core points, pushed out by the radius, and a zero normal.
  // That zero fails both facing tests in `find_patch`, so such a side is never the reference.
  void take(const Convex& solid, Vec3 direction, Vec3 shift) {
    corners.clear();
    normal = {};
    if (solid.faces.empty()) {
      for (Vec3 point : solid.points) corners.push_back(point + shift + direction * solid.radius);
      return;
    }
    const auto best = std::ranges::max_element(solid.normals, {}, [&](Vec3 each) { return dot(each, direction); });
    normal = *best;
    for (int corner : solid.faces[best - solid.normals.begin()]) corners.push_back(solid.points[corner] + shift);
  }
};

/// Cuts away what lies outside `window`, seen along `direction`.
void clip(std::vector<Vec3>& corners, const std::vector<Vec3>& window, Vec3 direction) {
  static std::vector<Vec3> kept;
  Vec3 middle;
  for (Vec3 corner : window) middle += corner / window.size();
  for (std::size_t edge = 0; edge < window.size() && !corners.empty(); ++edge) {
    const Vec3 start = window[edge];
    Vec3 inward = cross(direction, window[(edge + 1) % window.size()] - start);
    // Turned towards the window's middle, so it does not matter which way round the window lists
    // its corners; opposite faces of a box list theirs in the same sense.
    inward *= sign(dot(inward, middle - start));
    kept.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec3 from = corners[i], to = corners[(i + 1) % corners.size()];
      const double here = dot(from - start, inward), there = dot(to - start, inward);
      if (here >= 0) kept.push_back(from);
      const bool way_back_along_segment = corners.size() == 2 && i == 1;
      // The crossing lies at the share here / (here - there): with 1 and -3, a quarter of the way.
      // A segment is walked there and back, so its second pass must not add the same crossing
      // again.
      if ((here < 0) != (there < 0) && !way_back_along_segment) kept.push_back(lerp(from, to, here / (here - there)));
    }
    corners.swap(kept);
  }
}

}  // namespace

void find_patch(const Convex& a, Vec3 shift, const Convex& b, Vec3 normal, const Gap& nearest,
                std::vector<PatchPoint>& patch) {
  static Side of_a, of_b;
  of_a.take(a, -normal, shift);
  of_b.take(b, normal, {});
  patch.clear();
  if (const double facing = dot(of_b.normal, normal); facing > kLeastFacing) {
    clip(of_a.corners, of_b.corners, normal);
    // Dividing by `facing` turns the distance at a right angle to the face into one along
    // `normal`: 0.3 with a cosine of 0.6 is a room of 0.5.
    for (Vec3 point : of_a.corners) patch.push_back({point, dot(point - of_b.corners[0], of_b.normal) / facing});
  } else if (const double backing = -dot(of_a.normal, normal); backing > kLeastFacing) {
    clip(of_b.corners, of_a.corners, normal);
    for (Vec3 point : of_b.corners) {
      const double room = dot(point - of_a.corners[0], of_a.normal) / backing;
      // These corners lie on `b`, so each is carried along the normal by its room to land on `a`,
      // as PatchPoint asks.
      patch.push_back({point + normal * room, room});
    }
  }

  const Vec3 point = nearest.core_point - normal * a.radius;
  const double room = dot(point, normal) - b.reach(normal);
  std::erase_if(patch, [&](const PatchPoint& each) { return each.room > room + kFarthestCorner; });
  // The nearest point is added unless a corner is about as close: with a room of 0.01, a corner at
  // 0.014 will do, one at 0.02 will not. An empty patch passes this test too, which is why there
  // is always a point.
  if (std::ranges::none_of(patch, [&](const PatchPoint& each) { return each.room < room + 0.005; })) {
    patch.push_back({point, room});
  }
}

}  // namespace engine::physics
