#pragma once

#include "content/kit/screen/screen.h"

namespace content {

/// The pedals and the gear lever keep to a column this wide at the right edge, the margin included.
inline constexpr double kPedalColumn = theme::kMargin + 3 * 52 + 2 * 4;

/// A layer with the pedals and every style of steering, which drive the player's car.
screen::Node pedals();

}  // namespace content
