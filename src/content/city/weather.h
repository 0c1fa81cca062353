#pragma once

#include "content/content.h"
#include "game/city/ride/ride_setup.h"
#include "game/city/weather/weather.h"

namespace content {

TypeSkybox sky_look(TimeOfDay time);

/// The sky, the rain or the snow that the ride setup chose.
void add_weather();
/// A box in which the player sees only `visibility` units far.
Object& add_fog_zone(Vec3 center, Vec3 size, Color color, double visibility);

}  // namespace content
