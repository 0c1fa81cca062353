/*
 * Helpers for axis-aligned boxes, and a transform that carries points and boxes between spaces.
 */
#pragma once

#include "engine/core/math.h"

namespace engine::physics {

inline Bounds around(Vec3 center, Vec3 half_size) { return {center - half_size, center + half_size}; }
inline Bounds grown(const Bounds& bounds, double margin) { return {bounds.min - margin, bounds.max + margin}; }
inline Bounds swept(const Bounds& bounds, Vec3 motion) {
  // Grows only on the side of the motion: (2, -1, 0) raises max.x by 2 and lowers min.y by 1.
  return {bounds.min + glm::min(motion, Vec3{}), bounds.max + glm::max(motion, Vec3{})};
}
inline bool overlap(const Bounds& a, const Bounds& b) {
  // Boxes that merely touch count as overlapping.
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
         b.min.y <= a.max.y;
}

/// Some direction at a right angle to a unit vector.
inline Vec3 perpendicular(Vec3 v) { return normalized(cross(v, std::abs(v.y) < 0.7 ? kUp : kRight)); }

/// Carries points from one space into another: turns, stretches, then shifts them.
struct Placing {
  Mat3 basis{1};
  Vec3 origin;

  static Placing of(const Pose& pose) { return {glm::mat3_cast(pose.rotation), pose.position}; }

  Vec3 operator*(Vec3 point) const { return origin + basis * point; }
  // The inner placing acts first: (a * b) * p is a * (b * p).
  Placing operator*(const Placing& inner) const { return {basis * inner.basis, *this * inner.origin}; }
  Bounds operator*(const Bounds& bounds) const {
    if (bounds.empty()) return {};
    const Vec3 half = (bounds.max - bounds.min) / 2;
    // The absolute columns give the tightest box around the turned one: half sizes of 1, turned
    // 45° about y, become about 1.41 in x and z.
    return around(*this * bounds.center(),
                  glm::abs(basis[0]) * half.x + glm::abs(basis[1]) * half.y + glm::abs(basis[2]) * half.z);
  }
  Placing inverted() const {
    // A full inverse, as the basis may stretch; it must not flatten any axis.
    const Mat3 back = inverse(basis);
    return {back, -(back * origin)};
  }
  bool operator==(const Placing&) const = default;
};

}  // namespace engine::physics
