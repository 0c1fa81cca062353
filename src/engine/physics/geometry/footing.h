#pragma once

#include <optional>

#include "engine/physics/geometry/convex.h"

namespace engine::physics {

/// A wheel at the top of its travel.
struct Disc {
  Vec3 hub;
  Vec3 axle, up, forward;
  double radius;
};

/// Where a wheel comes to stand.
struct Footing {
  double drop;  ///< units that the hub sinks until then; negative when the wheel is too deep already
  Vec3 normal;
};

/// Lowers the disc onto a solid, by `reach` at most. Its round edge rolls up a kerb little by little, yet the normal is
/// that of the kerb's top: the true one would strike a fast vehicle like a wall.
std::optional<Footing> lower_onto(const Disc& disc, const Convex& solid, double reach);

}  // namespace engine::physics
