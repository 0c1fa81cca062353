#pragma once

#include "content/content.h"
#include "game/city/ride/ride_setup.h"
#include "game/city/weather/weather.h"

namespace content {

/// The preset's own sky, clouded over when rain or snow falls from it.
TypeSkybox sky_look(TimeOfDay time, TypeWhaTher weather = TypeWhaTher::Solar);

/// The sky, the rain or the snow that the ride setup chose.
void add_weather();
/// A box in which the player sees only `visibility` units far.
Object& add_fog_zone(Vec3 center, Vec3 size, Color color, double visibility);

}  // namespace content
