/*
 * Adds up how far the finger has turned about the wheel's centre from one drag to the next, so the
 * wheel can go beyond half a turn. Pointer events change the angle, and the step lets a released
 * wheel run back, turns the picture and works out the input.
 */
#include "game/vehicle/controls/steering_wheel.h"

#include "engine/scene/object.h"

namespace game {

double Mavik_UISteeringWheelController::angle_of(const ui::Pointer& pointer) const {
  const Vec2 offset = pointer.local - element().rect().center();
  // A finger on the hub has no direction of its own: it holds the wheel as if at the top.
  if (length(offset) <= steeringWheelCenterDeadZoneRadius) return 0;
  // Zero is at the top and clockwise is positive: an offset of (10, 0) gives 90, and (0, −10)
  // gives 0.
  return degrees(std::atan2(offset.x, -offset.y));
}

void Mavik_UISteeringWheelController::on_pointer_down(const ui::Pointer& pointer) {
  steeringWheelPressed = true;
  steeringWheelTempAngle = angle_of(pointer);
}

void Mavik_UISteeringWheelController::on_drag(const ui::Pointer& pointer) {
  const double finger = angle_of(pointer);
  // Goes the short way round: from 170 to −170 counts as 20 degrees, not −340.
  const double turn = delta_angle(std::exchange(steeringWheelTempAngle, finger), finger);
  if (distance(pointer.local, element().rect().center()) <= steeringWheelCenterDeadZoneRadius) return;
  steeringWheelAngle =
      clamp(steeringWheelAngle + turn, -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
}

void Mavik_UISteeringWheelController::on_step() {
  if (!steeringWheelPressed) steeringWheelAngle = move_towards(steeringWheelAngle, 0, steeringWheelResetPosSpeed);
  steeringWheelTexture->set_local_euler({0, 0, -steeringWheelAngle});
  // In steps of a hundredth: 100 of 270 degrees gives 0.37.
  input = round_to_int(steeringWheelAngle / steeringWheelMaximumsteerAngle * 100) / 100.0;
}

void Mavik_UISteeringWheelController::on_disable() {
  // Forgets the finger too, so that the wheel comes back centred and free.
  steeringWheelPressed = false;
  input = steeringWheelAngle = 0;
}

}  // namespace game
