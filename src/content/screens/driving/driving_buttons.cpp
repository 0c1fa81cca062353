#include "content/screens/driving/driving_screen.h"
#include "content/screens/driving/switches.h"

namespace content {
namespace {

void add_main_car_buttons(DrivingScreen& screen) { add_repair_button(screen); }

void add_city_car_buttons(DrivingScreen& screen) { add_repair_button(screen); }

}  // namespace

void add_driving_buttons(DrivingScreen& screen) {
  add_camera_button(screen);
  add_lamp_switches(screen);
  add_driving_switches(screen);
  screen.main_car ? add_main_car_buttons(screen) : add_city_car_buttons(screen);
}

}  // namespace content
