#pragma once

#include "content/screens/driving/driving_screen.h"

// The buttons of a car's working equipment.
namespace content {

/// The doors, the hood and the trunk, for any screen or panel that has a car.
screen::Nodes door_buttons();

// For the main car.
void add_door_buttons(DrivingScreen& screen);
void add_window_buttons(DrivingScreen& screen);
void add_cabin_buttons(DrivingScreen& screen);
void add_boost_buttons(DrivingScreen& screen);
void add_speed_warning(DrivingScreen& screen);

// For a city car.
void add_smoke_button(DrivingScreen& screen);

// For both.
void add_horn_button(DrivingScreen& screen);
void add_cruise_button(DrivingScreen& screen);
/// Turbo, tyre smoke, the gears' air sound and the fuel.
void add_engine_switches(DrivingScreen& screen);
/// A siren, pop-up lamps or whatever else the driven car's option is.
void add_option_buttons(DrivingScreen& screen);

}  // namespace content
