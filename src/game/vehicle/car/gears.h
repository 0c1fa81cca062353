#pragma once

#include <vector>

#include "game/game.h"

namespace game {

/// A gear's torque factor over the wheels' speed: smooth between its keys, and level beyond the first and the last.
struct TorqueCurve {
  struct Key {
    double speed = 0;  ///< km/h
    double factor = 0;
    double slope = 0;  ///< factor per km/h
  };

  double at(double speed) const;
  /// Gives an inner key the mean slope toward its neighbours; `weight` −1..1 leans toward the one before or after.
  void smooth(int key, double weight);

  std::vector<Key> keys;
};

struct Gear {
  double maxRatio = 0;
  int maxSpeed = 0;                ///< km/h
  int targetSpeedForNextGear = 0;  ///< km/h
  TorqueCurve torqueCurve;
};

/// Gears that share `top_speed` (km/h) evenly and shift up at `threshold` of their range. Only 3 to 8 have ratios.
std::vector<Gear> build_gears(int count, double top_speed, double threshold);

}  // namespace game
