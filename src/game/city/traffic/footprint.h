#pragma once

#include <cmath>

#include "game/city/roads/road_graph.h"

namespace game {

/// A rectangle on the map.
struct Footprint {
  Vec2 center;
  Vec2 heading;  ///< of unit length
  Vec2 half;     ///< across and along

  /// How far it reaches from its centre along a direction of unit length.
  double extent(Vec2 axis) const {
    return half.x * std::abs(turn(heading, axis)) + half.y * std::abs(dot(heading, axis));
  }

  bool overlaps(const Footprint& other) const {
    const Vec2 apart = other.center - center;
    if (const double reach = half.x + half.y + other.half.x + other.half.y; dot(apart, apart) > reach * reach)
      return false;
    for (const Vec2& axis : {heading, right_of(heading), other.heading, right_of(other.heading)}) {
      if (std::abs(dot(apart, axis)) > extent(axis) + other.extent(axis)) return false;
    }
    return true;
  }
};

}  // namespace game
