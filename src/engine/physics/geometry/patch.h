#pragma once

#include <vector>

#include "engine/physics/geometry/convex.h"

namespace engine::physics {

struct PatchPoint {
  Vec3 point;   ///< on the surface of the first solid
  double room;  ///< to the second, against the normal; negative inside it
};

/// The corners of the area in which `a`, moved by `shift`, faces `b` across `normal`. There is always one at least.
/// `nearest` is their gap in that place.
void find_patch(const Convex& a, Vec3 shift, const Convex& b, Vec3 normal, const Gap& nearest,
                std::vector<PatchPoint>& patch);

}  // namespace engine::physics
