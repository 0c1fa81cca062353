#pragma once

#include "content/kit/shapes/outline.h"

namespace content {

/// The obstacles in the test ground's lanes, their finishes, and that of the race track.
void add_test_lanes();

/// The line painted through the obstacles of the lane of mission 3, 5, 10, 21 or 24, on to a little past the finish.
Path way_through_lane(int mission);

}  // namespace content
