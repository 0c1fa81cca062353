/*
 * Edits shapes in ways a matrix cannot: bending, cutting, splitting, shading, colouring and
 * texture mapping. Each method works on a fresh geometry() with all earlier steps applied and
 * wraps the result in a new shape, so the original stays as it was. with_points serves changes
 * that depend on a point alone; with_corners serves those that differ between triangles meeting at
 * a point, and splits points where needed. deform and smooth recompute normals through
 * with_blended_normals, and tapered, bent and roughened are all built on deform.
 */
#include <algorithm>
#include <map>

#include "content/kit/shapes/shape.h"
#include "engine/core/random.h"

namespace content {
namespace {

using Point = Geometry::Point;
// Marks the end of a chain in with_corners, so no real point may have this index.
constexpr std::uint32_t kNone = ~0u;

/// The same for points that are in one place, up to rounding.
std::uint64_t place_key(Vec3 position) {
  std::uint64_t key = 0;
  for (const double axis : {position.x, position.y, position.z}) {
    // Rounds to steps of 1e-5 and chains the axes, so swapped coordinates give another key. The
    // shift moves round values off the border between steps: 0.000005 scales to 0.5, which noise
    // could round either way, but 0.637 goes firmly to 1.
    key = Random(key ^ static_cast<std::uint64_t>(std::llrint(axis * 1e5 + 0.137))).bits();
  }
  return key;
}

// Blending two unit normals gives a shorter one, hence the normalizing.
Point between(const Point& a, const Point& b, double t) {
  return {lerp(a.position, b.position, t), normalized(lerp(a.normal, b.normal, t)), lerp(a.uv, b.uv, t),
          lerp(a.color, b.color, t)};
}

Shape with_points(const Shape& shape, const std::function<void(Point&)>& change) {
  Geometry geometry = shape.geometry();
  // Runs once per point, however many triangles share it.
  for (Point& point : geometry.points) change(point);
  return Shape(std::move(geometry));
}

/// Lets each corner of each triangle change its point, sharing again the points that come out alike.
Shape with_corners(const Geometry& old, const std::function<void(std::size_t corner, Point&)>& change) {
  Geometry result;
  // For each old point, `latest` holds the newest point made from it and `earlier` links each new
  // point to the one before. Where three flat faces share a point, its chain grows to three.
  std::vector<std::uint32_t> latest(old.points.size(), kNone), earlier;
  for (std::size_t corner = 0; corner < old.indices.size(); ++corner) {
    Point point = old.points[old.indices[corner]];
    change(corner, point);
    const auto alike = [&](const Point& other) {
      // Position is not compared, because a chain only holds copies of one old point. `change`
      // must therefore leave the position alone.
      return length(other.normal - point.normal) < 1e-3 && other.color == point.color && other.uv == point.uv;
    };
    std::uint32_t& head = latest[old.indices[corner]];
    std::uint32_t index = head;
    while (index != kNone && !alike(result.points[index])) index = earlier[index];
    if (index == kNone) {
      // The link has to be stored before head is overwritten, and the index taken before the point
      // is added.
      earlier.push_back(head);
      head = index = result.points.size();
      result.points.push_back(point);
    }
    result.indices.push_back(index);
  }
  return Shape(std::move(result));
}

Shape without_unused_points(const Geometry& geometry) {
  // Changing nothing is enough: only points that some corner refers to are copied.
  return with_corners(geometry, [](std::size_t, Point&) {});
}

/// Gives each corner the mean normal of those faces round its place that `blends` accepts, weighted by their angle.
Shape with_blended_normals(const Geometry& geometry, const std::function<bool(std::size_t, std::size_t)>& blends) {
  const std::size_t count = geometry.indices.size();
  const auto position = [&](std::size_t corner) { return geometry.points[geometry.indices[corner]].position; };
  std::vector<Vec3> weighted(count), normals(count);
  std::vector<std::pair<std::uint64_t, std::size_t>> places;
  for (std::size_t corner = 0; corner < count; ++corner) {
    const std::size_t face = corner - corner % 3;
    const Vec3 a = position(face + (corner + 1) % 3) - position(corner);
    const Vec3 b = position(face + (corner + 2) % 3) - position(corner);
    const Vec3 normal = cross(a, b);
    // The weight is the corner's angle in radians, so the way a flat face is split does not
    // matter: two triangles of 45 degrees count as much as one of 90.
    weighted[corner] = normalized(normal) * std::atan2(length(normal), dot(a, b));
    places.emplace_back(place_key(position(corner)), corner);
  }
  // Brings corners with equal keys together, so that points which are separate in the list but in
  // one place can still share a normal.
  std::ranges::sort(places);
  for (std::size_t first = 0, end = 0; first < count; first = end) {
    while (end < count && places[end].first == places[first].first) ++end;
    for (std::size_t i = first; i < end; ++i) {
      for (std::size_t j = first; j < end; ++j) {
        // A corner always counts its own face, whatever `blends` says. Every pair at a place is
        // tested, so the cost grows with the square of the corners that meet there.
        if (i == j || blends(places[i].second, places[j].second))
          normals[places[i].second] += weighted[places[j].second];
      }
    }
  }
  return with_corners(geometry, [&](std::size_t corner, Point& point) {
    // Opposite faces can cancel each other out, which leaves no direction to normalize.
    point.normal = length(normals[corner]) > 1e-9 ? normalized(normals[corner]) : kUp;
  });
}

/// Right and down on a surface, for somebody upright who looks at it.
std::pair<Vec3, Vec3> picture_axes(Vec3 front) {
  // A front that points straight up or down has no cross product with kUp, so a fixed right is
  // used.
  const Vec3 right = length(flat(front)) > 1e-6 ? normalized(cross(front, kUp)) : kRight;
  // With up at (0, 1, 0), a front of (0, 0, -1) gives right (1, 0, 0) and down (0, -1, 0).
  return {right, normalized(cross(front, right))};
}

}  // namespace

Shape Shape::deform(const std::function<Vec3(Vec3)>& move) const {
  Geometry moved = geometry();
  // Only positions change here, so the test below still compares the old normals. Corners that
  // agreed to within about 2.6 degrees are blended again and harder edges stay apart. `move` must
  // give the same answer for the same place, or the surface tears.
  for (Point& point : moved.points) point.position = move(point.position);
  return with_blended_normals(moved, [&](std::size_t a, std::size_t b) {
    return dot(moved.points[moved.indices[a]].normal, moved.points[moved.indices[b]].normal) > 0.999;
  });
}

Shape Shape::tapered(double top_x, double top_z) const {
  const Bounds box = bounds();
  return deform([&](Vec3 p) {
    const double t = inverse_lerp(box.min.y, box.max.y, p.y);
    // Scales about the middle of the box, not the origin. With top_x 0.5, a point 2 to the right
    // of the centre comes to 1 at the top, 1.5 halfway up and stays at 2 at the bottom.
    return box.center() + (p - box.center()) * Vec3{lerp(1, top_x, t), 1, lerp(1, top_z, t)};
  });
}

Shape Shape::bent(double radius) const {
  return deform([&](Vec3 p) {
    // x becomes length along an arc, so lengths at z = 0 are kept: x = radius * pi / 2 lands at x
    // = radius, z = radius. Points at x = 0 do not move. Only existing points bend, so a long
    // piece needs enough of them.
    const double angle = p.x / radius, reach = radius - p.z;
    return Vec3{reach * std::sin(angle), p.y, radius - reach * std::cos(angle)};
  });
}

Shape Shape::roughened(double amount, int seed) const {
  // The random push is seeded by place, not by index, so separate points at a hard edge move
  // together and no gap opens.
  return deform([&](Vec3 p) { return p + Random(place_key(p) + seed).inside_unit_sphere() * amount; });
}

Shape Shape::inflated(double distance) const {
  // Points at a hard edge have different normals, so the faces there move apart.
  return with_points(*this, [&](Point& point) { point.position += point.normal * distance; });
}

Shape Shape::subdivided(int times) const {
  Geometry result = geometry();
  for (int round = 0; round < times; ++round) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    const auto middle = [&](std::uint32_t a, std::uint32_t b) {
      // The key has the smaller index first, so both triangles on an edge find the same middle
      // point and no crack appears. The size passed in is the index that the new point gets on the
      // next line.
      const auto [entry, fresh] = middles.emplace(std::minmax(a, b), result.points.size());
      if (fresh) result.points.push_back(between(result.points[a], result.points[b], 0.5));
      return entry->second;
    };
    std::vector<std::uint32_t> finer;
    for (std::size_t i = 0; i < result.indices.size(); i += 3) {
      const std::uint32_t a = result.indices[i], b = result.indices[i + 1], c = result.indices[i + 2];
      const std::uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
      // Three corner triangles and the middle one, all wound like the original. Two rounds turn 12
      // triangles into 192.
      finer.insert(finer.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
    }
    result.indices = std::move(finer);
  }
  return Shape(std::move(result));
}

Shape Shape::clipped(Vec3 point_on_plane, Vec3 keep) const {
  Geometry result = geometry();
  std::vector<std::uint32_t> old, kept;
  old.swap(result.indices);
  // Only the sign and the ratio of heights are used, so `keep` need not have length 1.
  const auto height = [&](std::uint32_t i) { return dot(result.points[i].position - point_on_plane, keep); };
  for (std::size_t face = 0; face < old.size(); face += 3) {
    kept.clear();
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t a = old[face + k], b = old[face + (k + 1) % 3];
      if (height(a) >= 0) kept.push_back(a);
      // Goes round the triangle and adds a point wherever an edge crosses the plane. Heights of 3
      // and -1 put it at 3 / 4 of the way. The signs differ here, so the divisor is not 0.
      if ((height(a) >= 0) == (height(b) >= 0)) continue;
      kept.push_back(result.points.size());
      result.points.push_back(between(result.points[a], result.points[b], height(a) / (height(a) - height(b))));
    }
    // One corner kept gives a triangle, two give a quad, cut into a fan. A corner exactly on the
    // plane can yield points in one place, which add_triangle leaves out.
    for (std::size_t k = 2; k < kept.size(); ++k) result.add_triangle(kept[0], kept[k - 1], kept[k]);
  }
  return without_unused_points(result);
}

