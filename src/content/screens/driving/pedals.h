#pragma once

#include "content/kit/screen/screen.h"

namespace content {

/// A layer with the pedals and every style of steering, which drive the player's car.
screen::Node pedals();

}  // namespace content
