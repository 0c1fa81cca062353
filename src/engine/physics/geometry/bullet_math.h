/*
 * Converts vectors and poses between the engine's types and Bullet's, in both directions.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace engine::physics {

inline btVector3 to_bullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform to_bullet(const Pose& pose) {
  const Quat q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), to_bullet(pose.position));
}
inline Vec3 from_bullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose from_bullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  // Quat takes w first, while Bullet's constructor takes it last; mixing up the two orders gives a
  // different rotation.
  return {from_bullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace engine::physics
