#pragma once

#include "content/kit/screen/screen.h"

namespace content {

/// The garage's dialog, which that button opens, for choosing a backdrop and going into the photo scene.
void add_photo_dialog(screen::Node button);

/// The photo scene's camera, its backdrop, the pivot for the car, and the controls.
void add_photo_studio();

/// The garage's panel that turns the front wheels.
void register_wheel_angle_panel();

}  // namespace content
