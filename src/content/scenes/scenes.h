/*
 * Declares one registering function for each scene, defined in that scene's own source.
 */
#pragma once

#include "content/content.h"

namespace content {

void register_start_scene();
void register_garage_scene();
void register_city_scene();
void register_photo_scene();
void register_room_scene();

}  // namespace content
