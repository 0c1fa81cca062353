#pragma once

#include "content/screens/driving/driving_screen.h"

namespace content {

/// The main car's low beams, high beams and fog lamps.
void add_lamp_group_buttons(DrivingScreen& screen);

/// A city car's paint and rims, which last for the ride.
void add_city_car_look_buttons(DrivingScreen& screen);

}  // namespace content
