/*
 * Holds the longer vector and rotation helpers. Several lean on `normalized` and `angle_axis`,
 * which answer a zero vector with zero and the identity, so a missing direction does not spread
 * NaN.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace engine {
namespace {

// Solves the damped spring exactly, so the result hardly depends on how time is cut into steps.
// From 0 to 10 at rest, with `smooth_time` and `dt` both 1, the rate is 2 and the result about
// 5.94.
template <class T>
T damp(T from, T to, T& velocity, double smooth_time, double dt) {
  const double rate = 2 / std::max(smooth_time, 1e-4);
  const double decay = std::exp(-rate * dt);
  const T offset = from - to;
  const T drift = (velocity + offset * rate) * dt;
  velocity = (velocity - drift * rate) * decay;
  return to + (offset + drift) * decay;
}

// Near the vertical, `kUp` would be almost parallel and the cross product too short, so another
// axis steps in.
Vec3 any_perpendicular(Vec3 unit) { return normalized(cross(std::abs(unit.y) < 0.9 ? kUp : -kForward, unit)); }

}  // namespace

double smooth_damp(double from, double to, double& velocity, double smooth_time, double dt) {
  return damp(from, to, velocity, smooth_time, dt);
}

Vec3 smooth_damp(Vec3 from, Vec3 to, Vec3& velocity, double smooth_time, double dt) {
  return damp(from, to, velocity, smooth_time, dt);
}

Vec3 clamp_length(Vec3 v, double most) { return length(v) > most ? normalized(v) * most : v; }

Vec3 move_towards(Vec3 from, Vec3 to, double most) {
  return distance(from, to) <= most ? to : from + normalized(to - from) * most;
}

Vec3 project_on_plane(Vec3 v, Vec3 normal) {
  const Vec3 unit = normalized(normal);
  return v - unit * dot(v, unit);
}

// Needs no unit vectors, and stays exact near 0 and 180, where an arc cosine loses digits.
double angle_between(Vec3 a, Vec3 b) { return degrees(std::atan2(length(cross(a, b)), dot(a, b))); }

double signed_angle(Vec3 from, Vec3 to, Vec3 axis) {
  return angle_between(from, to) * sign(dot(axis, cross(from, to)));
}

Quat euler(double pitch, double yaw, double roll) {
  return angle_axis(yaw, kUp) * angle_axis(pitch, kRight) * angle_axis(roll, kForward);
}

Vec3 euler_angles(Quat rotation) {
  const Mat3 axes = glm::mat3_cast(rotation);
  Vec3 angles{std::asin(clamp(-axes[2].y, -1, 1)), 0, 0};
  if (std::abs(axes[2].y) < 0.9999999) {
    angles.y = std::atan2(axes[2].x, axes[2].z);
    angles.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    angles.y = std::atan2(-axes[0].z, axes[0].x);  // straight up or down: yaw and roll are one turn
  }
  // Without the cut to 0, rounding noise such as −1e-16 would wrap to 360.
  const auto wrapped = [](double angle) { return std::abs(angle) < 1e-12 ? 0 : repeat(degrees(angle), 360); };
  return {wrapped(angles.x), wrapped(angles.y), wrapped(angles.z)};
}

Quat angle_axis(double angle, Vec3 axis) {
  return length(axis) > 1e-12 ? glm::angleAxis(radians(angle), normalized(axis)) : Quat{};
}

Quat look_rotation(Vec3 forward, Vec3 up) {
  const Vec3 z = normalized(forward);
  if (z == Vec3{}) return {};
  Vec3 x = normalized(cross(up, z));
  if (x == Vec3{}) x = any_perpendicular(z);
  return glm::quat_cast(Mat3{x, cross(z, x), z});
}

// Opposite directions have no cross product to turn about, so any perpendicular axis serves for
// the half turn.
Quat from_to_rotation(Vec3 from, Vec3 to) {
  const Vec3 axis = cross(normalized(from), normalized(to));
  return angle_axis(angle_between(from, to), length(axis) > 1e-9 ? axis : any_perpendicular(normalized(from)));
}

Quat lerp(Quat from, Quat to, double t) { return glm::normalize(glm::slerp(from, to, clamp01(t))); }

// A quaternion and its negative are the same rotation, hence `abs`; `min` keeps rounding from
// pushing the arc cosine out of range.
double angle_between(Quat a, Quat b) { return degrees(2 * std::acos(std::min(std::abs(dot(a, b)), 1.0))); }

Quat rotate_towards(Quat from, Quat to, double most) {
  const double angle = angle_between(from, to);
  return angle <= most || angle == 0 ? to : lerp(from, to, most / angle);
}

}  // namespace engine
