#include "content/city/weather.h"
#include "content/city/player/player_setup.h"
#include "content/scenes/scenes.h"
#include "content/screens/driving/driving_rig.h"
#include "content/screens/ride/city_hud.h"
#include "content/screens/shell/shell.h"
#include "content/vehicles/cars.h"
#include "engine/scene/scenes.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"

namespace content {
namespace {

void add_test_drive() {
  const DrivingRig rig = add_driving_rig();
  rig.camera.set_active(true);
  rig.main_car_screen.set_active(true);
  Car& car = add_main_car({{-1683, 59.2, 40}}).require<Car>();
  car.call_after("Board", 1, [&car] { car.set_enabled(true); });
}

void build_city() {
  add_weather();
  add_scene_switch();
  add_quit_panel();
  add_garage_exit_panel();
  ManagePlayercontroler& modes = add_player();
  add_city_hud(modes);
  add_bare_ground({-1695, 59.2, 23});
  add_test_drive();
}

}  // namespace

void register_city_scene() {
  SceneDefinition scene{.name = kSceneNames[kCityScene], .build = build_city};
  register_scene(kCityScene, std::move(scene));
}

}  // namespace content
