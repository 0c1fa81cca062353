#include "game/vehicle_features/buttons/car_panels.h"

#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

namespace game {

void CarButtonPanel::on_enable() {
  _car = nullptr;
  call_after("Set_maincar", 0.5, &CarButtonPanel::take_car);
}

void CarButtonPanel::take_car() {
  _car = car_in_hand();
  for (const Offer& offer : offers) set_active(offer.button, _car && offer.suits(*_car));
}

void CarButtonPanel::press(std::string_view action, std::string_view value) {
  // A press that comes before the panel has looked for its car looks at once rather than go unheard.
  if (!_car) take_car();
  if (_car) _car->act(action, value);
}

void Ui_CarTafice_Maniger::take_car() {
  CarButtonPanel::take_car();
  if (!_car) return;
  set_active(Btn_Rocket, _car->CarTrafice_missle_Option_Active);
}

void Ui_CarTafice_Maniger::on_disable() {
  cancel_calls();
  for (const Ref<Object>& weapon : {Btn_Rocket, Ui_Moshak}) set_active(weapon, false);
}

}  // namespace game
