#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Beside a source on a car: the tyres' roar and the wind's hiss, which grow and brighten with speed; in the air only
/// the wind is left.
class RoadNoise final : public Component {
 public:
  double full_speed = 200;  ///< km/h at which it is loudest

 private:
  void on_step() override;
};

}  // namespace game
