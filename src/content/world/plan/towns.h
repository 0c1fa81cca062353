#pragma once

#include "content/world/plan/area.h"

namespace content {

enum class Architecture { kBrickAndPlaster, kCapital, kColourful, kAlpine, kAdobe, kIndustrial };

/// A built-up district. Its side streets run along a grid, wherever no place or main road is in the way.
struct Town {
  std::string_view name;
  Architecture architecture;
  int fewest_storeys, most_storeys;
  std::vector<double> xs, zs;  ///< of the grid's lines

  /// With the houses on the far side of its outermost streets.
  Area area() const { return Area::between(Vec2{xs.front(), zs.front()} - 80.0, Vec2{xs.back(), zs.back()} + 80.0); }
};

const std::vector<Town>& towns();

}  // namespace content
