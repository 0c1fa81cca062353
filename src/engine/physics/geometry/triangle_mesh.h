#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/geometry/convex.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine::physics {

/// Triangles in their own space, indexed by place.
class TriangleMesh {
 public:
  TriangleMesh(std::vector<Vec3> points, std::vector<std::uint32_t> indices, std::vector<int> surfaces);
  ~TriangleMesh();

  const Bounds& bounds() const { return bounds_; }
  /// Adds, placed in the world, the triangles that a box may meet on its way; the box is in the mesh's own space.
  void collect(const Bounds& box, Vec3 motion, const Placing& to_world, int default_surface,
               std::vector<Piece>& pieces) const;

 private:
  std::vector<Vec3> points_;
  std::vector<std::uint32_t> indices_;
  std::vector<int> surfaces_;
  Bounds bounds_;
  std::unique_ptr<btTriangleIndexVertexArray> triangles_;
  std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

}  // namespace engine::physics
