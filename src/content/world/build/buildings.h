#pragma once

#include "content/world/build/scenery.h"
#include "content/world/plan/houses.h"

namespace content {

/// Solid, with its shopfronts, balconies and whatever stands on its roof. Its position is in the scenery's space.
void add_house(Scenery& scenery, const House& house);
void add_town_houses(Scenery& scenery, glm::ivec2 cell);

}  // namespace content
