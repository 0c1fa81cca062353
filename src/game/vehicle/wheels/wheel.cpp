/*
 * Runs one car wheel on top of its physics wheel. A physics step settles the ground under the tyre
 * and the smoothed slip, then sets friction, then the skid effects, and, while the car runs,
 * steering, motor torque and brake torque in that order. Because the brakes come last, friction
 * and steering see the brake torque left by the step before. A frame does no more than lean the
 * wheel and place its visible pivot. The car found in `on_enable` supplies inputs and settings, so
 * that must run before any step.
 */
#include "game/vehicle/wheels/wheel.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle/vehicle_settings.h"

namespace game {
namespace {

/// A braked tyre that slips forward by more than this share begins to lock, and a locked one keeps that share of its
/// sideways grip.
constexpr double kLockFrom = 0.6, kLockedSidewaysGrip = 0.15;

}  // namespace

// The pivot takes the model's place under the same parent and the model becomes its child, so
// `WheelAlign` can overwrite the pivot's pose and the model goes with it.
void Mavik_WheelCollider::Create_pivot(Object& model) {
  wheelModel = model.parent()->add_child("Pivot_" + model.name(), model.local_position());
  model.set_parent(wheelModel.get());
}

void Mavik_WheelCollider::set_rolling(bool rolling) {
  if (auto* stand = object().get<SphereCollider>()) {
    if (!rolling && wheelModel) stand->set_center(object().to_local(wheelModel->position()));
    stand->set_enabled(!rolling);
  }
  wheelCollider->set_enabled(rolling);
  set_enabled(rolling);
}

void Mavik_WheelCollider::on_enable() {
  carController = object().get_in_parents<Car>();
  // A car of mass 1500 gets wheels of mass 75.
  if (vehicle_settings().useFixedWheelColliders) wheelCollider->set_mass(carController->rigid->mass() / 20);
  CheckBehavior();
  // The signal tells of later changes alone, hence the direct call before it. `on_disable` must
  // undo the connection.
  Mavik_SceneManager::OnBehaviorChanged.connect(*this, &Mavik_WheelCollider::CheckBehavior);
}

void Mavik_WheelCollider::on_disable() {
  Mavik_SceneManager::OnBehaviorChanged.disconnect(*this);
  // Zero slip must come before the two calls below: it takes the tyre under the ground's slip
  // threshold, so they stop the squeal and the smoke, which no further step would do.
  totalSlip = 0;
  lastSkidmark = -1;
  Audio();
  Smoke();
}

// Replaces the four points of both curves and leaves them alone when there is no preset. Stiffness
// is not among them; `Frictions` writes it on the next step.
void Mavik_WheelCollider::CheckBehavior() {
  const BehaviorType* preset = vehicle_settings().selectedBehaviorType();
  if (!preset) return;
  wheelCollider->forward_friction = {preset->forwardExtremumSlip, preset->forwardExtremumValue,
                                     preset->forwardAsymptoteSlip, preset->forwardAsymptoteValue};
  wheelCollider->sideways_friction = {preset->sidewaysExtremumSlip, preset->sidewaysExtremumValue,
                                      preset->sidewaysAsymptoteSlip, preset->sidewaysAsymptoteValue};
}

bool Mavik_WheelCollider::is_front() const {
  return carController->FrontLeftWheelCollider == this || carController->FrontRightWheelCollider == this;
}

bool Mavik_WheelCollider::is_rear() const {
  return carController->RearLeftWheelCollider == this || carController->RearRightWheelCollider == this;
}

void Mavik_WheelCollider::on_frame() {
  if (wheelModel) return WheelAlign();
  // Switching itself off after the message keeps the log from filling with it frame after frame.
  log_error("{} wheel of the {} is missing wheel model. This wheel is disabled", object().name(),
            carController->object().name());
  set_enabled(false);
}

void Mavik_WheelCollider::WheelAlign() {
  // The sign flips with the side: a camber of 3 turns a wheel at positive x by 3 and its opposite
  // number by -3, so both lean the same way relative to the car.
  const Quat lean = angle_axis(object().local_position().x > 0 ? camber : -camber, kForward);
  if (lean != object().local_rotation()) object().set_local_rotation(lean);
  wheelModel->set_pose(wheelCollider->world_pose());
}

void Mavik_WheelCollider::on_step() {
  const Car& car = *carController;
  const WheelHit& hit = wheelCollider->hit();
  // An index outside the table counts as asphalt, which keeps later lookups by `groundIndex`
  // within their arrays.
  const int surface = hit.surface >= 0 && hit.surface < kGroundCount ? hit.surface : kAsphalt;
  // Stores the new ground and compares it with the old one; a change breaks the strip of marks, so
  // one strip never spans two grounds.
  if (surface != std::exchange(groundIndex, surface)) lastSkidmark = -1;
  // At 1000 rpm, with a radius of 0.29 and a scale of 1, this gives 100. The gear's torque curve
  // is read at this value.
  wheelRPMToSpeed = rpm() * wheelCollider->radius() / 2.9 * car.object().scale().y;
  // Absolute values keep slips of opposite sign from cancelling. The lerp closes part of the gap
  // per step: a step of 0.02 s would close a tenth.
  totalSlip = lerp(totalSlip, (std::abs(hit.forward_slip) + std::abs(hit.sideways_slip)) / 2, 5 * kStepTime);
  Frictions();
  SkidMarks();
  Audio();
  Smoke();

  if (!car.running()) return;
  if (is_front() || canSteer) ApplySteering();
  if (car.isSleeping) {
    // A sleeping car is held by a brake torque of at least 10, and a stronger one already set is
    // kept.
    wheelCollider->set_motor_torque(0).set_brake_torque(std::max(wheelCollider->brake_torque(), 10.0));
    return;
  }
  ApplyMotorTorque(car.engineTorque * drive_share());
  brake();
}

// Rebuilds stiffness from the ground on each step, so the factors below do not pile up. A locked
// rear tyre under a full handbrake keeps 0.15 * 0.75, about 0.11, of its sideways grip. `Drift`
// comes last and reshapes the curves, not the stiffness.
void Mavik_WheelCollider::Frictions() {
  const double handbrake = is_rear() && carController->handbrakeInput > 0.75 ? 0.75 : 1;
  wheelCollider->forward_friction.stiffness = grip(&GroundMaterialFrictions::forwardStiffness);
  wheelCollider->sideways_friction.stiffness = handbrake * lerp(1, kLockedSidewaysGrip, locked()) *
                                               grip(&GroundMaterialFrictions::sidewaysStiffness) *
                                               tractionHelpedSidewaysStiffness;
  wheelCollider->set_damping_rate(ground().damp);
  const BehaviorType* preset = vehicle_settings().selectedBehaviorType();
  if (!preset) return;
  if (!is_front()) wheelCollider->sideways_friction.stiffness *= preset->rear_grip;
  if (preset->applyExternalWheelFrictions) Drift();
}

double Mavik_WheelCollider::locked() const {
  // The physics keeps the two grips apart, so a tyre that a brake holds still must be told to let go sideways: a locked
  // wheel slides where the car goes and does not steer.
  if (wheelCollider->brake_torque() <= 0) return 0;
  // A forward slip of 0.8 gives (0.8 - 0.6) / 0.4 = 0.5, for which `Frictions` leaves 0.575 of the
  // sideways grip.
  return clamp01((std::abs(wheelCollider->hit().forward_slip) - kLockFrom) / (1 - kLockFrom));
}

double Mavik_WheelCollider::grip(double GroundMaterialFrictions::* stiffness) const {
  const BehaviorType* preset = vehicle_settings().selectedBehaviorType();
  const bool forward = stiffness == &GroundMaterialFrictions::forwardStiffness;
  const double share = !preset ? 1 : forward ? preset->road_forward_grip : preset->road_sideways_grip;
  const double road = ground_materials().frictions[kAsphalt].*stiffness * share;
  // Another ground's stiffness is a factor on the road's: road grip 1.2 and a ground of 0.5 give
  // 0.6. Asphalt returns early in effect, or its own stiffness would count twice.
  return groundIndex == kAsphalt ? road : ground().*stiffness * road;
}

/// The further a tyre slides the less it holds sideways, while the driven rear keeps pushing.
void Mavik_WheelCollider::Drift() {
  const double sideways_speed = dot(carController->rigid->velocity(), object().right());
  // Squares make the direction of the slide irrelevant. Sliding sideways at 2 with no forward slip
  // gives 0.4, so the sideways peak falls to 0.6 and the tail to 0.55. Wheels of neither named
  // pair are treated as rear ones.
  const double slide = std::pow(sideways_speed, 2) / 10 + std::pow(wheelCollider->hit().forward_slip, 2) / 2;
  const bool front = is_front();
  FrictionCurve &forward = wheelCollider->forward_friction, &sideways = wheelCollider->sideways_friction;
  forward.extremum_value = front ? clamp(1 - slide, 0.1, 1) : 1;
  forward.asymptote_value = front ? clamp(0.75 - slide / 2, 0.1, 0.75) : 1.2;
  sideways.extremum_value = clamp(1 - slide, front ? 0.5 : 0.45, 1);
  sideways.asymptote_value = clamp(0.75 - slide / 2, front ? 0.5 : 0.45, 0.75);
}

// The share applies per wheel and is not divided among them: under all-wheel drive each wheel gets
// the full engine torque. `BIASED` reads its setting as the rear's percentage and gives the front
// the rest.
double Mavik_WheelCollider::drive_share() const {
  const Car& car = *carController;
  if (!is_front() && !is_rear()) {
    return car.applyEngineTorqueToExtraRearWheelColliders || car.wheelTypeChoise == WheelType::AWD ? 1 : 0;
  }
  switch (car.wheelTypeChoise) {
    case WheelType::FWD: return is_front() ? 1 : 0;
    case WheelType::RWD: return is_rear() ? 1 : 0;
    case WheelType::BIASED: return (is_rear() ? car.biasedWheelTorque : 100 - car.biasedWheelTorque) / 100;
    case WheelType::AWD: break;
  }
  return 1;
}

void Mavik_WheelCollider::ApplyMotorTorque(double torque) {
  Car& car = *carController;
  if (car.TCS && torque > 0) {
    const double slip = wheelCollider->hit().forward_slip, cut = torque * slip * car.TCSStrength;
    const bool turning = std::abs(rpm()) >= 100;
    car.TCSAct = turning && slip > ground().slip;
    // Above the ground's slip limit the cut is subtracted: torque 1000, slip 0.3 and strength 0.5
    // leave 850. Below it the second clamp lets through negative cuts alone, so a wheel slipping
    // backwards also loses torque.
    if (turning) torque += car.TCSAct ? -clamp(cut, 0, car.engineTorque) : clamp(cut, -car.engineTorque, 0);
  }
  // Torque is zeroed rather than the method left, so that the physics wheel does not go on with
  // its previous torque.
  if (car.speed > car.maxspeed || !car.engineRunning) torque = 0;
  // Multiplying by the direction makes the speed positive for a car rolling back in reverse, as
  // the curve lookup wants; the direction at the end of the product turns the push round again.
  const double gearing = car.gears[car.currentGear].torqueCurve.at(wheelRPMToSpeed * car.direction) * car.finalRatio;
  wheelCollider->set_motor_torque(torque * (1 - car.clutchInput) * car._gasInput() * (1 + car._boostInput()) * gearing *
                                  car.direction);
}

void Mavik_WheelCollider::ApplySteering() {
  const Car& car = *carController;
  // A locked tyre drags along its heading, and turned it would steer a heavy front through its brake alone.
  const double target = car.steerAngle * clamp(car._steerInput(), -1, 1) * steeringMultiplier * (1 - locked());
  const double angle = lerp(steer_angle(), target, car.steeringSensitivity * kStepTime);
  // A lerp alone would creep towards its target without arriving, so the last thousandth is
  // skipped.
  wheelCollider->set_steer_angle(std::abs(angle - target) < 0.001 ? target : angle);
}

void Mavik_WheelCollider::brake() {
  const Car& car = *carController;
  if (car.handbrakeInput > 0.5) {
    if (is_rear()) ApplyBrakeTorque(car.brakeTorque * car.handbrakeInput);
    return;
  }
  // Stability control brakes the wheel whose drag turns the car out of its slide.
  const double side = sign(object().local_position().x), strength = car.brakeTorque * car.ESPStrength;
  if (car.underSteering && is_front()) return ApplyBrakeTorque(strength * std::max(side * car.rearSlip, 0.0));
  if (car.overSteering && is_rear()) return ApplyBrakeTorque(strength * std::max(side * car.frontSlip, 0.0));

  // Wheels outside the front pair get a fifth of the pedal: 3000 in front means 600 behind.
  const double pedal = car.brakeTorque * car._brakeInput() / (is_front() ? 1 : 5);
  const bool coasting = car.gasInput <= 0 && car.brakeInput <= 0;
  ApplyBrakeTorque(coasting ? car.coastingTorque : pedal);
}

// With anti-lock on, a wheel whose slip reaches the threshold gets no brake for this step and is
// judged afresh on the next. Clamping the torque to 1 lets slip decide for any torque of 1 or
// more. A handbrake above 0.1 bypasses this, so it can lock the rear. The flag is or-ed in so that
// one wheel does not erase another's.
void Mavik_WheelCollider::ApplyBrakeTorque(double brake) {
  Car& car = *carController;
  if (car.ABS && car.handbrakeInput <= 0.1) {
    const bool locking = std::abs(wheelCollider->hit().forward_slip) * clamp01(brake) >= car.ABSThreshold;
    car.ABSAct |= locking;
    if (locking) brake = 0;
  }
  wheelCollider->set_brake_torque(brake);
}

}  // namespace game
