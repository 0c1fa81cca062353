/*
 * Steadies the car's body in each physics step by adding forces, correcting its spin and velocity,
 * and trimming front grip. on_step calls AntiRollBars and DriftVariables first and apply_assists
 * last, after Engine has refreshed the speed they use. ResetCar stands apart: it runs per frame
 * and sets an overturned car back on its wheels.
 */
#include "engine/physics/rigidbody.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_settings.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

/// Pushes the body up over the wheel that is pressed in further, and pulls it down over the other.
void anti_roll_bar(Rigidbody& body, const Mavik_WheelCollider& one, const Mavik_WheelCollider& other, double strength) {
  // With travels of 0.3 and 0.1 and a strength of 5000, force is 1000: the body is pulled down by
  // 1000 at one and pushed up by 1000 at other. A wheel in the air passes on no force.
  const double force = (one.travel() - other.travel()) * strength;
  if (one.grounded()) body.add_force_at(one.object().up() * -force, one.object().position());
  if (other.grounded()) body.add_force_at(other.object().up() * force, other.object().position());
}

}  // namespace

void Car::apply_assists() {
  if (steeringHelper) SteerHelper();
  if (tractionHelper) TractionHelper();
  if (angularDragHelper) rigid->set_angular_drag(lerp(0, 10, speed * angularDragHelperStrength / 1000));
  ESPCheck();

  const BehaviorType* behaviour = vehicle_settings().selectedBehaviorType();
  if (behaviour && behaviour->applyRelativeTorque && RearLeftWheelCollider->grounded()) {
    // Direction is -1 in reverse and 0 in neutral, so the added turn flips or vanishes with it.
    // Full steer and full gas add about 1 rad/s over a second.
    add_yaw_rate(steerInput * _gasInput() * direction * kStepTime);
  }
  rigid->set_center_of_mass(object().to_local(COM->position()));
  rigid->add_force(-object().up() * speed * downForce);
}

double Car::yaw_rate() const { return dot(rigid->angular_velocity(), object().up()); }

void Car::add_yaw_rate(double change) {
  rigid->set_angular_velocity(rigid->angular_velocity() + object().up() * change);
}

void Car::AntiRollBars() {
  anti_roll_bar(*rigid, *FrontLeftWheelCollider, *FrontRightWheelCollider, antiRollFrontHorizontal);
  anti_roll_bar(*rigid, *RearLeftWheelCollider, *RearRightWheelCollider, antiRollRearHorizontal);
  anti_roll_bar(*rigid, *FrontLeftWheelCollider, *RearLeftWheelCollider, antiRollVertical);
  anti_roll_bar(*rigid, *FrontRightWheelCollider, *RearRightWheelCollider, antiRollVertical);
}

void Car::DriftVariables() {
  const double slip = RearRightWheelCollider->sideways_slip();
  driftingNow = std::abs(slip) > 0.25;
  driftAngle = speed > 10 ? slip * 0.75 : 0;
}

/// Turns the body toward where the front wheels point, and the motion toward where the body points.
void Car::SteerHelper() {
  if (!std::ranges::all_of(allWheelColliders, [](const auto& wheel) { return wheel->grounded(); })) return;

  // The clamped speed fades the reading out near standstill and flips it in reverse. Turning 30
  // degrees a second at a forward speed of 5 gives velocityAngle a goal of 10.
  const double turning = degrees(yaw_rate()) * clamp(forward_speed(), -1, 1);
  velocityAngle = lerp(velocityAngle, clamp(turning / 3, -45, 45), 20 * kStepTime);
  const double lag = FrontLeftWheelCollider->steer_angle() - velocityAngle;
  add_yaw_rate(steerHelperAngularVelStrength * lag * clamp(forward_speed(), -10, 10) / 1000);

  const double yaw = object().euler().y, turned = delta_angle(oldRotation, yaw);
  // oldRotation stands still while a wheel is in the air, so the first step after a jump may see a
  // large turn. The limit keeps that from swinging the velocity.
  if (std::abs(turned) < 10) {
    rigid->set_velocity(angle_axis(turned * steerHelperLinearVelStrength / 2, kUp) * rigid->velocity());
  }
  oldRotation = yaw;
}

/// Takes grip from a front wheel that steers into a slide, so that catching one does not snap the car round.
void Car::TractionHelper() {
  const Vec3 heading = normalized(project_on_plane(rigid->velocity(), object().up()));
  // The sine of the angle between the nose and the motion. With a strength of 0.1 and a yaw rate
  // of 2 rad/s, a wheel steered into the slide keeps 0.8 of its stiffness.
  const double slide = -dot(object().up(), cross(object().forward(), heading));
  for (const auto& wheel : {FrontLeftWheelCollider, FrontRightWheelCollider}) {
    wheel->tractionHelpedSidewaysStiffness =
        slide * wheel->steer_angle() < 0 ? 1 - clamp01(tractionHelperStrength * std::abs(yaw_rate())) : 1;
  }
}

void Car::ESPCheck() {
  frontSlip = FrontLeftWheelCollider->sideways_slip() + FrontRightWheelCollider->sideways_slip();
  rearSlip = RearLeftWheelCollider->sideways_slip() + RearRightWheelCollider->sideways_slip();
  underSteering = ESP && std::abs(frontSlip) >= ESPThreshold;
  overSteering = ESP && std::abs(rearSlip) >= ESPThreshold;
  ESPAct = underSteering || overSteering;
}

void Car::ResetCar() {
  const Vec3 angles = object().euler();
  if (speed >= 5 || rigid->kinematic() || !vehicle_settings().autoReset || angles.z <= 60 || angles.z >= 300) return;
  resetTime += frame_time();
  if (resetTime <= 3) return;
  before_righting();
  object().set_pose({object().position() + kUp * 3, euler(0, angles.y, 0)});
  resetTime = 0;
}

}  // namespace game
