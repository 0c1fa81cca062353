/*
 * Keeps a triangle mesh in Bullet's bounding volume tree and turns the triangles near a moving box
 * into world-space pieces. The constructor checks the data and builds the tree once; `collect`
 * then only reads it. The tree works in the mesh's own space, so box and motion must be given
 * there, and only the triangles found are placed in the world.
 */
#include "engine/physics/geometry/triangle_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>
#include <stdexcept>

#include "engine/physics/geometry/bullet_math.h"

namespace engine::physics {
namespace {

// Lets a lambda serve as Bullet's triangle callback. The part number is dropped, since the mesh
// has a single part.
template <class Visit>
struct EachTriangle final : btTriangleCallback {
  explicit EachTriangle(Visit visit) : visit(visit) {}
  void processTriangle(btVector3* corners, int, int index) override { visit(corners, index); }

  Visit visit;
};

}  // namespace

TriangleMesh::TriangleMesh(std::vector<Vec3> points, std::vector<std::uint32_t> indices, std::vector<int> surfaces)
    : points_(std::move(points)), indices_(std::move(indices)), surfaces_(std::move(surfaces)) {
  const std::size_t count = indices_.size() / 3;
  // Checked before Bullet gets raw pointers into these arrays. Surfaces may be left out, or there
  // must be one for each triangle.
  if (indices_.size() % 3 != 0 || (!surfaces_.empty() && surfaces_.size() != count) ||
      std::ranges::any_of(indices_, [&](std::uint32_t index) { return index >= points_.size(); })) {
    throw std::invalid_argument("a collision mesh's points, indices and surfaces do not fit together");
  }
  // Without triangles `tree_` stays null, and `collect` finds nothing.
  if (count == 0) return;
  for (std::uint32_t index : indices_) bounds_.add(points_[index]);
  // Bullet reads the vectors in place and copies neither, so they must not be resized or replaced
  // while the tree lives.
  triangles_ = std::make_unique<btTriangleIndexVertexArray>(
      count, reinterpret_cast<int*>(indices_.data()), 3 * sizeof(int), points_.size(), &points_[0].x, sizeof(Vec3));
  triangles_->setPremadeAabb(to_bullet(bounds_.min), to_bullet(bounds_.max));
  tree_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

// Defined here because the header only declares the Bullet types, which must be complete to be
// deleted.
TriangleMesh::~TriangleMesh() = default;

void TriangleMesh::collect(const Bounds& box, Vec3 motion, const Placing& to_world, int default_surface,
                           std::vector<Piece>& pieces) const {
  if (!tree_) return;
  EachTriangle each([&](const btVector3* local, int index) {
    const std::array corners{to_world * from_bullet(local[0]), to_world * from_bullet(local[1]),
                             to_world * from_bullet(local[2])};
    const Vec3 normal = normalized(cross(corners[1] - corners[0], corners[2] - corners[0]));
    // The normal comes from the placed corners, so it suits a stretched placing too. Triangles
    // without area have none and are skipped.
    if (normal != Vec3{}) pieces.emplace_back(corners, normal, surfaces_.empty() ? default_surface : surfaces_[index]);
  });
  // A short motion takes all in the swept box. For a long one that box would take in far too much,
  // so the box is cast along its path instead. A box of 1 by 2 by 2 is 3 long, so it is cast from
  // a motion of 4 on.
  if (length(motion) < length(box.size()) + 1) {
    const Bounds all = swept(box, motion);
    tree_->processAllTriangles(&each, to_bullet(all.min), to_bullet(all.max));
  } else {
    const Vec3 half = box.size() / 2 + 1e-3;
    tree_->performConvexcast(&each, to_bullet(box.center()), to_bullet(box.center() + motion), to_bullet(-half),
                             to_bullet(half));
  }
}

}  // namespace engine::physics
