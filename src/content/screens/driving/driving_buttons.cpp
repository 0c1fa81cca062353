/*
 * Decides which buttons a driving screen gets and in what order. Each call adds to the lists kept
 * for the trays, and those lists are laid out only after `add_driving_buttons` returns, so the
 * order of calls is the order of buttons within a tray. Some features look for the pedals, the
 * dials or the layer of trays, which must be on the screen by then.
 */
#include "content/kit/screen/keys.h"
#include "content/screens/driving/display_box.h"
#include "content/screens/driving/driving_screen.h"
#include "content/screens/driving/equipment_buttons.h"
#include "content/screens/driving/look_buttons.h"
#include "content/screens/driving/option_panel.h"
#include "content/screens/driving/switches.h"
#include "content/screens/driving/work_buttons.h"
#include "content/vehicles/aircraft/flying_cars.h"
#include "game/foundation/tools.h"
#include "game/phone_media/stereo.h"
#include "game/player/mode_controller.h"

namespace content {
namespace {

void add_leaving_button(DrivingScreen& screen) {
  const auto leave = [] {
    // The controller is looked up at the click, not when the screen is built. Without one the
    // click does nothing.
    if (ManagePlayercontroler* modes = Tools_projects::_Get_ManagePlayercontroler()) modes->Getoffcar();
  };
  const screen::Node button = screen::round_button("exit-to-app", "پیاده شو", leave).named("Leave");
  screen.add_under_trays(
      screen::clicked_by_keys(KeyRole::kGetOnOrOff, button).at(screen::kTopRight, {theme::kMargin, 112}));
}

void add_main_car_buttons(DrivingScreen& screen) {
  add_lamp_group_buttons(screen);
  add_door_buttons(screen);
  add_window_buttons(screen);
  add_cabin_buttons(screen);
  add_boost_buttons(screen);
  add_speed_warning(screen);
  screen.add(Tray::kCabin,
             screen::round_button("radio", "ضبط", picekMuzik::ShowPrefab_Panelzabt_Click).named("Stereo"));
  screen.add(Tray::kSettings, screen::round_button("fullscreen", "تمام صفحه").named("FullScreen").hidden());
}

void add_city_car_buttons(DrivingScreen& screen) {
  add_city_car_look_buttons(screen);
  add_rotor_car_buttons(screen);
  add_smoke_button(screen);
}

}  // namespace

void add_driving_buttons(DrivingScreen& screen) {
  add_leaving_button(screen);
  add_camera_button(screen);
  add_cruise_button(screen);
  add_horn_button(screen);
  add_lamp_switches(screen);
  add_driving_switches(screen);
  add_repair_button(screen);
  add_display_box(screen);
  add_engine_switches(screen);
  add_option_panel(screen);
  add_option_buttons(screen);
  add_work_buttons(screen);
  // The two kinds of car share the rest of the list. A tray that gets no buttons from either
  // branch is left out of the screen later.
  screen.main_car ? add_main_car_buttons(screen) : add_city_car_buttons(screen);
  add_gear_buttons(screen);
  add_recorder_buttons(screen);
}

// Call only what works without pedals: `add_engine_switches`, for one, searches for the gas pedal.
// The root must carry a `CarButtonPanel`, which the door buttons need for the ramp.
void add_posing_buttons(DrivingScreen& screen) {
  add_door_buttons(screen);
  add_window_buttons(screen);
  add_lamp_switches(screen);
}

}  // namespace content
