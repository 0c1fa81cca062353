#pragma once

#include "content/content.h"
#include "content/garage/menu/tuning_places.h"
#include "engine/core/math.h"

namespace content {

/// From where a part of the car is best seen, in car space.
struct ViewPoint {
  Vec3 target;
  double yaw;       ///< degrees round from the front towards the right
  double pitch;     ///< degrees above the target
  double distance;  ///< units
  double field_of_view = 40;

  Pose eye() const;
};

ViewPoint view_point(CarView view);

}  // namespace content
