#pragma once

#include "content/kit/screen/screen.h"

namespace game {
class Mavik_UIDashboardDisplay;
}

namespace content {

/// A dial's marks. The needle rests half its sweep to the left of the top.
struct DialScale {
  double sweep;     ///< degrees
  int steps;        ///< between numbers
  int step_value;   ///< 0 writes no numbers
  double red_from;  ///< in steps
};

/// The needle stops short of the middle, which is left to the figures.
screen::Node dial(const DialScale& scale, double size, Ref<Object>& needle);

/// A layer with the speedometer, the rev counter and the warning lamps, either side of the car.
screen::Node dials(Mavik_UIDashboardDisplay& display);

}  // namespace content
