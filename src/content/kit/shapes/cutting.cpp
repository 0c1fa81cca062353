/*
 * Cuts triangle meshes with convex regions, each held as a list of planes whose normals point
 * inwards. The public cuts all go through `split`, which copies untouched triangles whole and
 * clips the others plane by plane into a part inside and offcuts outside. Two further functions
 * work on a mesh directly: one gives a sheet its back and edges, the other casts a ray. A small
 * tolerance decides what counts as lying on a plane or on a triangle's edge.
 */
#include "content/kit/shapes/cutting.h"

#include <algorithm>
#include <map>

namespace content {
namespace {

using Point = Geometry::Point;
using Polygon = std::vector<Point>;

constexpr double kHair = 1e-7;

Point between(const Point& a, const Point& b, double t) {
  // Mixing two unit normals shortens them, so the result is normalized again.
  return {lerp(a.position, b.position, t), normalized(lerp(a.normal, b.normal, t)), lerp(a.uv, b.uv, t),
          lerp(a.color, b.color, t)};
}

/// The part of a polygon where `depth` is positive.
Polygon clip(const Polygon& polygon, auto depth) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
    const double a = depth(from), b = depth(to);
    // A corner within a hair of the plane is kept whichever side is asked for, and no new point is
    // made beside it, which avoids slivers. A true crossing is placed by the depths: 3 and -1 give
    // t = 3 / 4.
    if (a >= -kHair) kept.push_back(from);
    if ((a > kHair && b < -kHair) || (a < -kHair && b > kHair)) kept.push_back(between(from, to, a / (a - b)));
  }
  return kept;
}

void add_polygon(Geometry& target, const Polygon& polygon) {
  // Clipping can leave a single corner or edge that only touches the plane.
  if (polygon.size() < 3) return;
  const auto first = static_cast<std::uint32_t>(target.points.size());
  target.points.insert(target.points.end(), polygon.begin(), polygon.end());
  // A fan from the first corner, which suits convex polygons only: five corners give three
  // triangles.
  for (std::uint32_t i = 2; i < polygon.size(); ++i) target.add_triangle(first, first + i - 1, first + i);
}

/// Copies whole triangles, which go on sharing their corners.
class TriangleCopier {
 public:
  TriangleCopier(const Geometry& source, Geometry* target)
      : source_(source), target_(target), copies_(target ? source.points.size() : 0, -1) {}

  void copy(std::size_t first) {
    if (!target_) return;
    for (std::size_t i = first; i < first + 3; ++i) {
      int& copy = copies_[source_.indices[i]];
      if (copy < 0) {
        copy = static_cast<int>(target_->points.size());
        target_->points.push_back(source_.points[source_.indices[i]]);
      }
      target_->indices.push_back(copy);
    }
  }

 private:
  const Geometry& source_;
  Geometry* target_;
  // For each source point its index in the target, or -1 while it has not been copied; empty
  // without a target.
  std::vector<int> copies_;
};

}  // namespace

Region Region::prism(const Outline& outline, Vec3 first_axis, Vec3 second_axis) {
  Region region;
  // `turn` reverses the edges of an outline that runs the other way round, so that the normals
  // point inwards for either winding. The planes are intersected, so a hollow in the outline would
  // not be followed.
  const double turn = sign(signed_area(outline));
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], along = normalized(outline[(i + 1) % outline.size()] - from) * turn;
    if (along == Vec2{}) continue;
    const Vec3 inwards = second_axis * along.x - first_axis * along.y;
    region.planes_.push_back({inwards, dot(inwards, first_axis * from.x + second_axis * from.y)});
  }
  return region;
}

Region Region::from_side(const Outline& outline) { return prism(outline, kForward, kUp); }
Region Region::from_end(const Outline& outline) { return prism(outline, kRight, kUp); }
Region Region::from_above(const Outline& outline) { return prism(outline, kRight, kForward); }

Region Region::beyond(Vec3 point_on_plane, Vec3 keep) const {
  Region region = *this;
  // The normal has unit length, so that depths and offsets are true distances. Below y = 2 the
  // offset is -2, and a point at y = 1 has depth -1 + 2 = 1, which is inside.
  region.planes_.push_back({normalized(keep), dot(normalized(keep), point_on_plane)});
  return region;
}

Region Region::shrunk(double distance) const {
  Region region = *this;
  for (Plane& plane : region.planes_) plane.offset += distance;
  return region;
}

Region Region::flipped_x() const {
  Region region = *this;
  // Mirroring both a point and a normal in x leaves their dot product alone, so the offset stays.
  for (Plane& plane : region.planes_) plane.inwards.x *= -1;
  return region;
}

Shape Region::of(const Shape& shape) const {
  Geometry inside;
  split(shape, &inside, nullptr);
  return Shape(std::move(inside));
}

Shape Region::cut_from(const Shape& shape) const {
  Geometry outside;
  split(shape, nullptr, &outside);
  return Shape(std::move(outside));
}

Shape Region::take_from(Shape& shape, double gap) const {
  // The piece must be taken before `shape` is overwritten. Only the piece is shrunk, so the strip
  // of width `gap` ends up in neither.
  const Shape piece = shrunk(gap).of(shape);
  shape = cut_from(shape);
  return piece;
}

