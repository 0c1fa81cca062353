#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// A camera's place behind a craft, which the player drags round. It stays where it is left.
struct ChaseOrbit {
  static constexpr double maxOrbitY = 80, orbitSmooth = 10;

  double speed;      ///< degrees for 1000 units of drag
  double minOrbitY;  ///< degrees, as are the next two
  double orbitX = 0, orbitY = 0;
  Quat orbitRotation;

  void drag(Vec2 moved);
  /// Once a frame. The distance and the height are units.
  void main_follow(Object& camera, const Object& target, double distance, double height);
};

}  // namespace game
