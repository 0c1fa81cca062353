#pragma once

#include "content/kit/shapes/shape.h"
#include "content/world/plan/area.h"
#include "game/vehicle/ground_materials.h"

namespace content {

enum class Plant {
  kPlane,
  kPoplar,
  kCypress,
  kOak,
  kPine,
  kSnowyPine,
  kMaple,
  kBirch,
  kBlossom,
  kPalm,
  kCactus,
  kDeadTree,
  kBush,
  kRock
};
inline constexpr int kPlantCount = 14;

/// A kind of countryside, and where it lies.
struct Region {
  std::string_view name;
  Vec2 center;
  double radius;
  Tint soil, patches;
  Ground surface;
  double hills;  ///< the height of the highest
  int plants_to_a_cell;
  std::vector<Plant> plants;
  bool farmed = false;
};

/// The one that prevails there.
const Region& region_at(Vec2 point);
// These two blend from one region to the next.
double hill_height_at(Vec2 point);
Color soil_color_at(Vec2 point);

}  // namespace content
