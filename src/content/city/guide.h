#pragma once

#include "content/kit/model.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

namespace content {

/// The route guide with its arrow, its distance and its waypoint trigger. It is inactive, and wants hanging under a
/// camera.
Object& add_route_guide();

/// The column of light over a waypoint, and the sound of reaching one.
Model beacon_model();
AudioClipPtr waypoint_tone();

}  // namespace content
