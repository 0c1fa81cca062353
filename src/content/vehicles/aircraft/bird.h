#pragma once

#include "content/content.h"
#include "engine/scene/object.h"

namespace content {

/// Of the bird's origin, standing.
inline constexpr double kBirdHeight = 3.4;

/// Builds the giant eagle that can be ridden, parked.
void build_bird(Object& root);

}  // namespace content
