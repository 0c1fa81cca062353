#pragma once

#include "content/kit/screen/screen.h"

namespace content {

/// The garage's settings dialog, which that button opens, and the garage's music.
void add_garage_settings(screen::Node button);

/// The city's settings dialog, hidden. `more` joins its buttons.
screen::Node city_settings_panel(const screen::Nodes& more);

}  // namespace content
