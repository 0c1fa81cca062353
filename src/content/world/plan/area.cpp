/*
 * Does the geometry of convex map pieces and finds them by place. Edge tests share one rule:
 * corners run from +x towards +z, so an edge's inward normal tells by the sign of a dot product
 * which side a point is on. Containment, overlap, line spans and clipping are built on that sign.
 * The index sorts areas into grid squares, collects candidates from the squares under a query, and
 * leaves the final word to the exact overlap test.
 */
#include "content/world/plan/area.h"

namespace content {

Area::Area(Outline points) {
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  corners_.reserve(points.size() + 1);
  // Two passes over the sorted points make the two halves of the hull. A corner that turns the
  // wrong way or lies on a straight line is dropped, and `first` keeps the second pass from eating
  // into the first half. The last point of a pass is removed because the next pass begins with it.
  for (int side = 0; side < 2 && !points.empty(); ++side) {
    const std::size_t first = corners_.size();
    for (const Vec2& point : points) {
      while (corners_.size() >= first + 2 && turn(corners_.back() - corners_.end()[-2], point - corners_.back()) < 1e-6)
        corners_.pop_back();
      corners_.push_back(point);
      low_ = glm::min(low_, point);
      high_ = glm::max(high_, point);
    }
    corners_.pop_back();
    std::ranges::reverse(points);
  }
}

Area Area::between(Vec2 corner, Vec2 opposite) {
  return Area({corner, {corner.x, opposite.y}, opposite, {opposite.x, corner.y}});
}

// size.y is the length along the yaw and size.x the width across it: {20, 40} at yaw 0 reaches 10
// to either side in x and 20 in z.
Area Area::rectangle(Vec2 center, Vec2 size, double yaw) {
  const Vec2 half = heading(yaw) * (size.y / 2);
  return strip(center - half, center + half, size.x);
}

// Skips the hull, so the corners must be written in the running order that the normals rely on.
// The ends must differ, since their direction gives the sides.
Area Area::strip(Vec2 from, Vec2 to, double width) {
  const Vec2 side = right_of(normalized(to - from)) * (width / 2);
  Area area;
  area.corners_ = {from - side, from + side, to + side, to - side};
  area.low_ = glm::min(from, to) - glm::abs(side);
  area.high_ = glm::max(from, to) + glm::abs(side);
  return area;
}

// The normal is as long as the edge, not 1, so a dot product with it is good for signs and ratios
// but is not a distance.
Vec2 Area::inwards(std::size_t edge) const {
  return -right_of(corners_[edge + 1 == corners_.size() ? 0 : edge + 1] - corners_[edge]);
}

bool Area::contains(Vec2 point) const {
  for (std::size_t i = 0; i < corners_.size(); ++i) {
    if (dot(point - corners_[i], inwards(i)) < 0) return false;
  }
  // A point or a line has fewer than three corners and contains nothing.
  return corners_.size() > 2;
}

double Area::distance_to(Vec2 point) const {
  if (contains(point)) return 0;
  double least = 1e30;
  for (std::size_t i = 0; i < corners_.size(); ++i)
    least =
        std::min(least, distance(nearest_on_segment(corners_[i], corners_[(i + 1) % corners_.size()], point), point));
  return least;
}

// An edge with the whole other area beyond it, or on its line, separates the two. Areas that
// merely share a border therefore do not overlap.
bool Area::has_edge_before(const Area& other) const {
  for (std::size_t i = 0; i < corners_.size(); ++i) {
    const Vec2 normal = inwards(i);
    if (std::ranges::all_of(other.corners_, [&](Vec2 corner) { return dot(corner - corners_[i], normal) <= 0; }))
      return true;
  }
  return false;
}

bool Area::overlaps(const Area& other) const {
  if (low_.x > other.high_.x || low_.y > other.high_.y || high_.x < other.low_.x || high_.y < other.low_.y)
    return false;
  return !has_edge_before(other) && !other.has_edge_before(*this);
}

std::optional<Span> Area::span_of(Vec2 from, Vec2 to) const {
  if (corners_.size() < 3) return {};
  Span span;
  for (std::size_t i = 0; i < corners_.size(); ++i) {
    const double start = dot(from - corners_[i], inwards(i)), end = dot(to - corners_[i], inwards(i));
    if (start < 0 && end < 0) return {};
    // The line enters across this edge. With depths -2 and 6 the share is -2 / -8 = 0.25; the edge
    // length cancels out.
    if (start < 0) span.from = std::max(span.from, start / (start - end));
    if (end < 0) span.to = std::min(span.to, start / (start - end));
  }
  return span.from < span.to ? std::optional(span) : std::nullopt;
}

Outline Area::inside(Outline outline) const {
  for (std::size_t i = 0; i < corners_.size(); ++i) outline = clipped(outline, corners_[i], inwards(i));
  return outline;
}

std::vector<Outline> Area::outside(Outline outline) const {
  if (inside(outline).size() < 3) return {outline};
  std::vector<Outline> pieces;
  for (std::size_t i = 0; i < corners_.size(); ++i) {
    // What lies beyond this edge becomes a piece, and the next edge cuts just the remainder, so
    // pieces do not overlap. A square hole in the middle of a larger square gives four.
    if (Outline piece = clipped(outline, corners_[i], -inwards(i)); piece.size() > 2)
      pieces.push_back(std::move(piece));
    outline = clipped(outline, corners_[i], inwards(i));
  }
  return pieces;
}

Outline clipped(const Outline& outline, Vec2 point, Vec2 keep) {
  Outline kept;
  kept.reserve(outline.size() + 1);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[i + 1 == outline.size() ? 0 : i + 1];
    const double depth_a = dot(a - point, keep), depth_b = dot(b - point, keep);
    if (depth_a >= 0) kept.push_back(a);
    // Strictly opposite signs are needed, so a corner on the line is not added twice. Depths 3 and
    // -1 put the cut 3/4 of the way from a to b.
    if (depth_a * depth_b < 0) kept.push_back(a + (b - a) * (depth_a / (depth_a - depth_b)));
  }
  return kept;
}

