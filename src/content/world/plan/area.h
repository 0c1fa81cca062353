#pragma once

#include <optional>
#include <vector>

#include "content/kit/shapes/outline.h"
#include "game/city/roads/road_graph.h"

// On the map a point is (x, z).
namespace content {

inline constexpr double kGroundLevel = 59.2;
inline constexpr double kCellSize = 500;

inline Vec2 on_map(Vec3 point) { return {point.x, point.z}; }
inline Vec3 at_level(Vec2 point, double y = kGroundLevel) { return {point.x, y, point.y}; }
inline Vec2 heading(double yaw) { return {sin_degrees(yaw), cos_degrees(yaw)}; }
inline double yaw_along(Vec2 direction) { return yaw_of({direction.x, 0, direction.y}); }
inline glm::ivec2 cell_of(Vec2 point) { return glm::floor(point / kCellSize); }

/// Rises from 0 to 1 like a well-built ramp: straight, but for a bend over the share `easing` at either end.
inline double eased(double t, double easing) {
  const auto lower_half = [&](double s) { return (s < easing ? s * s / (2 * easing) : s - easing / 2) / (1 - easing); };
  return t < 0.5 ? lower_half(t) : 1 - lower_half(1 - t);
}

/// A stretch of a line, as shares of its length.
struct Span {
  double from = 0, to = 1;
};

/// A convex piece of the map.
class Area {
 public:
  Area() = default;
  /// The smallest that holds all the points.
  explicit Area(Outline points);
  static Area between(Vec2 corner, Vec2 opposite);
  static Area rectangle(Vec2 center, Vec2 size, double yaw = 0);
  static Area strip(Vec2 from, Vec2 to, double width);
  static Area of_cell(glm::ivec2 cell) { return between(Vec2(cell) * kCellSize, Vec2(cell + 1) * kCellSize); }

  /// They run from +x towards +z.
  const Outline& corners() const { return corners_; }
  Vec2 low() const { return low_; }
  Vec2 high() const { return high_; }
  Vec2 center() const { return (low_ + high_) / 2; }

  bool contains(Vec2 point) const;
  /// 0 inside.
  double distance_to(Vec2 point) const;
  bool overlaps(const Area& other) const;
  /// The part of a line that lies inside.
  std::optional<Span> span_of(Vec2 from, Vec2 to) const;
  /// The part of a convex outline that lies inside, and the convex pieces of it that lie outside.
  Outline inside(Outline outline) const;
  std::vector<Outline> outside(Outline outline) const;

 private:
  Vec2 inwards(std::size_t edge) const;
  bool has_edge_before(const Area& other) const;

  Outline corners_;
  Vec2 low_{1e30}, high_{-1e30};
};

/// What lies on the side of the line through `point` that `keep` points to.
Outline clipped(const Outline& outline, Vec2 point, Vec2 keep);
/// Takes a span out of each of the others.
void remove_span(std::vector<Span>& spans, Span gap);

/// Finds areas by place, each under the number that it was added with.
class AreaIndex {
 public:
  explicit AreaIndex(double square_size) : square_size_(square_size) {}

  int add(const Area& area);
  const Area& operator[](int number) const { return areas_[number]; }
  /// In the order of their adding.
  std::vector<int> overlapping(const Area& area) const;
  bool touches(const Area& area) const;

 private:
  void for_each_square(const Area& area, auto&& visit) const;

  double square_size_;
  std::vector<Area> areas_;
  std::unordered_map<std::int64_t, std::vector<int>> squares_;
};

}  // namespace content
