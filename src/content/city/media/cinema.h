#pragma once

#include "content/content.h"
#include "engine/core/math.h"

namespace content {

/// A hall to walk or drive into, with its doorway towards −z.
void add_cinema(const Pose& pose);

}  // namespace content
