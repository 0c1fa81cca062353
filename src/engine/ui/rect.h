#pragma once

#include "engine/core/math.h"

namespace engine::ui {

/// An upright rectangle; y runs down.
struct Rect {
  Vec2 min, max;

  static Rect around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  bool contains(Vec2 point) const { return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y; }
  Rect grown(double by) const { return {min - by, max + by}; }
  Rect cut_to(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// Takes an element's own points, from its top left corner, to pixels of the screen.
struct Placement {
  Vec2 origin;
  glm::dmat2 axes{1};

  Vec2 to_screen(Vec2 point) const { return origin + axes * point; }
  Vec2 to_local(Vec2 pixel) const { return glm::inverse(axes) * (pixel - origin); }
  /// Pixels to a unit.
  double scale() const { return std::sqrt(std::abs(glm::determinant(axes))); }
};

}  // namespace engine::ui
