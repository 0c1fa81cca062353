#pragma once

#include "content/kit/model.h"

namespace content {

/// A ring of unit radius, highest in the north, whose feet melt into the haze.
MeshParts far_mountains();

}  // namespace content
