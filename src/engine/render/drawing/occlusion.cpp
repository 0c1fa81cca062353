/*
 * Projects solid boxes onto a coarse grid of the view and tests other boxes against the depths
 * they leave there. `add_solid` lowers the depth of the cells that a box covers whole, and `hides`
 * reads the cells that another box touches, so solids must go in before the questions are asked.
 * Both err towards showing: solids are rounded inwards and tested boxes outwards, and a solid
 * counts by its farthest depth, a tested box by its nearest.
 */
#include "engine/render/drawing/occlusion.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kColumns = 128;
// The depth of a cell without an occluder: it lies beyond the boxes to be tested, so it hides none
// of them.
constexpr float kOpen = 1e30f;

double cross(Vec2 origin, Vec2 a, Vec2 b) {
  return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

/// The outline round those points, in order.
void convex_hull(std::vector<Vec2>& points, std::vector<Vec2>& hull) {
  // A monotone chain: the points are sorted by x and swept once there and once back. `<= 0` drops
  // points along a straight edge and repeated ones, so a flat outline ends with fewer than three.
  hull.clear();
  if (points.size() < 3) return;
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  hull.resize(points.size() * 2);
  std::size_t count = 0;
  for (const Vec2& point : points) {
    while (count >= 2 && cross(hull[count - 2], hull[count - 1], point) <= 0) --count;
    hull[count++] = point;
  }
  // The way back starts beside the last point, which is in the hull already, and `lower` keeps it
  // from undoing the first chain. It ends on the first point again, hence the `count - 1` below.
  for (std::size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
    while (count >= lower && cross(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
    hull[count++] = points[i];
  }
  hull.resize(count - 1);
}

/// Where a row of the map crosses a convex outline; an empty span if it misses.
std::pair<double, double> span_at(const std::vector<Vec2>& hull, double y) {
  double left = 1e30, right = -1e30;
  const auto widen = [&](double x) {
    left = std::min(left, x);
    right = std::max(right, x);
  };
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
    if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
    if (a.y == b.y) {
      widen(a.x);
      widen(b.x);
    } else {
      widen(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
    }
  }
  return {left, right};
}

}  // namespace

OcclusionMap::OcclusionMap(const View& view) {
  // Leaves `columns_` at 0, which makes `add_solid` return at once, and `any_` false, so that
  // `hides` says no.
  if (view.lens.orthographic_size > 0) return;
  from_world_ = glm::conjugate(view.eye.rotation);
  slope_y_ = std::tan(radians(view.lens.field_of_view / 2));
  slope_x_ = slope_y_ * view.aspect();
  nearest_ = std::max(view.lens.near_clip, 0.05);
  columns_ = kColumns;
  // Keeps the cells about square on the screen: at 16:9, 128 / 1.778 gives 72 rows.
  rows_ = std::max(1, static_cast<int>(std::lround(kColumns / view.aspect())));
  depth_.assign(static_cast<std::size_t>(columns_ * rows_), kOpen);
}

Vec3 OcclusionMap::into_view(Vec3 point) const { return from_world_ * point; }

Vec2 OcclusionMap::on_map(Vec3 in_view) const {
  return {(in_view.x / (in_view.z * slope_x_) + 1) / 2 * columns_,
          (1 - in_view.y / (in_view.z * slope_y_)) / 2 * rows_};
}

void OcclusionMap::add_solid(const std::array<Vec3, 8>& corners) {
  if (columns_ == 0) return;
  std::array<Vec3, 8> seen;
  double farthest = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    seen[i] = into_view(corners[i]);
    farthest = std::max(farthest, seen[i].z);
  }
  if (farthest <= nearest_) return;
  // What lies before the near plane, and where the box's edges pass through it.
  std::vector<Vec2>& outline = outline_;
  outline.clear();
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen[i].z >= nearest_) outline.push_back(on_map(seen[i]));
    for (const std::size_t axis : {1u, 2u, 4u}) {
      const std::size_t j = i ^ axis;
      // Takes each of the twelve edges once, and only those with one end on either side of the
      // near plane. With the plane at 0.5, an edge from depth 0 to 2 is cut at a share of 0.25.
      if (j < i || (seen[i].z >= nearest_) == (seen[j].z >= nearest_)) continue;
      const double share = (nearest_ - seen[i].z) / (seen[j].z - seen[i].z);
      outline.push_back(on_map(lerp(seen[i], seen[j], share)));
    }
  }
  std::vector<Vec2>& hull = hull_;
  convex_hull(outline, hull);
  if (hull.size() < 3) return;
  double top = 1e30, bottom = -1e30;
  for (const Vec2& point : hull) {
    top = std::min(top, point.y);
    bottom = std::max(bottom, point.y);
  }
  // Only cells that the outline covers whole: a cell is many pixels, and a sliver of it may show what is behind.
  const int first_row = std::max(0, static_cast<int>(std::ceil(top))),
            last_row = std::min(rows_, static_cast<int>(std::floor(bottom)));
  auto [left, right] = span_at(hull, first_row);
  for (int row = first_row; row < last_row; ++row) {
    const auto [next_left, next_right] = span_at(hull, row + 1);
    // The outline is convex, so what it spans at both the top and the bottom of a row it covers in
    // between. Spans of 3.2 to 9.7 and 2.5 to 8.9 fill columns 4 to 7.
    const int first = std::max(0, static_cast<int>(std::ceil(std::max(left, next_left)))),
              last = std::min(columns_, static_cast<int>(std::floor(std::min(right, next_right))));
    for (int column = first; column < last; ++column) {
      float& depth = depth_[static_cast<std::size_t>(row * columns_ + column)];
      depth = std::min(depth, static_cast<float>(farthest));
      any_ = true;
    }
    left = next_left;
    right = next_right;
  }
}

bool OcclusionMap::hides(const Bounds& box) const {
  if (!any_) return false;
  double nearest = 1e30;
  Vec2 low{1e30}, high{-1e30};
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z};
    const Vec3 seen = into_view(corner);
    // Such a corner has no usable place on the map, so the box counts as showing.
    if (seen.z < nearest_) return false;
    nearest = std::min(nearest, seen.z);
    const Vec2 point = on_map(seen);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const int first_column = std::max(0, static_cast<int>(std::floor(low.x))),
            last_column = std::min(columns_ - 1, static_cast<int>(std::floor(high.x))),
            first_row = std::max(0, static_cast<int>(std::floor(low.y))),
            last_row = std::min(rows_ - 1, static_cast<int>(std::floor(high.y)));
  if (first_column > last_column || first_row > last_row) return false;
  for (int row = first_row; row <= last_row; ++row) {
    for (int column = first_column; column <= last_column; ++column) {
      if (depth_[static_cast<std::size_t>(row * columns_ + column)] >= nearest) return false;
    }
  }
  return true;
}

}  // namespace engine
