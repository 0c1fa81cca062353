#pragma once

#include "content/content.h"
#include "engine/scene/object.h"

namespace content {

/// The tuning hub with the start menu and every page of the menu map, for that car, and the cameras that follow it.
/// The scene must have its room already.
void add_garage_menu(Object& car);

}  // namespace content
