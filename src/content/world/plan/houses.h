#pragma once

#include "content/world/build/facades.h"
#include "content/world/plan/area.h"

namespace content {

inline constexpr double kStorey = 7, kGroundFloor = 8.6;

enum class Roof { kFlat, kPitched, kDomed, kShrine };

/// An ordinary building. Its front is towards its own −z.
struct House {
  Vec3 position;  ///< of the middle of its floor
  Vec2 size;
  int storeys = 2;
  Facade facade = Facade::kPlaster;
  Tint tint = kWhite;
  double yaw = 0;
  Roof roof = Roof::kFlat;
  Tint roof_color = 0xb8b4ac;
  std::array<bool, 4> on_street{};  ///< front, left, back and right
  double shops = 0;                 ///< the share of its street fronts that are shops
  bool blind_sides = false;

  double height() const { return kGroundFloor + (storeys - 1) * kStorey + 1.5; }
};

/// Those of the towns whose middle lies in the area, in the world's space.
std::vector<House> houses_in(const Area& area);
bool is_in_a_town(const Area& area);
bool touches_a_house(const Area& area);

}  // namespace content
