#pragma once

#include "engine/ui/pointer.h"
#include "game/game.h"

namespace game {

/// The on-screen steering wheel: a finger turns it, and it spins back when let go.
class Mavik_UISteeringWheelController final : public ui::PointerHandler {
 public:
  Ref<Object> steeringWheelTexture;              ///< the child that is seen to turn
  double input = 0;                              ///< −1..1
  double steeringWheelMaximumsteerAngle = 270;   ///< degrees
  double steeringWheelResetPosSpeed = 20;        ///< degrees a step
  double steeringWheelCenterDeadZoneRadius = 5;  ///< canvas units

 private:
  void on_pointer_down(const ui::Pointer& pointer) override;
  void on_drag(const ui::Pointer& pointer) override;
  void on_pointer_up(const ui::Pointer&) override { steeringWheelPressed = false; }
  bool keeps_drag() const override { return true; }
  void on_step() override;
  void on_disable() override;
  /// Degrees clockwise from the top.
  double angle_of(const ui::Pointer& pointer) const;

  bool steeringWheelPressed = false;
  double steeringWheelAngle = 0;
  double steeringWheelTempAngle = 0;  ///< where the finger last was
};

}  // namespace game
