#pragma once

#include "content/screens/driving/driving_screen.h"
#include "game/vehicle/dashboard/dashboard_button.h"

// The buttons that work a car's own controller.
namespace content {

screen::Node car_switch(ButtonType type, std::string_view name, std::string_view icon, std::string_view label);

void add_camera_button(DrivingScreen& screen);
/// Headlamps and indicators.
void add_lamp_switches(DrivingScreen& screen);
/// The ignition, the assists, the steering style and the lift dance.
void add_driving_switches(DrivingScreen& screen);
void add_gear_buttons(DrivingScreen& screen);
/// For a free ride alone: in a group or a mission a car may not jump back to where it was.
void add_recorder_buttons(DrivingScreen& screen);
void add_repair_button(DrivingScreen& screen);

}  // namespace content
