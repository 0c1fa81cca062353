#pragma once

#include "content/content.h"
#include "engine/core/math.h"

namespace content {

/// A marked spot at `position` where the walker salutes, and the flag, which stands a few steps off towards `yaw`.
void add_salute_spot(Vec3 position, double yaw);

}  // namespace content
