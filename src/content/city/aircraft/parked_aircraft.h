#pragma once

#include "content/vehicles/aircraft/airplanes.h"
#include "content/vehicles/aircraft/helicopters.h"

namespace content {

// Each aircraft that can be boarded has a name of its own, and is added standing on the ground at that pose.
void register_airplane(std::string_view name, AirplaneKind kind, Color trim);
Object& add_airplane(std::string_view name, const Pose& on_ground);
void register_helicopter(std::string_view name, HelicopterKind kind);
Object& add_helicopter(std::string_view name, const Pose& on_ground);

/// Those at the airport and near the start, with the bird, the helicopter car and the turret.
void register_city_aircraft();
void add_city_aircraft();

}  // namespace content
