#pragma once

#include "content/screens/driving/driving_screen.h"

namespace content {

// The names of the two buttons that the mode switch shows.
inline constexpr std::string_view kHitchButton = "Hitch", kUnhitchButton = "Unhitch";

/// Towing, the jump, the gun, the missile's panel, and on the own car the bucket and the forks.
void add_work_buttons(DrivingScreen& screen);

}  // namespace content
