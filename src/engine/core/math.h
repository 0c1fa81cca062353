#pragma once

#include <cmath>
#include <concepts>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// glm scales a vector only by its own element type; these let whole numbers scale one too.
namespace glm {
template <length_t L>
constexpr vec<L, double> operator*(const vec<L, double>& v, std::integral auto s) {
  return v * static_cast<double>(s);
}
template <length_t L>
constexpr vec<L, double> operator*(std::integral auto s, const vec<L, double>& v) {
  return v * static_cast<double>(s);
}
template <length_t L>
constexpr vec<L, double> operator/(const vec<L, double>& v, std::integral auto s) {
  return v / static_cast<double>(s);
}
}  // namespace glm

namespace engine {

/// Space is left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise.
using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;
using Quat = glm::dquat;  ///< the identity by default
using Mat3 = glm::dmat3;

using glm::cross;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr double radians(double degrees) { return degrees * (kPi / 180); }
constexpr double degrees(double radians) { return radians * (180 / kPi); }
inline double sin_degrees(double angle) { return std::sin(radians(angle)); }
inline double cos_degrees(double angle) { return std::cos(radians(angle)); }

/// Tests the low bound first, and allows `low > high`.
constexpr double clamp(double value, double low, double high) {
  return value < low ? low : value > high ? high : value;
}
constexpr double clamp01(double value) { return clamp(value, 0, 1); }
/// `t` is clamped to 0..1, here and in every other `lerp`.
constexpr double lerp(double from, double to, double t) { return from + (to - from) * clamp01(t); }
constexpr double inverse_lerp(double from, double to, double value) {
  return from == to ? 0 : clamp01((value - from) / (to - from));
}
constexpr double smooth_step(double from, double to, double value) {
  const double t = inverse_lerp(from, to, value);
  return t * t * (3 - 2 * t);
}
/// 1 for zero.
constexpr double sign(double value) { return value < 0 ? -1 : 1; }
constexpr double move_towards(double from, double to, double most) { return from + clamp(to - from, -most, most); }
/// Half to even.
inline int round_to_int(double value) { return static_cast<int>(std::lrint(value)); }
/// Wraps into 0..period.
inline double repeat(double value, double period) { return value - std::floor(value / period) * period; }
inline double ping_pong(double value, double span) { return span - std::abs(repeat(value, 2 * span) - span); }
/// The shortest turn from one angle to another, −180..180.
inline double delta_angle(double from, double to) { return repeat(to - from + 180, 360) - 180; }
inline double lerp_angle(double from, double to, double t) { return from + delta_angle(from, to) * clamp01(t); }
/// A critically damped approach that arrives in about `smooth_time` seconds; `velocity` is its memory.
double smooth_damp(double from, double to, double& velocity, double smooth_time, double dt);
Vec3 smooth_damp(Vec3 from, Vec3 to, Vec3& velocity, double smooth_time, double dt);

inline Vec2 lerp(Vec2 from, Vec2 to, double t) { return from + (to - from) * clamp01(t); }
inline Vec3 lerp(Vec3 from, Vec3 to, double t) { return from + (to - from) * clamp01(t); }
/// The zero vector stays zero.
template <glm::length_t L>
glm::vec<L, double> normalized(glm::vec<L, double> v) {
  const double size = length(v);
  return size > 1e-12 ? v / size : glm::vec<L, double>{};
}
/// The vector without its height.
constexpr Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }
inline bool is_finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
Vec3 clamp_length(Vec3 v, double most);
Vec3 move_towards(Vec3 from, Vec3 to, double most);
Vec3 project_on_plane(Vec3 v, Vec3 normal);
double angle_between(Vec3 a, Vec3 b);
/// Positive when `from` turns to `to` the way a positive turn about `axis` does.
double signed_angle(Vec3 from, Vec3 to, Vec3 axis);
/// The yaw that faces along a direction: 0 is +z, 90 is +x.
inline double yaw_of(Vec3 direction) { return degrees(std::atan2(direction.x, direction.z)); }

/// Turns about z, then x, then y. Positive pitch looks down; yaw 90 faces +x.
Quat euler(double pitch, double yaw, double roll);
inline Quat euler(Vec3 angles) { return euler(angles.x, angles.y, angles.z); }
/// Pitch, yaw and roll, each in 0..360.
Vec3 euler_angles(Quat rotation);
Quat angle_axis(double angle, Vec3 axis);
/// The identity for a zero direction.
Quat look_rotation(Vec3 forward, Vec3 up = kUp);
Quat from_to_rotation(Vec3 from, Vec3 to);
/// Along the shorter arc, with `t` clamped.
Quat lerp(Quat from, Quat to, double t);
double angle_between(Quat a, Quat b);
Quat rotate_towards(Quat from, Quat to, double most);

/// A place and a facing.
struct Pose {
  Vec3 position;
  Quat rotation;
};

/// An axis-aligned box; empty until something is added.
struct Bounds {
  Vec3 min{1e30};
  Vec3 max{-1e30};

  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return (min + max) / 2; }
  Vec3 size() const { return empty() ? Vec3{} : max - min; }
  bool contains(Vec3 p) const { return glm::clamp(p, min, max) == p && !empty(); }
  void add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
};

}  // namespace engine