void remove_span(std::vector<Span>& spans, Span gap) {
  std::vector<Span> left;
  for (const Span& span : spans) {
    // Up to two parts remain: {0, 1} without {0.3, 0.5} leaves {0, 0.3} and {0.5, 1}. A span clear
    // of the gap comes through whole by one of the two tests.
    if (gap.from > span.from) left.push_back({span.from, std::min(span.to, gap.from)});
    if (gap.to < span.to) left.push_back({std::max(span.from, gap.to), span.to});
  }
  spans = std::move(left);
}

void AreaIndex::for_each_square(const Area& area, auto&& visit) const {
  // An empty area still has its starting bounds of 1e30, which do not fit the integer squares
  // below.
  if (area.corners().empty()) return;
  const glm::ivec2 low = glm::floor(area.low() / square_size_), high = glm::floor(area.high() / square_size_);
  for (int x = low.x; x <= high.x; ++x) {
    // The key stays unique while z lies within 2^23 squares of 0; the 64-bit factor keeps the
    // product from overflowing.
    for (int z = low.y; z <= high.y; ++z) visit(x * std::int64_t{1 << 24} + z, (Vec2{x, z} + 0.5) * square_size_);
  }
}

int AreaIndex::add(const Area& area) {
  const int number = std::ssize(areas_);
  areas_.push_back(area);
  for_each_square(area, [&](std::int64_t key, Vec2 middle) {
    // Half a square's diagonal is 0.7071 of its side, so 0.71 misses no square that the area
    // reaches, yet a slanting strip is not entered throughout its bounding box.
    if (area.distance_to(middle) < square_size_ * 0.71) squares_[key].push_back(number);
  });
  return number;
}

std::vector<int> AreaIndex::overlapping(const Area& area) const {
  std::vector<int> found;
  for_each_square(area, [&](std::int64_t key, Vec2) {
    if (const auto square = squares_.find(key); square != squares_.end())
      std::ranges::copy_if(square->second, std::back_inserter(found), [&](int i) { return areas_[i].overlaps(area); });
  });
  // An area is entered under several squares and can be found repeatedly. Sorting makes the
  // repeats adjacent and restores the order of adding.
  std::ranges::sort(found);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

bool AreaIndex::touches(const Area& area) const {
  bool touched = false;
  for_each_square(area, [&](std::int64_t key, Vec2) {
    const auto square = squares_.find(key);
    // The walk over the squares cannot be stopped from here, so after a hit the remaining visits
    // return at once.
    if (touched || square == squares_.end()) return;
    touched = std::ranges::any_of(square->second, [&](int i) { return areas_[i].overlaps(area); });
  });
  return touched;
}

}  // namespace content
