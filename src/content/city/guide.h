#pragma once

#include "content/content.h"
#include "engine/scene/object.h"

namespace content {

/// The route guide with its arrow, its distance and its waypoint trigger. It is inactive, and wants hanging under a
/// camera.
Object& add_route_guide();

}  // namespace content
