#pragma once

#include "content/screens/driving/driving_screen.h"

namespace content {

/// The box with the picture's quality and the dials' colour, and its button.
void add_display_box(DrivingScreen& screen);

}  // namespace content
