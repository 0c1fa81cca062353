#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/geometry/placing.h"

namespace engine::physics {

/// A view of a convex solid in the world: a polytope, rounded by `radius`.
struct Convex {
  std::span<const Vec3> points;
  std::span<const Vec3> normals;
  std::span<const std::vector<int>> faces;
  double radius = 0;

  /// The point of the core that lies farthest along a direction.
  Vec3 farthest(Vec3 direction) const;
  /// How far its surface reaches along a unit direction.
  double reach(Vec3 direction) const { return dot(farthest(direction), direction) + radius; }
  Bounds bounds() const;
};

/// One convex part of a collider: all of it, or one triangle of a mesh.
class Piece {
 public:
  Piece(const Convex& whole, int surface) : whole_(whole), surface_(surface) {}
  Piece(const std::array<Vec3, 3>& corners, Vec3 normal, int surface)
      : corners_(corners), normals_{normal, -normal}, surface_(surface) {}

  Convex convex() const;
  int surface() const { return surface_; }

 private:
  Convex whole_;
  std::array<Vec3, 3> corners_;
  std::array<Vec3, 2> normals_;
  int surface_;
};

/// Where two solids are nearest, or deepest in each other.
struct Gap {
  Vec3 normal;      ///< from the second towards the first
  double distance;  ///< negative when they overlap
  Vec3 core_point;  ///< on the first one's core
};

/// The first touch of a moving solid.
struct Impact {
  double share;  ///< of the motion; 0 when they touch from the start
  Gap gap;       ///< as they stand then; not set when they overlap from the start
};

/// The room between two solids along a unit direction that points from `b` towards `a`.
inline double room_along(const Convex& a, const Convex& b, Vec3 normal) { return -a.reach(-normal) - b.reach(normal); }
/// A quick test: `a` stays more than `margin` outside one face of `b` for the whole motion.
bool clears_a_face(const Convex& a, const Convex& b, Vec3 motion, double margin);
Gap gap_between(const Convex& a, const Convex& b);
std::optional<Impact> sweep(const Convex& a, const Convex& b, Vec3 motion);

}  // namespace engine::physics
