#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// A trigger that fills the tank of the car that came into it last, for as long as that stays.
class Mavik_FuelStation final : public Component {
 public:
  double refillSpeed = 1;  ///< litres a second

 private:
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
  void on_frame() override;

  std::vector<Ref<Collider>> inside_;  ///< of cars, each of which has several
};

}  // namespace game
