#pragma once

#include "engine/scene/object.h"
#include "game/game.h"
#include "game/vehicle/camera/clear_view.h"

namespace game {

/// A camera's place behind a craft, which the player drags round. It stays where it is left, and out of walls and of
/// the craft.
struct ChaseOrbit {
  static constexpr double maxOrbitY = 80, orbitSmooth = 10;

  double speed;      ///< degrees for 1000 units of drag
  double minOrbitY;  ///< degrees, as are the next two
  double orbitX = 0, orbitY = 0;
  Quat orbitRotation;
  ClearView clear;

  void drag(Vec2 moved);
  /// Once a frame. The distance and the height are units.
  void main_follow(Object& camera, const Object& target, double distance, double height);
};

}  // namespace game
