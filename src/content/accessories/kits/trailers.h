#pragma once

#include "content/content.h"
#include "engine/core/math.h"

namespace content {

/// The middle of a trailer's floor, in car space.
inline constexpr Vec3 kTrailerDeck{0, -0.35, -6.8};
/// From the car's hitch to the back of the trailer, where a second one can hang.
inline constexpr double kTrailerLength = 5.95;

}  // namespace content
