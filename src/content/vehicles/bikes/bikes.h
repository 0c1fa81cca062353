#pragma once

#include "content/content.h"
#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace content {

enum class BikeKind { kMotorbike, kSportsBike, kBicycle, kHorse };

/// Of the origin of each, standing.
inline constexpr double kBikeHeight = 1.6;

/// Builds one on `root`, parked. `color` is its paint, or a horse's coat.
void build_bike(Object& root, BikeKind kind, Color color);

}  // namespace content
