#pragma once

#include <vector>

#include "content/content.h"
#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace content {

enum class AirplaneKind { kLight, kAirliner, kJet };

/// Of the centre of an airplane's looks, standing on its wheels; a built airplane's own origin is on the ground.
double airplane_height(AirplaneKind kind);

/// Builds a parked airplane on `root`. `trim` is the colour of its stripes and tail.
void build_airplane(Object& root, AirplaneKind kind, Color trim);

/// Only its looks, for scenery and scripted flights. The wheels hang on "Nose gear" and "Main gear".
void add_airplane_looks(Object& root, AirplaneKind kind, Color trim);
/// The boxes that its colliders fill, in the space of its looks: fuselage, wings, engines, legs.
const std::vector<Bounds>& airplane_blocks(AirplaneKind kind);

}  // namespace content
