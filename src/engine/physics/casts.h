#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {
namespace physics {
struct Convex;
}

/// What a cast or an overlap may find.
struct CastFilter {
  std::uint32_t layers = ~0u;    ///< one bit for each layer
  bool triggers = false;         ///< triggers count too
  const Object* skip = nullptr;  ///< nothing at or below this object counts
};

struct CastHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  double distance = 0;  ///< how far the ray or the shape went
  int surface = 0;
};

// Casts see colliders where their objects are now, and skip those that they start in. A direction may have any length,
// and `reach` may be infinite. The forms that give all hits give one for each collider, nearest first.

std::optional<CastHit> raycast(Vec3 origin, Vec3 direction, double reach, const CastFilter& filter = {});
std::vector<CastHit> raycast_all(Vec3 origin, Vec3 direction, double reach, const CastFilter& filter = {});
std::optional<CastHit> linecast(Vec3 from, Vec3 to, const CastFilter& filter = {});
std::optional<CastHit> sphere_cast(Vec3 origin, double radius, Vec3 direction, double reach,
                                   const CastFilter& filter = {});
std::vector<CastHit> sphere_cast_all(Vec3 origin, double radius, Vec3 direction, double reach,
                                     const CastFilter& filter = {});
std::optional<CastHit> box_cast(const Pose& pose, Vec3 size, Vec3 direction, double reach,
                                const CastFilter& filter = {});

/// Those whose bounds meet the box: a quick first look that tests no shape.
std::vector<Collider*> colliders_near(const Bounds& box, const CastFilter& filter = {});
std::vector<Collider*> overlap_sphere(Vec3 center, double radius, const CastFilter& filter = {});
std::vector<Collider*> overlap_box(const Pose& pose, Vec3 size, const CastFilter& filter = {});
/// What a solid in the world overlaps: by more than `depth` units, where that is over 0, so that resting on something
/// is no overlap.
std::vector<Collider*> overlap(const physics::Convex& probe, const CastFilter& filter = {}, double depth = 0);

}  // namespace engine
