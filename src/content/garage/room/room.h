#pragma once

#include "content/kit/screen/screen.h"

namespace content {

/// The garage's backdrops, roofs and weather round the origin, on a solid floor at y = 0.
void add_garage_room();

/// The buttons that choose the backdrop and the weather.
screen::Node room_choices();

}  // namespace content
