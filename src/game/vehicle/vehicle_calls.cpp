/*
 * Forwards plain function calls to the scene manager, its recorder and the shared settings.
 * Reaching the recorder goes through `Instance()`, so a record or replay call creates the manager
 * if the scene has none.
 */
#include "game/vehicle/vehicle_calls.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

namespace game::Mavik {
namespace {

Mavik_Recorder& recorder() { return *Mavik_SceneManager::Instance().recorder; }

}  // namespace

Car& SpawnMavik(std::string_view car_template, const Pose& pose, bool registerAsPlayerVehicle, bool isControllable,
                bool isEngineRunning) {
  Car& car = instantiate(car_template, pose).set_active(true).require<Car>();
  car.canControl = isControllable;
  // This overload leaves `canControl` alone, so the value set above survives registration.
  if (registerAsPlayerVehicle) Mavik_SceneManager::Instance().RegisterPlayer(car);
  isEngineRunning ? car.StartEngine(true) : car.KillEngine();
  return car;
}

void SetMobileController(MobileController mode) {
  constexpr const char* kNames[] = {"TouchScreen", "Gyro", "SteeringWheel", "Joystick"};
  vehicle_settings().mobileController = mode;
  // The names are indexed by enum value, so their order must match `MobileController`.
  log_info("Mobile Controller has been changed to {}", kNames[static_cast<int>(mode)]);
}

void StartStopRecord() { recorder().Record(); }

void StartStopReplay(std::shared_ptr<const Recorded> recorded) { recorder().Play(std::move(recorded)); }

void StartStopReplay(int index) {
  const Mavik_Records& records = recorder().records;
  // With three drives, 0 to 2 play; -1 and 3 do nothing.
  if (index >= 0 && index < std::ssize(records)) StartStopReplay(records[index]);
}

void StopRecordReplay() { recorder().Stop(); }

}  // namespace game::Mavik