Shape Shape::where(const std::function<bool(Vec3, Vec3)>& test) const {
  Geometry result = geometry();
  std::vector<std::uint32_t> kept;
  for (std::size_t i = 0; i < result.indices.size(); i += 3) {
    if (!test(result.face_center(i), normalized(result.face_normal(i)))) continue;
    kept.insert(kept.end(), &result.indices[i], &result.indices[i] + 3);
  }
  result.indices = std::move(kept);
  return without_unused_points(result);
}

Shape Shape::bottomless() const {
  // Drops only faces within about 8 degrees of straight down; steeper undersides stay.
  return where([](Vec3, Vec3 normal) { return normal.y > -0.99; });
}

Shape Shape::inside_out() const {
  Geometry result = geometry();
  for (Point& point : result.points) point.normal = -point.normal;
  // Reversing the whole list turns each triangle round and keeps the groups of three: 0 1 2 3 4 5
  // becomes 5 4 3 2 1 0.
  std::ranges::reverse(result.indices);
  return Shape(std::move(result));
}

Shape Shape::two_sided() const { return *this + inside_out(); }

Shape Shape::smooth(double crease) const {
  const Geometry old = geometry();
  std::vector<Vec3> faces;
  for (std::size_t i = 0; i < old.indices.size(); i += 3) faces.push_back(normalized(old.face_normal(i)));
  // The slack lets an edge of exactly `crease` degrees still count as smooth. Faces are compared
  // by their true normals, so earlier shading has no influence.
  const double least = cos_degrees(crease) - 1e-6;
  return with_blended_normals(old,
                              [&](std::size_t a, std::size_t b) { return dot(faces[a / 3], faces[b / 3]) >= least; });
}

