#pragma once

#include <vector>

#include "content/kit/shapes/outline.h"

namespace content {

/// A walled course. Its centre line, in the world, begins where the car is put and ends at the finish; the walls run on
/// a little at both ends, which are open.
struct Course {
  double width;
  Path line;
};

/// The lane of mission 3, 5, 10, 21, 24 or 26. The names of its walls hold "detector_e1".
const Course& test_lane(int mission);
/// The names of its walls hold "DetectorDoors".
const Course& race_course();

}  // namespace content
