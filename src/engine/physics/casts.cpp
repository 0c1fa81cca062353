/*
 * Answers casts and overlap queries against the physics world in two stages: a lookup by bounds
 * gathers shapes that pass the filter, then the convex pieces of each are tested exactly against
 * the probe. Rays, spheres and boxes all become one convex probe, a ray being a sphere of radius
 * 0, so they share the same sweep. Queries for the nearest hit shorten their reach as they find
 * hits, while those for all hits give each shape the full reach.
 */
#include "engine/physics/casts.h"

#include "engine/physics/world/world.h"

namespace engine {
namespace {

using physics::Convex;
using physics::Piece;
using physics::Shape;

// Stands in for an infinite reach, since a motion that is not finite would find no candidates.
constexpr double kFarthestReach = 200000;  ///< units

/// A box in the world, which owns what its `Convex` views.
struct PlacedBox {
  PlacedBox(const Pose& pose, Vec3 size) : box(physics::box_polytope(size)) {
    for (Vec3& point : box.points) point = pose.position + pose.rotation * point;
    for (Vec3& normal : box.normals) normal = pose.rotation * normal;
  }
  Convex convex() const { return {box.points, box.normals, box.faces}; }

  physics::Polytope box;
};

// The result only views the centre, so the caller's vector must outlive it.
Convex ball(const Vec3& center, double radius) { return {.points = {&center, 1}, .radius = radius}; }

std::vector<Shape*> candidates(const Bounds& box, Vec3 motion, const CastFilter& filter) {
  if (!is_finite(box.min) || !is_finite(motion)) return {};
  std::vector<Shape*> shapes = physics::world().look_up(box, motion, filter.layers);
  std::erase_if(shapes, [&](const Shape* shape) {
    const Object& object = shape->collider.object();
    // The layer's bit is shifted down to bit 0: a mask of 4 lets through layer 2 alone.
    return !(filter.layers >> object.layer() & 1) || (!shape->solid() && !filter.triggers) ||
           (filter.skip && object.is_within(*filter.skip));
  });
  return shapes;
}

std::optional<CastHit> cast_at(const Shape& shape, const Convex& probe, Vec3 direction, double reach) {
  // Kept between calls to reuse its storage, so two casts must never run at the same time.
  static std::vector<Piece> pieces;
  pieces.clear();
  shape.collect(probe.bounds(), direction * reach, pieces);
  std::optional<CastHit> nearest;
  for (const Piece& piece : pieces) {
    const Convex solid = piece.convex();
    if (clears_a_face(probe, solid, direction * reach, 1e-3)) continue;
    const auto impact = sweep(probe, solid, direction * reach);
    // A share of 0 means that the probe already touches the piece where it starts, which is no
    // hit.
    if (!impact || impact->share == 0) continue;
    // The sweep ends a hair short.
    const physics::Gap& gap = impact->gap;
    // The gap is measured along the normal, so the way left along the direction is longer on a
    // slant: a gap of 0.01 met at 60 degrees from the normal leaves 0.02. The floor of 0.01 keeps
    // a grazing hit from adding more than 100 times the gap.
    const double rest = gap.distance / std::max(-dot(gap.normal, direction), 0.01);
    // Later pieces are swept only as far as this hit, so one that is struck replaces it. With a
    // reach of 100, a share of 0.25 and a rest of 0.02, the new reach is 25.02.
    reach = impact->share * reach + rest;
    nearest = CastHit{&shape.collider, gap.core_point + direction * rest - gap.normal * probe.radius, gap.normal, reach,
                      piece.surface()};
  }
  return nearest;
}

std::optional<CastHit> cast(const Convex& probe, Vec3 direction, double reach, const CastFilter& filter) {
  direction = normalized(direction);
  reach = clamp(reach, 0, kFarthestReach);
  std::optional<CastHit> nearest;
  for (const Shape* shape : candidates(probe.bounds(), direction * reach, filter)) {
    // Passing on the best distance so far lets a later shape win only within it, so the candidates
    // need no sorting.
    if (const auto hit = cast_at(*shape, probe, direction, nearest ? nearest->distance : reach)) nearest = hit;
  }
  return nearest;
}

}  // namespace

std::vector<Collider*> overlap(const Convex& probe, const CastFilter& filter, double depth) {
  std::vector<Collider*> found;
  std::vector<Piece> pieces;
  for (const Shape* shape : candidates(probe.bounds(), {}, filter)) {
    pieces.clear();
    shape->collect(probe.bounds(), {}, pieces);
    const auto touches = [&](const Piece& piece) {
      // Distance is negative where solids overlap: with a depth of 0.1, -0.15 counts and -0.05
      // does not. Without a depth, a sweep that goes nowhere reports contact.
      return depth > 0 ? physics::gap_between(probe, piece.convex()).distance < -depth
                       : sweep(probe, piece.convex(), {}).has_value();
    };
    if (std::ranges::any_of(pieces, touches)) found.push_back(&shape->collider);
  }
  return found;
}

std::optional<CastHit> raycast(Vec3 origin, Vec3 direction, double reach, const CastFilter& filter) {
  return sphere_cast(origin, 0, direction, reach, filter);
}

std::vector<CastHit> raycast_all(Vec3 origin, Vec3 direction, double reach, const CastFilter& filter) {
  return sphere_cast_all(origin, 0, direction, reach, filter);
}

std::optional<CastHit> linecast(Vec3 from, Vec3 to, const CastFilter& filter) {
  // The direction is normalized later, so the length has to be passed as the reach.
  return raycast(from, to - from, distance(from, to), filter);
}

std::optional<CastHit> sphere_cast(Vec3 origin, double radius, Vec3 direction, double reach, const CastFilter& filter) {
  return cast(ball(origin, radius), direction, reach, filter);
}

std::vector<CastHit> sphere_cast_all(Vec3 origin, double radius, Vec3 direction, double reach,
                                     const CastFilter& filter) {
  const Convex probe = ball(origin, radius);
  direction = normalized(direction);
  reach = clamp(reach, 0, kFarthestReach);
  std::vector<CastHit> hits;
  for (const Shape* shape : candidates(probe.bounds(), direction * reach, filter)) {
    if (const auto hit = cast_at(*shape, probe, direction, reach)) hits.push_back(*hit);
  }
  // Hits at equal distances stay in the order in which the candidates were found.
  std::ranges::stable_sort(hits, {}, &CastHit::distance);
  return hits;
}

std::optional<CastHit> box_cast(const Pose& pose, Vec3 size, Vec3 direction, double reach, const CastFilter& filter) {
  // The temporary box lives until the cast returns, which keeps the views into its points and
  // normals valid; a stored `Convex` would outlive them.
  return cast(PlacedBox(pose, size).convex(), direction, reach, filter);
}

std::vector<Collider*> colliders_near(const Bounds& box, const CastFilter& filter) {
  std::vector<Collider*> found;
  for (const Shape* shape : candidates(box, {}, filter)) found.push_back(&shape->collider);
  return found;
}

std::vector<Collider*> overlap_sphere(Vec3 center, double radius, const CastFilter& filter) {
  return overlap(ball(center, radius), filter);
}

std::vector<Collider*> overlap_box(const Pose& pose, Vec3 size, const CastFilter& filter) {
  return overlap(PlacedBox(pose, size).convex(), filter);
}

}  // namespace engine
