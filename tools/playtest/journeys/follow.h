#pragma once

#include "playtest/pilot/pilot.h"

namespace playtest {

/// Does nothing if it is open.
void open_phone(Driver& player);
/// Chooses that destination on the phone, and confirms it.
void navigate_to(Driver& player, int destination);

/// Walks or drives where the guide points, until the guide ends or `enough` holds. The vehicle rolls on.
void follow_guide(Driver& player, double top_speed = Pilot::kUsualSpeed, const std::function<bool()>& enough = {});
/// The same to a point on the ground, where it stops.
void travel_to(Driver& player, Vec3 point, double top_speed = Pilot::kUsualSpeed);

}  // namespace playtest
