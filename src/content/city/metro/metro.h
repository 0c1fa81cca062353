#pragma once

#include "content/content.h"

namespace content {

/// The train, and the boards and clocks of both stations.
void add_metro();

}  // namespace content
