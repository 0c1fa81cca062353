#pragma once

#include "content/vehicles/bikes/bikes.h"

namespace content {

// Each bike or horse that can be ridden has a name of its own, and is added standing on the ground at that pose.
void register_bike(std::string_view name, BikeKind kind, Color color);
Object& add_bike(std::string_view name, const Pose& on_ground);

/// Those near the start and at the two-wheeler showroom.
void register_city_bikes();
void add_city_bikes();

}  // namespace content
