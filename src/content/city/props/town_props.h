#pragma once

#include <string_view>

#include "content/content.h"
#include "engine/scene/object.h"

// Clocks, beacons and other things that move by themselves. Those for a wall face −z before they are turned.
namespace content {

/// It stands on y = 0.
inline constexpr std::string_view kWindTurbineTemplate = "Props/Wind turbine";

void add_clock_face(Object& parent, Vec3 position, double yaw, double radius);
void add_digital_clock(Object& parent, Vec3 position);
void add_vent_fan(Object& parent, Vec3 position, double yaw);
/// A sign that is lit from morning to evening.
Object& add_opening_sign(Object& parent, Vec3 position);

void register_town_props();
void add_town_props();

}  // namespace content
