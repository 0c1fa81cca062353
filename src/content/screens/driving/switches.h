#pragma once

#include "content/screens/driving/driving_screen.h"

// The buttons that work a car's own controller.
namespace content {

void add_camera_button(DrivingScreen& screen);
/// Headlamps and indicators.
void add_lamp_switches(DrivingScreen& screen);
/// The ignition, the assists, the steering style and the lift dance.
void add_driving_switches(DrivingScreen& screen);
void add_repair_button(DrivingScreen& screen);

}  // namespace content
