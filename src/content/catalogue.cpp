/*
 * Gathers the registration of the game's content in one function, which calls the register
 * functions of the separate areas one after another. It passes them nothing and uses no result, so
 * whatever they set up is kept elsewhere. A new area with its own register function needs a call
 * here, or in a function called from here, to be included.
 */
#include "content/catalogue.h"

#include "content/accessories/accessories.h"
#include "content/city/aircraft/parked_aircraft.h"
#include "content/city/bikes/parked_bikes.h"
#include "content/city/dialled/dialled.h"
#include "content/city/hazards/hazards.h"
#include "content/city/missions/missions.h"
#include "content/city/player/player_setup.h"
#include "content/city/props/town_props.h"
#include "content/city/traffic/traffic.h"
#include "content/city/zoo/zoo.h"
#include "content/games/group_games.h"
#include "content/garage/panels/equipment_panels.h"
#include "content/garage/panels/look_panels.h"
#include "content/garage/panels/selector_panels.h"
#include "content/media/samples.h"
#include "content/scenes/scenes.h"
#include "content/screens/lobby/lobby_screens.h"
#include "content/screens/phone/media_apps.h"
#include "content/screens/phone/phone.h"
#include "content/screens/photo/camera_roll.h"
#include "content/screens/photo/photo_screens.h"
#include "content/screens/settings/debug_screens.h"
#include "content/screens/shell/shell.h"
#include "content/vehicles/cars.h"
#include "content/vehicles/looks/looks.h"
#include "content/vehicles/weapons/guns.h"
#include "content/vehicles/work/work.h"

namespace content {

// Explicit calls run in the order written, which static initialisers spread over several source
// files would not guarantee. An exception leaving one of them would skip all the calls after it.
void register_content() {
  register_accessories();
  register_looks();
  register_look_panels();
  register_start_scene();
  register_garage_scene();
  register_city_scene();
  register_photo_scene();
  register_room_scene();
  register_message_boxes();
  register_loading_screen();
  register_work_equipment();
  register_city_aircraft();
  register_city_bikes();
  register_traffic();
  register_animals();
  register_hazards();
  register_town_props();
  register_pickers();
  register_player();
  register_missions();
  register_group();
  register_group_games();
  register_phone();
  register_dialled_things();
  register_sample_content();
  register_stereo_panel();
  register_share_card();
  register_wheel_angle_panel();
  register_frame_rate_panel();
  register_cars();
  register_equipment_panels();
  register_selector_panels();
}

}  // namespace content
