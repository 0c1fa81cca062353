#pragma once

#include "engine/ui/pointer.h"
#include "game/game.h"

namespace engine::ui {
class Joystick;
}

namespace game {

class Mavik_CarControllerV3;
class Mavik_UIController;
class Mavik_UISteeringWheelController;

/// Shows the controls of the chosen steering style, and writes their values into the player's car every frame. Whatever
/// overrides them (cruise control, the jump) runs at order −1: after this and before the car.
class Mavik_MobileButtons final : public Component {
 public:
  Ref<Mavik_UIController> gradualGasButton, brakeButton, handbrakeButton, NOSButton, leftButton, rightButton;
  Ref<Mavik_UISteeringWheelController> steeringWheel;
  Ref<ui::Joystick> joystick;
  Ref<Object> gearButton;

 private:
  void on_start() override;
  void on_frame() override;
  int order() const override { return -2; }
  void lay_out(bool shown, const Mavik_CarControllerV3* car);

  Vec2 brake_anchor_, orgBrakeButtonPos, brake_size_, handbrake_offset_, gas_size_;
};

/// The surface behind the driving controls, on which a drag orbits the camera.
class Mavik_MobileUIDrag final : public ui::PointerHandler {
 private:
  void on_drag(const ui::Pointer& pointer) override;
};

}  // namespace game
