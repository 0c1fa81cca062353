#pragma once

#include "engine/core/math.h"

namespace engine {

/// Smooth value noise in 0..1, with about one bump to a unit. With a `period` it repeats every so many units.
double noise(Vec2 point, int seed = 0, int period = 0);
/// Layers of noise, each twice as fine and half as strong as the last; 0..1, mostly near the middle.
double layered_noise(Vec2 point, int layers, int seed = 0, int period = 0);

}  // namespace engine
