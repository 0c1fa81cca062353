#pragma once

#include <functional>

#include "content/world/plan/area.h"

namespace content {

class Scenery;

/// What the ground of a place is covered with.
enum class Cover {
  kNatural,
  kAsphalt,
  kConcrete,
  kTiles,
  kLawn,
  kPark,  ///< a lawn that trees grow on
  kSand,
  kDirt,
  kIce,
  kDug,  ///< there is no ground: the place brings its own
};

/// The yaw of a place whose front looks that way.
inline constexpr double kFacingSouth = 0, kFacingWest = 90, kFacingNorth = 180, kFacingEast = 270;

/// A piece of level ground that streets, houses and trees keep off. In its own space the origin is its middle, on the
/// ground, and its front is towards −z.
struct Place {
  std::string_view name;
  Vec2 center;
  Vec2 size;  ///< its own width and depth
  double yaw = kFacingSouth;
  Cover cover = Cover::kNatural;
  std::function<void(Scenery&)> build;  ///< none: it is left clear
  double reach = 0;                     ///< from its middle, of what is built beyond its edges
  Outline outline;                      ///< on the map, where it is no rectangle

  Area area() const { return outline.empty() ? Area::rectangle(center, size, yaw) : Area(outline); }
  Pose pose() const;
  /// A point of its own space, in the world.
  Vec3 point(Vec3 local = {}) const;
  Pose pose_at(Vec3 local, double local_yaw) const { return {point(local), euler(0, yaw + local_yaw, 0)}; }
};

const std::vector<Place>& places();
/// Throws if there is none of that name.
const Place& place(std::string_view name);

}  // namespace content
