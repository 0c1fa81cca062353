/*
 * Keeps a list of car colliders inside the trigger and each frame fills the tank of the car owning
 * the newest. A car with several colliders has several entries, so it counts as inside until the
 * last one goes.
 */
#include "game/vehicle/fuel_station.h"

#include "engine/physics/collider.h"
#include "game/vehicle/car.h"

namespace game {

void Mavik_FuelStation::on_trigger_enter(Collider& other) {
  if (other.object().get_in_parents<Car>()) inside_.emplace_back(other);
}

void Mavik_FuelStation::on_trigger_exit(Collider& other) { std::erase(inside_, &other); }

void Mavik_FuelStation::on_frame() {
  // Colliders that were destroyed or stopped running are dropped here, without waiting for an
  // exit.
  std::erase_if(inside_, [](const Ref<Collider>& each) { return !each || !each->running(); });
  Car* targetVehicle = inside_.empty() ? nullptr : inside_.back()->object().get_in_parents<Car>();
  if (!targetVehicle) return;
  targetVehicle->fuelTank =
      move_towards(targetVehicle->fuelTank, targetVehicle->fuelTankCapacity, refillSpeed * frame_time());
}

}  // namespace game
