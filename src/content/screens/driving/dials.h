#pragma once

#include "content/kit/screen/screen.h"

namespace game {
class Mavik_UIDashboardDisplay;
}

namespace content {

/// A layer with the speedometer, the rev counter and the warning lamps, either side of the car.
screen::Node dials(Mavik_UIDashboardDisplay& display);

}  // namespace content
