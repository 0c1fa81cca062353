/*
 * Applies customising changes straight to the car it is given: to its wheel colliders, its wheel
 * models and the flags that the car itself acts on. The spring setters share one helper, which
 * also wakes the car. Only the spring and damper figures go to the preferences, and nothing here
 * reads them back.
 */
#include "game/vehicle/customization.h"

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"
#include "game/vehicle/dashboard/dashboard.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle/wheels/wheel.h"

namespace game::Mavik_Customization {
namespace {

bool CheckVehicle(const Car* car) {
  if (!car) log_error("Vehicle is missing!");
  return car != nullptr;
}

/// Wakes it.
void OverrideMavik(Car& car) {
  // A body asleep is not simulated, so without this a parked car would not move to its new ride
  // height until something disturbed it.
  car.isSleeping = false;
  car.rigid->wake();
}

void rest_springs(Car& car, const std::vector<Ref<Mavik_WheelCollider>>& wheels, double target) {
  for (const Ref<Mavik_WheelCollider>& wheel : wheels) {
    // A changed copy is set as a whole, so the spring and damper keep their values. A target of
    // 1.4 is stored as 1.
    WheelSettings settings = wheel->wheelCollider->settings();
    settings.target_position = clamp01(target);
    wheel->wheelCollider->set_settings(settings);
  }
  OverrideMavik(car);
}

}  // namespace

void SetCustomizationMode(Car* car, bool state) {
  if (!car) {
    return log_error(
        "Player vehicle is not selected for customization! Use Mavik_Customization.SetCustomizationMode(playerVehicle, "
        "true/false); for enabling / disabling customization mode for player vehicle.");
  }
  // Without control, the on-screen controls stop writing to the car, and the inputs they wrote
  // last stay in it.
  car->canControl = !state;
  const Mavik_SceneManager& scene = Mavik_SceneManager::Instance();
  // The camera goes to this view on leaving the mode as well as on entering it. A scene may lack
  // the camera or the canvas, so each is tested by itself.
  if (scene.activePlayerCamera) scene.activePlayerCamera->ChangeCamera(static_cast<int>(CameraMode::TPS));
  if (scene.activePlayerCanvas)
    scene.activePlayerCanvas->SetDisplayType(state ? DisplayType::Customization : DisplayType::Full);
}

void ChangeWheels(Car* car, std::string_view wheel) {
  if (!CheckVehicle(car)) return;
  for (const Ref<Mavik_WheelCollider>& each : car->allWheelColliders) {
    Object& model = *each->wheelModel;
    // Comes before the new wheel is made, which would otherwise be hidden along with the old ones.
    // They are only switched off and stay under the model.
    for (MeshRenderer* old : model.all_in_children<MeshRenderer>(Inactive::kInclude)) old->set_enabled(false);
    instantiate(wheel, model);
  }
}

void SetFrontSuspensionsTargetPos(Car* car, double target) {
  if (CheckVehicle(car)) rest_springs(*car, {car->FrontLeftWheelCollider, car->FrontRightWheelCollider}, target);
}

void SetRearSuspensionsTargetPos(Car* car, double target) {
  if (CheckVehicle(car)) rest_springs(*car, {car->RearLeftWheelCollider, car->RearRightWheelCollider}, target);
}

void SetAllSuspensionsTargetPos(Car* car, double target) {
  if (CheckVehicle(car)) rest_springs(*car, car->allWheelColliders, target);
}

void Repair(Car* car) {
  // Only raises a flag, so nothing has been mended yet when this returns.
  if (CheckVehicle(car)) car->repairNow = true;
}

void SaveStats(const Car* car) {
  if (!CheckVehicle(car)) return;
  const std::string& name = car->object().name();
  // The left wheel stands for its axle. The rest position is not stored.
  const WheelSettings &front = car->FrontLeftWheelCollider->wheelCollider->settings(),
                      &rear = car->RearLeftWheelCollider->wheelCollider->settings();
  // A car named "Sedan" writes "Sedan_FrontSuspensionsSpring", so cars whose objects share a name
  // overwrite each other's figures.
  prefs::set_float(name + "_FrontSuspensionsSpring", front.spring);
  prefs::set_float(name + "_RearSuspensionsSpring", rear.spring);
  prefs::set_float(name + "_FrontSuspensionsDamper", front.damper);
  prefs::set_float(name + "_RearSuspensionsDamper", rear.damper);
}

}  // namespace game::Mavik_Customization
