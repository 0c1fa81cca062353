#pragma once

#include <string_view>

#include "game/vehicle/driverless/recorder.h"
#include "game/vehicle/vehicle_settings.h"

/// What the scene's vehicle manager offers, as plain functions.
namespace game::Mavik {

Mavik_CarControllerV3& SpawnMavik(std::string_view car_template, const Pose& pose, bool registerAsPlayerVehicle,
                                  bool isControllable, bool isEngineRunning);
void SetMobileController(MobileController mode);

void StartStopRecord();
/// The latest drive, or that one.
void StartStopReplay(std::shared_ptr<const Recorded> recorded = nullptr);
/// A number that names no drive is ignored.
void StartStopReplay(int index);
void StopRecordReplay();

}  // namespace game::Mavik
