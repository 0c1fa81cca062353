/*
 * Builds polytopes from a point cloud or from a box's size. `convex_hull` thins a large cloud,
 * lets Bullet wrap it, then rebuilds each flat face from the hull's triangles through `add_face`.
 * Normals and faces are added in pairs, so the same index serves both. Face indices refer to the
 * solid's own points, which must therefore be complete before the first face is added.
 */
#include "engine/physics/geometry/polytope.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

#include "engine/physics/geometry/placing.h"

namespace engine::physics {
namespace {

constexpr std::size_t kMostCorners = 64;
constexpr double kLeastThickness = 0.01;

/// The farthest point in each of a spread of directions.
std::vector<Vec3> outermost(std::span<const Vec3> points, Vec3 size) {
  std::vector<Vec3> kept;
  const double golden_angle = kPi * (3 - std::sqrt(5.0));
  for (std::size_t i = 0; i < kMostCorners; ++i) {
    // Heights run evenly from 0.984 down to -0.984 while the golden angle turns each direction
    // away from the last. Dividing by the size treats the cloud as if it were as wide as it is
    // tall, so a long or flat one still keeps corners all over.
    const double height = 1 - (2.0 * i + 1) / kMostCorners, ring = std::sqrt(1 - height * height);
    const Vec3 way = Vec3{ring * std::cos(i * golden_angle), height, ring * std::sin(i * golden_angle)} / size;
    const Vec3 farthest = std::ranges::max(points, {}, [&](Vec3 point) { return dot(point, way); });
    // One point may win in several directions and is kept once, so there may be fewer than 64.
    if (std::ranges::find(kept, farthest) == kept.end()) kept.push_back(farthest);
  }
  return kept;
}

btConvexHullComputer wrap(std::span<const Vec3> points) {
  btConvexHullComputer hull;
  hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
  return hull;
}

/// Takes every point near the plane, so that a face which rounding has split is whole again.
void add_face(Polytope& solid, Vec3 normal, double tolerance) {
  // Several hull triangles may lie in one flat face. The first adds the whole face, and those
  // within about a quarter of a degree of it are skipped.
  if (std::ranges::any_of(solid.normals, [&](Vec3 known) { return dot(known, normal) > 0.99999; })) return;
  double top = -1e30;
  for (Vec3 point : solid.points) top = std::max(top, dot(point, normal));
  std::vector<int> corners;
  Vec3 middle;
  for (std::size_t i = 0; i < solid.points.size(); ++i) {
    if (dot(solid.points[i], normal) < top - tolerance) continue;
    corners.push_back(static_cast<int>(i));
    middle += solid.points[i];
  }
  if (corners.size() < 3) return;
  middle = middle / corners.size();
  const Vec3 u = perpendicular(normal), v = cross(normal, u);
  // Sorting by the angle around the middle puts the corners in order around the face, which
  // walking its edges relies on.
  std::ranges::sort(corners, {}, [&](int corner) {
    return std::atan2(dot(solid.points[corner] - middle, v), dot(solid.points[corner] - middle, u));
  });
  solid.normals.push_back(normal);
  solid.faces.push_back(std::move(corners));
}

}  // namespace

Polytope convex_hull(std::span<const Vec3> points) {
  if (points.empty()) return {};
  Bounds bounds;
  for (Vec3 point : points) bounds.add(point);
  std::vector<Vec3> kept = points.size() > kMostCorners ? outermost(points, bounds.size() + kLeastThickness)
                                                        : std::vector(points.begin(), points.end());
  btConvexHullComputer hull = wrap(kept);
  if (hull.faces.size() < 4) {
    // Too few faces means that the points span no volume. Copies shifted by 0.01 along each axis
    // give them some: a single point becomes the four corners of a tetrahedron. The loop runs over
    // a copy because `kept` grows inside it.
    for (Vec3 point : std::vector(kept)) {
      for (Vec3 axis : {kRight, kUp, kForward}) kept.push_back(point - axis * kLeastThickness);
    }
    hull = wrap(kept);
  }

  Polytope solid;
  Vec3 middle;
  for (int i = 0; i < hull.vertices.size(); ++i) {
    // Taken from `kept` by index, so that corners are exact input points and not the hull's own
    // rounded ones.
    middle += solid.points.emplace_back(kept[hull.original_vertex_index[i]]) / hull.vertices.size();
  }
  for (int i = 0; i < hull.faces.size(); ++i) {
    const auto* first = &hull.edges[hull.faces[i]];
    const Vec3 corner = solid.points[first->getSourceVertex()];
    Vec3 area;
    for (const auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace()) {
      area += cross(solid.points[edge->getSourceVertex()] - corner, solid.points[edge->getTargetVertex()] - corner);
    }
    // The fan's cross products add up to the face's area vector. The middle lies inside the solid,
    // so the sign makes the normal point outward whatever the winding.
    const Vec3 normal = normalized(area) * sign(dot(area, corner - middle));
    // The tolerance grows with the solid: a diagonal of 10 gives about 0.002. A face without area
    // has no normal and is left out.
    if (normal != Vec3{}) add_face(solid, normal, 2e-4 * length(bounds.size()) + 1e-6);
  }
  return solid;
}

Polytope box_polytope(Vec3 size, Vec3 center) {
  Polytope box{.normals = {-kRight, kRight, -kUp, kUp, -kForward, kForward},
               .faces = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}}};
  // A negative size counts as its absolute value, and a zero one still leaves a sliver of
  // thickness.
  size = glm::max(glm::abs(size), 1e-4);
  // The bits of `i` choose the side in x, y and z: 6 is low x, high y, high z. The face lists
  // above depend on this numbering.
  for (int i = 0; i < 8; ++i) box.points.push_back(center + size * (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5));
  return box;
}

}  // namespace engine::physics
