/*
 * Keeps track of the scene's cars and of the one the player drives. Spawn and destroy signals
 * maintain the list, registration points the camera at the player's car, and `on_step` compares
 * that car with the previous step's to announce a change and to switch the dashboard. Settings
 * changes are written to the shared settings first and signalled afterwards, so listeners read the
 * new values.
 */
#include "game/vehicle/vehicle_manager.h"

#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"
#include "game/vehicle/dashboard/dashboard.h"
#include "game/vehicle/driverless/recorder.h"
#include "game/vehicle/vehicle_settings.h"

namespace game {

Mavik_SceneManager& Mavik_SceneManager::Instance() {
  auto* found = find<Mavik_SceneManager>();
  return found ? *found : create_object("_MavikSceneManager").add<Mavik_SceneManager>();
}

Car* Mavik_SceneManager::player_vehicle() {
  // Searches directly instead of calling `Instance()`, which would create a manager as a side
  // effect of asking.
  const auto* manager = find<Mavik_SceneManager>();
  return manager ? manager->activePlayerVehicle.get() : nullptr;
}

void Mavik_SceneManager::SetBehavior(int behaviorIndex) {
  Mavik_Settings& settings = vehicle_settings();
  if (behaviorIndex < 0 || behaviorIndex >= std::ssize(settings.behaviorTypes)) return;
  // Without this flag `selectedBehaviorType()` returns null and the chosen index would have no
  // effect.
  settings.overrideBehavior = true;
  settings.behaviorSelectedIndex = behaviorIndex;
  OnBehaviorChanged();
}

void Mavik_SceneManager::SetController(ControllerType type) {
  vehicle_settings().controllerType = type;
  OnMainControllerChanged();
}

void Mavik_SceneManager::ChangeCamera() {
  if (const Ref<Mavik_Camera> camera = Instance().activePlayerCamera) camera->ChangeCamera();
}

void Mavik_SceneManager::on_create() {
  // A camera that is already set is kept, while the dashboard is always looked up. Both searches
  // include inactive objects, so a hidden dashboard is found too.
  if (!activePlayerCamera) activePlayerCamera = find<Mavik_Camera>(Inactive::kInclude);
  activePlayerCanvas = find<Mavik_UIDashboardDisplay>(Inactive::kInclude);
  recorder = object().get_or_add<Mavik_Recorder>();
  Car::OnMavikPlayerSpawned.connect(*this, [this](Car& car) {
    add_vehicle(car);
    // With the flag on, each newly spawned car takes over as the player's, not just the first.
    if (registerFirstVehicleAsPlayer) RegisterPlayer(car);
  });
  Car::OnMavikPlayerDestroyed.connect(*this, [this](Car& car) { std::erase(allVehicles, Ref<Car>(car)); });
}

void Mavik_SceneManager::add_vehicle(Car& car) {
  // Guards against listing a car twice if it is announced again.
  if (std::ranges::find(allVehicles, Ref<Car>(car)) == allVehicles.end()) allVehicles.emplace_back(car);
}

void Mavik_SceneManager::RegisterPlayer(Car& car) {
  activePlayerVehicle = car;
  if (activePlayerCamera) activePlayerCamera->SetTarget(car);
}

void Mavik_SceneManager::RegisterPlayer(Car& car, bool isControllable) {
  RegisterPlayer(car);
  car.canControl = isControllable;
}

void Mavik_SceneManager::RegisterPlayer(Car& car, bool isControllable, bool engineState) {
  RegisterPlayer(car, isControllable);
  car.SetEngine(engineState);
}

void Mavik_SceneManager::DeRegisterPlayer() {
  // Control has to be taken away before the reference is cleared, as the car can no longer be
  // reached through it afterwards.
  if (activePlayerVehicle) activePlayerVehicle->canControl = false;
  activePlayerVehicle = nullptr;
  if (activePlayerCamera) activePlayerCamera->RemoveTarget();
}

void Mavik_SceneManager::on_step() {
  // Comparing once a step also catches direct writes to the public field. Several changes within
  // one step give one signal, and losing the car gives none.
  if (activePlayerVehicle && activePlayerVehicle != lastActivePlayerVehicle) OnVehicleChanged();
  lastActivePlayerVehicle = activePlayerVehicle;
  if (disableUIWhenNoPlayerVehicle && activePlayerCanvas) CheckCanvas();
}

void Mavik_SceneManager::CheckCanvas() {
  if (ForecDisableCheckCanvas) return;
  DisplayType& shown = activePlayerCanvas->displayType;
  // A missing or stopped car turns the display off even in `Customization`; that mode is preserved
  // only while the car runs.
  if (!activePlayerVehicle || !activePlayerVehicle->running()) {
    shown = DisplayType::Off;
  } else if (shown != DisplayType::Customization) {
    shown = DisplayType::Full;
  }
}

void Mavik_SceneManager::Dance_Ertefah_Car_Click(Object& button) {
  struct Press {
    std::string_view name;
    Color next_color;
  };
  static constexpr Press kPresses[] = {
      {"1_click", {0, 1, 0}}, {"2_click", {0, 0, 1}}, {"3_click", {1, 0, 0}}, {"4_click", kWhite}};

  if (SaveRuntTime::MultiPlayer_Is) return Tools_projects::Show_ToastMessage("این آپشن در بخش چند نفره کار نمی کند.");
  Car* car = car_in_hand();
  // Only the city insists on an enabled car. Elsewhere the button still steps through its states
  // with no car, and just the dance is skipped.
  if (Tools_projects::IS_City_SCENE() && (!car || !car->enabled())) {
    return Tools_projects::Show_ToastMessage("صبر کنید ماشین روشن شود.");
  }
  // A button named "2_click" gives press 1 and next 2: it becomes "3_click", its icon turns blue
  // and dance 2 starts. "4_click" wraps round to 0. An unknown name yields index 4, which the
  // remainder turns into 0, the same as "1_click".
  const int press = (std::ranges::find(kPresses, button.name(), &Press::name) - kPresses) % 4, next = (press + 1) % 4;
  button.set_name(kPresses[next].name);
  if (auto* icon = button.get_in_children<ui::Icon>()) icon->color = kPresses[press].next_color;
  if (car) car->Start_Dance_Ertefah(next);
}

Car* driven_car() {
  const Mavik_Camera* camera = Tools_projects::_Get_MavikCamera();
  return camera ? camera->playerCar.get() : nullptr;
}

Car* car_in_hand() { return Tools_projects::IS_City_SCENE() ? driven_car() : find<Car>(); }

}  // namespace game
