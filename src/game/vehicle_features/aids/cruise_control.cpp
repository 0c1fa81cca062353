/*
 * Holds a car's speed by pressing its gas pedal lightly. The button stores the rounded speed, and
 * the frame update then decides once a second whether gas is needed, until a pedal, a low speed or
 * a lost car clears it.
 */
#include "game/vehicle_features/aids/cruise_control.h"

#include "engine/ui/graphics.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

namespace game {
namespace {

constexpr int kSlowestCruise = 10;  ///< km/h

}  // namespace

void Crose_Controler::Start_Cruse() {
  _mavik = driven_car();
  if (!_mavik || round_to_int(_mavik->speed) < kSlowestCruise) return;
  Speed_Set = round_to_int(_mavik->speed);
  Statuse_btnC(true);
}

void Crose_Controler::Stop_Cruse() {
  Speed_Set.reset();
  Statuse_btnC(false);
}

void Crose_Controler::Statuse_btnC(bool on) {
  if (auto* icon = object().get_in_children<ui::Icon>(Inactive::kInclude)) icon->color = on ? rgb(0x3ddc6a) : kWhite;
}

void Crose_Controler::on_frame() {
  if (!Speed_Set) return;
  if (!_mavik) return Stop_Cruse();
  Car& car = *_mavik;
  if (std::max({car.gasInput, car.brakeInput, car.handbrakeInput}) >= 0.5 || car.speed < kSlowestCruise) {
    return Stop_Cruse();
  }
  checkTimer += frame_time();
  if (checkTimer >= 1) {
    checkTimer = 0;
    Is_Gas = car.speed < *Speed_Set;
  }
  // A whole second of gas would carry a strong car far past its speed.
  Is_Gas &= car.speed < *Speed_Set + 2;
  // Stays under the 0.5 that counts as the driver's pedal above, or cruise control would end
  // itself.
  if (Is_Gas) car.gasInput = 0.2;
}

}  // namespace game
