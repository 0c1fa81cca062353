#pragma once

#include "content/screens/driving/driving_screen.h"

namespace content {

/// The panel of the driven car's drive, suspension and stance, and its button.
void add_option_panel(DrivingScreen& screen);

}  // namespace content
