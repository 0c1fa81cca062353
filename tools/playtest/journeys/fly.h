#pragma once

#include "playtest/driver.h"

namespace playtest {

/// One frame's work on the buttons of the airplane that the player is in: it takes off, and makes for that point.
void fly_airplane_towards(Driver& player, Vec3 point);
/// The same for whatever has a rotor or feathers. It slows down to hover at the point.
void fly_helicopter_towards(Driver& player, Vec3 point);

/// Flies until it is within `reach` of the point, and lets go.
void fly_to(Driver& player, Vec3 point, double reach = 15, double limit = 180);
/// Brings a helicopter straight down and stops its engine.
void land_helicopter(Driver& player);
/// Brings an airplane down along the line from `threshold` towards `far_end`, and brakes to a stop. It must be roughly
/// lined up.
void land_airplane(Driver& player, Vec3 threshold, Vec3 far_end);

}  // namespace playtest
