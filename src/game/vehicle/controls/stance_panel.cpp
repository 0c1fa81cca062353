#include "game/vehicle/controls/stance_panel.h"

#include "engine/ui/controls/slider.h"
#include "game/foundation/tools.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

void Set_Camber_And_Ertefah_Ui(double camber_front, double camber_rear, double height_front, double height_rear) {
  if (Car* car = car_in_hand()) {
    car->Set_Camber_And_Ertefah(camber_front, camber_rear, height_front, height_rear, true,
                                Tools_projects::IS_City_SCENE());
  }
}

}  // namespace

void Mavik_CustomizerExample::RepairCar() {
  if (Car* car = Mavik_SceneManager::player_vehicle()) car->repairNow = true;
}

void Mavik_CustomizerExample::on_create() {
  constexpr double kKeep = Car::kKeep;
  frontCamber->changed.connect([](double angle) { Set_Camber_And_Ertefah_Ui(angle, kKeep, kKeep, kKeep); });
  rearCamber->changed.connect([](double angle) { Set_Camber_And_Ertefah_Ui(kKeep, angle, kKeep, kKeep); });
  frontSuspensionDistances->changed.connect([](double to) { Set_Camber_And_Ertefah_Ui(kKeep, kKeep, to, kKeep); });
  rearSuspensionDistances->changed.connect([](double to) { Set_Camber_And_Ertefah_Ui(kKeep, kKeep, kKeep, to); });
}

void Mavik_CustomizerExample::load_ui_value_Camber_ertefah() {
  const Car* car = car_in_hand();
  if (!car) return;
  const Mavik_WheelCollider &front = *car->FrontLeftWheelCollider, &rear = *car->RearRightWheelCollider;
  frontCamber->set_value_silently(front.camber);
  rearCamber->set_value_silently(rear.camber);
  frontSuspensionDistances->set_value_silently(front.wheelCollider->suspension_distance());
  rearSuspensionDistances->set_value_silently(rear.wheelCollider->suspension_distance());
}

}  // namespace game
