#pragma once

#include "content/world/plan/area.h"

namespace content {

/// Every road at ground level. The flyover, the tunnel and the ramps of car parks belong to their places.
const RoadGraph& road_graph();

}  // namespace content
