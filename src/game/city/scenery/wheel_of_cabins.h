#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// Turns a big wheel about its own z, while the cabins that are its children keep hanging straight.
class WheelOfCabins final : public Component {
 private:
  void on_frame() override {
    constexpr double kSpeed = 4;  // degrees a second
    const double angle = now() * kSpeed;
    object().set_local_euler({0, 0, angle});
    for (Object* cabin : object().children()) cabin->set_local_euler({0, 0, -angle});
  }
};

}  // namespace game