Shape Shape::faceted() const {
  const Geometry old = geometry();
  return with_corners(
      old, [&](std::size_t corner, Point& point) { point.normal = normalized(old.face_normal(corner - corner % 3)); });
}

Shape Shape::colored_by(const std::function<Color(Vec3)>& color) const {
  return with_points(*this, [&](Point& point) { point.color = point.color * color(point.position); });
}

Shape Shape::faces_colored_by(const std::function<Color(Vec3, Vec3)>& color) const {
  const Geometry old = geometry();
  Color face;
  return with_corners(old, [&](std::size_t corner, Point& point) {
    // Asks once per triangle, at its first corner, and keeps the answer for the other two. This
    // relies on with_corners visiting the corners in order.
    if (corner % 3 == 0) face = color(old.face_center(corner), normalized(old.face_normal(corner)));
    point.color = point.color * face;
  });
}

Shape Shape::gradient(Tint bottom, Tint top) const {
  const Bounds box = bounds();
  return colored_by([&](Vec3 p) { return lerp(bottom, top, inverse_lerp(box.min.y, box.max.y, p.y)); });
}

Shape Shape::uv_tiled(double tile_width, double tile_height) const {
  const Geometry old = geometry();
  std::pair<Vec3, Vec3> axes;
  return with_corners(old, [&](std::size_t corner, Point& point) {
    if (corner % 3 == 0) {
      const Vec3 normal = old.face_normal(corner), size = glm::abs(normal);
      // Picks the axis with the largest part of the normal: (0.2, 0.9, -0.3) is mapped from above.
      // Equal x and z go to z.
      const int nearest = size.y > std::max(size.x, size.z) ? 1 : size.x > size.z ? 0 : 2;
      Vec3 front;
      front[nearest] = sign(normal[nearest]);
      axes = picture_axes(front);
    }
    // Uses the position itself, so the pattern runs on across neighbouring triangles with the same
    // axis. At 3 units along and a tile width of 2, u is 1.5.
    point.uv = {dot(point.position, axes.first) / tile_width, dot(point.position, axes.second) / tile_height};
  });
}

Shape Shape::uv_fitted(Vec3 front) const {
  const auto [right, down] = picture_axes(front);
  Geometry result = geometry();
  Bounds box;
  for (Point& point : result.points) {
    // The first pass parks plain distances in uv to find their range, and the second scales them
    // to 0..1. Between -2 and 2, a point at 1 gets 0.75.
    point.uv = {dot(point.position, right), dot(point.position, down)};
    box.add(Vec3(point.uv, 0));
  }
  for (Point& point : result.points) {
    point.uv = {inverse_lerp(box.min.x, box.max.x, point.uv.x), inverse_lerp(box.min.y, box.max.y, point.uv.y)};
  }
  return Shape(std::move(result));
}

Shape Shape::uv_rect(Vec2 top_left, Vec2 bottom_right) const {
  // From (0, 0) to (0.5, 1), a uv of (0.5, 0.5) becomes (0.25, 0.5).
  return with_points(*this, [&](Point& point) { point.uv = top_left + (bottom_right - top_left) * point.uv; });
}

}  // namespace content
