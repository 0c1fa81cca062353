#pragma once

#include "content/screens/driving/driving_screen.h"
#include "content/vehicles/car_build.h"

namespace content {

/// Lets the own car fly when it wears wings.
void add_wing_flight(CarBuild& car);

/// Puts rotors on a finished city car.
void add_car_rotors(Object& car, CarKind kind);
void add_rotor_car_buttons(DrivingScreen& screen);

}  // namespace content
