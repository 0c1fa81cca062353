/*
 * Registers the city scene and builds it by calling one function for each feature. The player is
 * added before the features that depend on it, because `add_player` returns the mode controller
 * that the screens, missions, games and traffic take.
 */
#include "content/city/aircraft/parked_aircraft.h"
#include "content/city/bikes/parked_bikes.h"
#include "content/city/gated_villa.h"
#include "content/city/hazards/hazards.h"
#include "content/city/media/screens_in_town.h"
#include "content/city/metro/metro.h"
#include "content/city/missions/missions.h"
#include "content/city/player/player_setup.h"
#include "content/city/props/town_props.h"
#include "content/city/traffic/traffic.h"
#include "content/city/weather.h"
#include "content/city/zoo/zoo.h"
#include "content/games/group_games.h"
#include "content/scenes/scenes.h"
#include "content/screens/flight/flight_screens.h"
#include "content/screens/ride/city_hud.h"
#include "content/screens/riding/riding_screen.h"
#include "content/screens/shell/shell.h"
#include "content/sounds/town.h"
#include "content/vehicles/work/work.h"
#include "content/world/world.h"
#include "engine/scene/scenes.h"
#include "game/foundation/tools.h"

namespace content {
namespace {

void build_city() {
  sounds::make_town_loops_ahead();
  add_weather();
  add_world();
  add_gated_villa();
  add_scene_switch();
  add_tap_sound();
  add_quit_panel();
  add_garage_exit_panel();
  // Keep this above each call that takes `modes`. The controller is held by reference, so those
  // features share one player's state and not copies of it.
  ManagePlayercontroler& modes = add_player();
  add_city_hud(modes);
  add_missions(modes);
  add_group_games(modes);
  add_flight_screens(modes);
  add_city_aircraft();
  add_city_media();
  add_riding_screen(modes);
  add_city_bikes();
  add_work_equipment();
  add_traffic(modes);
  add_airliners();
  add_metro();
  add_wildlife();
  add_town_props();
  add_hazards();
  add_roadside_attractions();
}

}  // namespace

void register_city_scene() {
  // `build_city` is handed over as a function, not called here. The name and the number come from
  // the same constant, so keep them matched.
  SceneDefinition scene{.name = kSceneNames[kCityScene], .build = build_city};
  register_scene(kCityScene, std::move(scene));
}

}  // namespace content
