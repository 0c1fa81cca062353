/*
 * Carries the values of the customising panel's sliders and buttons to a car. Camber and ride
 * height go to the car in hand, and everything else to the player's vehicle. The slider handlers
 * are connected once, on creation; each time the panel is enabled, the car's values are read back
 * into the sliders silently, so that showing them does not write them to the car again.
 */
#include "game/vehicle/controls/stance_panel.h"

#include "engine/ui/controls/slider.h"
#include "game/foundation/tools.h"
#include "game/vehicle/car.h"
#include "game/vehicle/customization.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

// A slider passes its own value and `kKeep` for the other three, so one call serves all four
// sliders. Without a car in hand, a moved slider does nothing.
void Set_Camber_And_Ertefah_Ui(double camber_front, double camber_rear, double height_front, double height_rear) {
  if (Car* car = car_in_hand()) {
    car->Set_Camber_And_Ertefah(camber_front, camber_rear, height_front, height_rear, true,
                                Tools_projects::IS_City_SCENE());
  }
}

}  // namespace

void Mavik_CustomizerExample::OpenMenu(Object& menu) {
  // Has to be read before the menus close, since that hides this one too: read afterwards, it
  // would be false for an open menu, and a second press would open it again instead of closing it.
  const bool was_shown = menu.active_self();
  CloseAllMenus();
  menu.set_active(!was_shown);
}

void Mavik_CustomizerExample::CloseAllMenus() {
  // A menu that is not in this list stays open when another one opens.
  for (const Ref<Object>& menu : {wheelsMenu, configurationMenu, steeringAssistancesMenu, colorsMenu})
    set_active(menu, false);
}

void Mavik_CustomizerExample::SetCustomizationMode(bool state) {
  // Tested here, so that a missing car passes quietly instead of logging an error.
  if (Car* car = Mavik_SceneManager::player_vehicle()) Mavik_Customization::SetCustomizationMode(car, state);
}

void Mavik_CustomizerExample::ChangeWheelsBySlider(double number) {
  const std::vector<std::string>& wheels = Mavik_ChangableWheels::wheels;
  // The fraction is cut off below, so with four wheels 2.9 picks the one at index 2, while −0.5
  // and 4 are ignored. An empty list ignores every number.
  if (number < 0 || number >= std::ssize(wheels)) return;
  Mavik_Customization::ChangeWheels(Mavik_SceneManager::player_vehicle(), wheels[static_cast<std::size_t>(number)]);
}

void Mavik_CustomizerExample::SetFrontSuspensionTargetsBySlider(double target) {
  Mavik_Customization::SetFrontSuspensionsTargetPos(Mavik_SceneManager::player_vehicle(), target);
}

void Mavik_CustomizerExample::SetRearSuspensionTargetsBySlider(double target) {
  Mavik_Customization::SetRearSuspensionsTargetPos(Mavik_SceneManager::player_vehicle(), target);
}

void Mavik_CustomizerExample::SetAllSuspensionTargetsByButton(double strength) {
  Mavik_Customization::SetAllSuspensionsTargetPos(Mavik_SceneManager::player_vehicle(), strength);
}

void Mavik_CustomizerExample::RepairCar() {
  if (Car* car = Mavik_SceneManager::player_vehicle()) Mavik_Customization::Repair(car);
}

void Mavik_CustomizerExample::on_create() {
  // A constant, so the handlers can use it without capturing anything, the panel included.
  constexpr double kKeep = Car::kKeep;
  frontCamber->changed.connect([](double angle) { Set_Camber_And_Ertefah_Ui(angle, kKeep, kKeep, kKeep); });
  rearCamber->changed.connect([](double angle) { Set_Camber_And_Ertefah_Ui(kKeep, angle, kKeep, kKeep); });
  frontSuspensionDistances->changed.connect([](double to) { Set_Camber_And_Ertefah_Ui(kKeep, kKeep, to, kKeep); });
  rearSuspensionDistances->changed.connect([](double to) { Set_Camber_And_Ertefah_Ui(kKeep, kKeep, kKeep, to); });
}

void Mavik_CustomizerExample::load_ui_value_Camber_ertefah() {
  const Car* car = car_in_hand();
  if (!car) return;
  // One wheel speaks for each axle, so a difference between left and right does not show on the
  // sliders.
  const Mavik_WheelCollider &front = *car->FrontLeftWheelCollider, &rear = *car->RearRightWheelCollider;
  frontCamber->set_value_silently(front.camber);
  rearCamber->set_value_silently(rear.camber);
  frontSuspensionDistances->set_value_silently(front.wheelCollider->suspension_distance());
  rearSuspensionDistances->set_value_silently(rear.wheelCollider->suspension_distance());
}

}  // namespace game
