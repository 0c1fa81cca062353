/*
 * Moves visible running gear to match the physics. The chassis leans with the body's spin, while
 * suspension arms and calipers read the position of the wheel model, so they depend on the wheel
 * having been placed.
 */
#include "game/vehicle/wheels/running_gear.h"

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "game/vehicle/car.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

void Mavik_Chassis::on_create() { carController = object().get_in_parents<Car>(); }

void Mavik_Chassis::on_frame() {
  constexpr double kMostLean = 5, kLevel = 0.001;  // degrees
  const Car& car = *carController;
  // Spin is taken in the car's own axes, so the lean does not depend on its heading. Without a
  // rigid body it is zero and the lean eases back to level.
  const Vec3 spin = car.rigid ? car.object().direction_to_local(car.rigid->angular_velocity()) : Vec3();
  const double ease = 5 * frame_time();
  verticalLean = clamp(lerp(verticalLean, spin.x * car.chassisVerticalLean, ease), -kMostLean, kMostLean);
  horizontalLean = clamp(lerp(horizontalLean, spin.y * car.chassisHorizontalLean, ease), -kMostLean, kMostLean);
  if (std::abs(verticalLean) > kLevel || std::abs(horizontalLean) > kLevel) {
    object().set_local_euler({verticalLean, 0, horizontalLean});
  }
}

void Mavik_SuspensionArm::on_start() {
  rest_ = {object().local_position(), object().local_rotation()};
  // The wheel's height at start becomes zero travel, matching the arm's rest pose.
  totalSuspensionDistance = GetSuspensionDistance();
}

double Mavik_SuspensionArm::GetSuspensionDistance() const {
  return wheelcollider->object().to_local(wheelcollider->wheelModel->position()).y;
}

void Mavik_SuspensionArm::on_frame() {
  const double travel = GetSuspensionDistance() - totalSuspensionDistance;
  if (suspensionType == SuspensionType::Position) {
    object().set_local_position(rest_.position + rest_.rotation * axis * travel);
  } else {
    // At the defaults, 0.1 units of travel gives 0.1 * 150 - 30 = -15 degrees from rest; zero
    // travel gives -30.
    object().set_local_rotation(rest_.rotation * angle_axis(travel * angleFactor - offsetAngle, axis));
  }
}

void Mavik_Caliper::on_start() {
  if (wheelCollider) return;
  log_error("WheelCollider is not selected for this caliper named {}", object().name());
  // Disabled because `on_frame` dereferences the wheel without a check.
  set_enabled(false);
}

void Mavik_Caliper::on_frame() {
  if (!wheelCollider->running()) return;
  object().set_pose({wheelCollider->wheelModel->position(),
                     wheelCollider->object().rotation() * angle_axis(wheelCollider->steer_angle(), kUp)});
}

}  // namespace game
