/*
 * Moves the garage's cameras by easing current values towards wanted ones. Input changes only the
 * goals, xDeg, yDeg and desiredDistance, and the ease methods then bring the pose closer each
 * frame. DD turns on the spot and turns distance into field of view, while UU places itself around
 * a target that also glides. Other code steers UU through glide_to, ApplyPan and hold_distance,
 * whose effect shows in its next after_frame.
 */
#include "game/tuning/look_around.h"

#include "engine/device/input.h"

namespace game {
namespace {

constexpr double kScrollPerNotch = 0.1;
constexpr double kOrbitZoomPerNotch = 0.08;  ///< of the distance

}  // namespace

void LookAround::on_enable() {
  currentDistance = desiredDistance = distance;
  // Taken as signed angles, so that a pitch of 350° starts as −10° and fits the pitch limits.
  xDeg = delta_angle(0, object().euler().y);
  yDeg = delta_angle(0, object().euler().x);
}

void LookAround::turn_by(double yaw, double pitch) {
  xDeg += yaw;
  // Only pitch is limited; yaw may run past a full turn, as lerp_angle eases it as an angle.
  yDeg = clamp(yDeg + pitch, yMinLimit, yMaxLimit);
}

void LookAround::ease_rotation() {
  // Angle by angle: between two rotations the horizon would tip on a wide swing.
  const Vec3 angles = object().euler();
  object().set_euler({lerp_angle(angles.x, yDeg, damping()), lerp_angle(angles.y, xDeg, damping()), 0});
}

void LookAround::ease_distance() {
  desiredDistance = clamp(desiredDistance, minDistance, maxDistance);
  currentDistance = lerp(currentDistance, desiredDistance, damping());
}

double LookAround::wheel() const {
  return input::wheel() != 0 && ui::handler_at(input::mouse_position()) == &area->object() ? input::wheel() : 0;
}

void DD::on_enable() {
  LookAround::on_enable();
  // Read once only: on a later enable the lens may still be zoomed, and that narrower view would
  // become the new base.
  if (!widest_view_) widest_view_ = object().require<Camera>().field_of_view;
}

void DD::after_frame() {
  const double zoom = std::abs(desiredDistance) * frame_time() * zoomRate;
  if (input::key_held("Mouse Middle")) desiredDistance -= zoom * input::axis("Mouse Y") * 0.125;
  if (area->held() && !input::touches().empty()) {
    const Vec2 moved = input::touches().front().moved / input::kPixelsPerMouseUnit;
    turn_by(moved.x * xSpeed * 0.02, moved.y * ySpeed * 0.02);
    // Eased only while the area is held, so the turn stops when the finger lifts.
    ease_rotation();
  }
  desiredDistance -= zoom * wheel() * kScrollPerNotch;
  ease_distance();
  // With a distance of 5, an eased distance of 2.5 halves the angle of view.
  object().require<Camera>().field_of_view = *widest_view_ * currentDistance / distance;
}

UU::UU() {
  distance = 9;
  // The minimum lies above the starting distance, so the first clamp lifts the goal to 9.6 and the
  // camera eases out from 9.
  minDistance = 9.6;
  xSpeed = ySpeed = 50;
  zoomRate = 10;
}

void UU::glide_to(Vec3 target, double yaw, double pitch, double from_distance) {
  desired_target_ = target;
  // Passing the difference makes the goal the given angles, with pitch still clamped by turn_by.
  turn_by(yaw - xDeg, pitch - yDeg);
  desiredDistance = from_distance;
}

void UU::hold_distance(double wanted, double rate_out, double rate_in) {
  held_distance_ = lerp(currentDistance, wanted, (wanted > currentDistance ? rate_out : rate_in) * frame_time());
}

void UU::on_enable() {
  LookAround::on_enable();
  // The target is put straight ahead at the starting distance, so enabling does not make the
  // camera jump.
  target_ = desired_target_ = object().position() + object().forward() * distance;
  shift_ = 0;
}

void UU::after_frame() {
  if (area->held()) read_touches();
  desiredDistance *= 1 - wheel() * kOrbitZoomPerNotch;
  ease_rotation();
  ease_distance();
  // The exchange empties the hold, so a caller must renew it each frame. Setting both distances
  // discards this frame's zoom and leaves no old goal to spring back to afterwards.
  if (held_distance_) currentDistance = desiredDistance = *std::exchange(held_distance_, std::nullopt);
  target_ = lerp(target_, desired_target_, damping());
  shift_ = lerp(shift_, side_shift, damping());
  // Uses the rotation eased above. A shift of 0.2 at distance 10 puts the camera 2 to the right
  // and 10 behind the target.
  const Vec3 place = target_ + (object().right() * shift_ - object().forward()) * currentDistance;
  object().set_position(limits.empty() ? place : glm::clamp(place, limits.min, limits.max));
}

void UU::read_touches() {
  const std::vector<input::Touch>& touches = input::touches();
  if (touches.size() == 1) turn_by(touches[0].moved.x * xSpeed * 0.002, touches[0].moved.y * ySpeed * 0.002);
  if (touches.size() != 2) return;
  const Vec2 apart = touches[0].position - touches[1].position;
  // Taking each finger's movement back gives the former gap. Fingers 80 pixels apart that are now
  // 100 apart give −20, which brings the camera closer.
  const double closed = length(apart - touches[0].moved + touches[1].moved) - length(apart);  // pixels
  desiredDistance += closed * frame_time() * zoomRate * 0.0025 * std::abs(desiredDistance);
}

}  // namespace game