void Region::split(const Shape& shape, Geometry* inside, Geometry* outside) const {
  const Geometry source = shape.geometry();
  TriangleCopier to_inside(source, inside), to_outside(source, outside);
  for (std::size_t first = 0; first < source.indices.size(); first += 3) {
    const auto corner = [&](int i) -> const Point& { return source.points[source.indices[first + i]]; };
    const auto shuts_out = [&](const Plane& plane) {
      return std::max({dot(plane.inwards, corner(0).position), dot(plane.inwards, corner(1).position),
                       dot(plane.inwards, corner(2).position)}) <= plane.offset + kHair;
    };
    // Sorting these out first keeps a triangle that is wholly behind a later plane from being
    // sliced by the earlier ones. A triangle lying in a face counts as outside.
    if (std::ranges::any_of(planes_, shuts_out)) {
      to_outside.copy(first);
      continue;
    }
    Polygon rest{corner(0), corner(1), corner(2)};
    std::vector<Polygon> offcuts;
    for (const Plane& plane : planes_) {
      const auto depth = [&](const Point& point) { return dot(plane.inwards, point.position) - plane.offset; };
      // A plane that cuts nothing off leaves no offcut, so an empty list later means that the
      // triangle is whole.
      if (std::ranges::all_of(rest, [&](const Point& point) { return depth(point) >= -kHair; })) continue;
      // The offcut is taken before `rest` is trimmed. Each one therefore lies within the planes
      // before it, and the pieces cover the triangle without overlapping.
      offcuts.push_back(clip(rest, [&](const Point& point) { return -depth(point); }));
      rest = clip(rest, depth);
    }
    // The triangle passed a corner of the region without entering it; the offcuts are dropped and
    // it is kept in one piece.
    if (rest.size() < 3) {
      to_outside.copy(first);
    } else if (offcuts.empty()) {
      to_inside.copy(first);
    } else {
      if (inside) add_polygon(*inside, rest);
      for (const Polygon& offcut : offcuts) {
        if (outside) add_polygon(*outside, offcut);
      }
    }
  }
}

Shape backing(const Shape& sheet, double thickness) {
  const Geometry front = sheet.geometry();
  using Key = std::array<int, 3>;
  const auto key_of = [&](std::uint32_t index) {
    // Matches corners by place rather than index, since points may be doubled for their normals or
    // uv. The grid is 1/2000 of a unit: 0.25 and 0.2501 both give 500.
    const Vec3 p = front.points[index].position * 2000;
    return Key{round_to_int(p.x), round_to_int(p.y), round_to_int(p.z)};
  };
  // An edge that two triangles share is met once in each direction.
  std::map<std::pair<Key, Key>, std::pair<std::uint32_t, std::uint32_t>> border;
  for (std::size_t i = 0; i < front.indices.size(); ++i) {
    const std::uint32_t from = front.indices[i], to = front.indices[i % 3 == 2 ? i - 2 : i + 1];
    // What remains at the end are the edges with a triangle on one side only. This relies on
    // neighbouring triangles having the same winding.
    if (!border.erase({key_of(to), key_of(from)})) border[{key_of(from), key_of(to)}] = {from, to};
  }
  Geometry edges;
  for (const auto& [keys, ends] : border) {
    const Point &from = front.points[ends.first], &to = front.points[ends.second];
    const Vec3 normal = normalized(cross(to.position - from.position, from.normal));
    // Starts at `to`, running the edge backwards as a neighbouring triangle would, so that the
    // wall's winding agrees with the front's.
    add_polygon(edges, {{to.position, normal},
                        {from.position, normal},
                        {from.position - from.normal * thickness, normal},
                        {to.position - to.normal * thickness, normal}});
  }
  // The front is not included; the caller still has to add `sheet` itself.
  return sheet.inflated(-thickness).inside_out() + Shape(std::move(edges));
}

std::optional<SurfacePoint> first_hit(const Shape& shape, Vec3 origin, Vec3 direction) {
  const Geometry source = shape.geometry();
  std::optional<SurfacePoint> nearest;
  double nearest_distance = 1e30;
  for (std::size_t i = 0; i < source.indices.size(); i += 3) {
    const Point &a = source.points[source.indices[i]], &b = source.points[source.indices[i + 1]],
                &c = source.points[source.indices[i + 2]];
    const Mat3 axes{b.position - a.position, c.position - a.position, -direction};
    // The ray runs along the triangle's plane, or the triangle has no area, so there is no inverse
    // to use.
    if (std::abs(glm::determinant(axes)) < 1e-12) continue;
    const Vec3 at = inverse(axes) * (origin - a.position);  // two shares of the triangle, and the distance
    // The slack at the edges keeps a ray from slipping between two neighbouring triangles. `at.z`
    // counts in lengths of `direction`.
    if (at.x < -kHair || at.y < -kHair || at.x + at.y > 1 + kHair || at.z < 0 || at.z >= nearest_distance) continue;
    nearest_distance = at.z;
    // The normal is blended from the corners and is not turned towards the ray when the back is
    // hit.
    nearest = {origin + direction * at.z, normalized(a.normal * (1 - at.x - at.y) + b.normal * at.x + c.normal * at.y)};
  }
  return nearest;
}

}  // namespace content
