#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"

namespace game {

class Mavik_CarControllerV3;

/// The templates of the wheels that a customising panel offers.
struct Mavik_ChangableWheels {
  static inline std::vector<std::string> wheels;
};

/// Changes to a given car. Without one, each logs an error and does nothing.
namespace Mavik_Customization {

/// On, the driver gives up the car and its screen shows the customising menu instead of the controls.
void SetCustomizationMode(Mavik_CarControllerV3* car, bool state);
/// Every wheel looks like that template from now on.
void ChangeWheels(Mavik_CarControllerV3* car, std::string_view wheel);
/// Where the springs rest: 0 stretched, 1 pressed in.
void SetFrontSuspensionsTargetPos(Mavik_CarControllerV3* car, double target);
void SetRearSuspensionsTargetPos(Mavik_CarControllerV3* car, double target);
void SetAllSuspensionsTargetPos(Mavik_CarControllerV3* car, double target);
/// Its dents smooth out over the next few seconds.
void Repair(Mavik_CarControllerV3* car);
/// Stores its springs and dampers under its object's name.
void SaveStats(const Mavik_CarControllerV3* car);

}  // namespace Mavik_Customization
}  // namespace game
