/*
 * Drives a car by writing its inputs on each physics step, before the car's own step. `goal` picks
 * a point to head for, and `on_step` turns its direction into steering and the gap between wanted
 * and actual speed into gas or brake. Brake zones take part by setting the driver's `brakeZone`,
 * which replaces its maximum speed.
 */
#include "game/vehicle/driverless/ai_driver.h"

#include "engine/physics/collider.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

namespace game {
namespace {

constexpr double kFullLockAngle = 30;  ///< degrees off its goal
constexpr double kCornerSpeed = 35;    ///< km/h, at full lock
constexpr double kPedalRange = 10;     ///< km/h off the wanted speed at which a pedal is right down

}  // namespace

void Mavik_AIBrakeZone::on_trigger_stay(Collider& other) {
  if (auto* driver = other.object().get_in_parents<Mavik_AICarController>()) driver->brakeZone = this;
}

void Mavik_AIBrakeZone::on_trigger_exit(Collider& other) {
  auto* driver = other.object().get_in_parents<Mavik_AICarController>();
  // Where zones overlap, another may have taken over already; leaving this one must not clear that
  // one.
  if (driver && driver->brakeZone == this) driver->brakeZone = nullptr;
}

void Mavik_AICarController::on_enable() {
  Car& car = object().require<Car>();
  car.externalController = car.canControl = true;
  car.set_enabled(true);
  car.StartEngine(true);
  Mavik_SceneManager::Instance().add_vehicle(car);
}

void Mavik_AICarController::on_disable() {
  if (object().being_destroyed()) return;
  Car& car = object().require<Car>();
  car.gasInput = car.steerInput = 0;
  car.externalController = false;
}

std::optional<Vec3> Mavik_AICarController::goal() {
  const auto reached = [this](Vec3 point) { return length(flat(point - object().position())) < waypoint_reach; };
  if (targetChase) return reached(targetChase->position()) ? std::nullopt : std::optional(targetChase->position());
  if (waypoints.empty()) return {};
  // The counter only grows and is wrapped on use: with 3 waypoints, 3 means the first again. An
  // empty list must have returned before this, as the remainder would divide by zero.
  if (reached(waypoints[next_waypoint_ % waypoints.size()])) ++next_waypoint_;
  return waypoints[next_waypoint_ % waypoints.size()];
}

void Mavik_AICarController::on_step() {
  Car& car = object().require<Car>();
  const std::optional<Vec3> towards = goal();
  car.steerInput = towards ? clamp(yaw_of(object().to_local(*towards)) / kFullLockAngle, -1, 1) : 0;
  const double limit = brakeZone ? brakeZone->targetSpeed : maximumSpeed;
  // Steering pulls the speed down towards 35, but never raises a lower limit. With limit 100 and a
  // goal 15 degrees off, steering is 0.5 and wanted is 67.5; at 60 km/h the gas is then 0.75.
  // Without a goal the brake is fully down.
  const double wanted = lerp(limit, std::min(limit, kCornerSpeed), std::abs(car.steerInput));
  const double pedal = towards ? (wanted - car.speed) / kPedalRange : -1;
  car.gasInput = clamp01(pedal);
  car.brakeInput = clamp01(-pedal);
  car.handbrakeInput = 0;
}

}  // namespace game
