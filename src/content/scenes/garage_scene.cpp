/*
 * Registers the garage scene and builds it: first the parts that any screen needs, then the room,
 * the car and the menus round it.
 */
#include "content/accessories/accessories.h"
#include "content/garage/menu/garage_menu.h"
#include "content/garage/menu/start_menu.h"
#include "content/garage/panels/look_panels.h"
#include "content/garage/room/room.h"
#include "content/scenes/scenes.h"
#include "content/screens/links/link_screens.h"
#include "content/screens/photo/photo_screens.h"
#include "content/screens/ride/ride_screens.h"
#include "content/screens/settings/settings_screens.h"
#include "content/screens/shell/shell.h"
#include "content/vehicles/cars.h"
#include "engine/scene/scenes.h"
#include "game/foundation/tools.h"

namespace content {
namespace {

void build_garage() {
  add_scene_switch();
  add_tap_sound();
  add_quit_panel();
  add_garage_room();
  add_fitting_sound();
  // The menu and the reset button both take this car, so it has to be made before them.
  Object& car = add_main_car({});
  add_garage_menu(car);
  add_reset_button(car);
  // Start buttons are made in the argument list and passed straight to the function that gives
  // them their screens. A new button needs its own `StartButton` value and a taker here.
  add_ride_menus(add_start_button(StartButton::kPlay), add_start_button(StartButton::kMissions));
  add_garage_settings(add_start_button(StartButton::kSettings));
  add_link_dialogs(add_start_button(StartButton::kShare), add_start_button(StartButton::kHelp));
  add_photo_dialog(add_start_button(StartButton::kPhoto));
}

}  // namespace

void register_garage_scene() {
  SceneDefinition scene{.name = kSceneNames[kGarageScene], .build = build_garage};
  register_scene(kGarageScene, std::move(scene));
}

}  // namespace content
