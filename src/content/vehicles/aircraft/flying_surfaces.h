#pragma once

#include "content/content.h"
#include "engine/core/math.h"

namespace game {
class WingedFlight;
}

namespace content {

/// How a winged vehicle is to fly.
struct FlightQualities {
  double lift_off_speed;  ///< units/s
  double top_speed;       ///< units/s, level at full throttle
  double bank = 60;       ///< degrees, while left or right is held
  double climb = 18;      ///< degrees, while up or down is held
  /// The share of the usual span that it has. A body with little inertia about its length needs short wings.
  double span = 1;
};

/// Sizes and places the aerodynamic surfaces round `center` so that a vehicle of that mass, with the thrust that it
/// already has, flies so. Gives the inertia that suits them.
Vec3 add_flying_surfaces(game::WingedFlight& vehicle, double mass, const FlightQualities& qualities, Vec3 center = {});

}  // namespace content
