#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace engine {
class Flare;
}

namespace game {

class Mavik_CarControllerV3;

/// Makes the camera beside it a car's mirror, which draws only while a driver has the car.
class Mavik_Mirror final : public Component {
 private:
  void on_create() override;
  void on_frame() override;

  Ref<Mavik_CarControllerV3> carController;
};

/// A police light bar: a second of red flashes, then a second of blue. A computer's driver has it on in a chase.
class Mavik_PoliceSiren final : public Component {
 public:
  std::vector<Ref<Flare>> redLights, blueLights;

  void SetSiren(bool state) { sirenMode = state; }

 private:
  void on_frame() override;

  bool sirenMode = false;
};

/// Keeps a car's shadow flat on the ground below it, turning only with its heading.
class Mavik_ShadowRotConst final : public Component {
 private:
  void after_frame() override;

  Pose placed_for_;
};

}  // namespace game
