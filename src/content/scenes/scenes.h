#pragma once

#include "content/content.h"
#include "engine/core/math.h"

namespace content {

void register_start_scene();
void register_garage_scene();
void register_city_scene();
void register_photo_scene();
void register_room_scene();

/// A plain, solid floor around that point.
void add_bare_ground(Vec3 center);
/// A fixed camera that looks at that point from a car's length away.
void add_bare_camera(Vec3 target);

}  // namespace content
