#pragma once

#include <span>

#include "engine/physics/collider.h"

namespace engine {

struct ContactPoint {
  Vec3 point;
  Vec3 normal;  ///< from the other collider towards the own one
};

/// Two solid colliders in touch, as one side sees it. It goes to the collider's object and to its body's, and is valid
/// only during that call.
struct Collision {
  Collider& own;
  Collider& other;
  Vec3 relative_velocity;                  ///< the other's less the own, before the impact; units/s
  Vec3 impulse;                            ///< what the own side took in this step; N·s
  std::span<const ContactPoint> contacts;  ///< empty only on exit

  /// The object of the other collider's body, or that collider's own when it is static.
  Object& other_object() const;
};

}  // namespace engine
