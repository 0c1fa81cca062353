#pragma once

#include "content/kit/screen/screen.h"

namespace content {

/// A column of sliders for the camber and the ride height of the car in hand. The main car's are saved.
screen::Node stance_sliders();
/// Bounces that car on its springs, in three ways and then not at all.
screen::Node lift_dance_button();

}  // namespace content
