#pragma once

#include "content/content.h"
#include "engine/scene/object.h"

namespace content {

/// What the player drives with. All start inactive.
struct DrivingRig {
  Object& camera;
  Object& main_car_screen;
  Object& city_car_screen;
};

DrivingRig add_driving_rig();

}  // namespace content
