#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine::physics {

/// A convex solid with flat faces; or, with no faces, the point or segment at the core of a round one.
struct Polytope {
  std::vector<Vec3> points;
  std::vector<Vec3> normals;            ///< outward, one for each face
  std::vector<std::vector<int>> faces;  ///< each one's corners, in order around it
};

/// Keeps a few dozen outermost points at most, and gives some thickness to points that lie in a plane.
Polytope convex_hull(std::span<const Vec3> points);
Polytope box_polytope(Vec3 size, Vec3 center = {});

}  // namespace engine::physics
