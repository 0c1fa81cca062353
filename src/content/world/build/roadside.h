#pragma once

#include "content/world/build/ground.h"

namespace content {

/// Lamps, street trees, shelters, posts, and the signs that name a destination.
void furnish_roads(Scenery& scenery, const CellGround& ground);
/// Fields, farms, woods and rocks on whatever land is free.
void grow_countryside(Scenery& scenery, CellGround& ground);

}  // namespace content
