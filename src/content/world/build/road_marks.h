#pragma once

#include "content/world/build/ground.h"

namespace content {

/// Lane lines, crossings and kerbs. None of them is solid, so that no kerb ever catches a low car.
void mark_roads(Scenery& scenery, CellGround& ground);

}  // namespace content
