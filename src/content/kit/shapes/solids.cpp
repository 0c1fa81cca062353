/*
 * Builds solids and flat faces from a few generators. Round solids come down to a profile that
 * `lathe` spins about y; boxes, wedges and quads scale a unit shape that is built on first use and
 * kept for later calls; flat outlines go through `sheet` to `facet`, which triangulates them. A
 * generator fills a Geometry with points and joins them by index, so the order in which corners
 * and rows are added settles which way the surface faces.
 */
#include "content/kit/shapes/solids.h"

#include <algorithm>

namespace content {
namespace {

Shape unit_cube() {
  const Shape side = quad(1, 1).at(0, 0, -0.5);
  return side.ring(4) + side.facing(kUp) + side.facing(-kUp);
}

/// A sphere's eight corners, pulled apart to the corners of a box.
Geometry pulled_sphere(Vec3 size, double radius, int steps) {
  // A radius above half the smallest side would make `core` negative and the corners would cross.
  // Size (4, 2, 2) with radius 3 gets radius 1 and core (1, 0, 0): a sphere pulled apart along x
  // alone.
  radius = std::min(radius, std::min({size.x, size.y, size.z}) / 2);
  const Vec3 core = size / 2 - radius;
  const int per_corner = steps + 1, columns = 4 * per_corner + 1;
  Geometry result;
  for (int row = 0; row < 2 * per_corner; ++row) {
    const int half = row / per_corner;
    const double latitude = 90.0 * (row - half) / steps - 90;
    for (int column = 0; column < columns; ++column) {
      // Each quarter starts at the longitude where the last one ended, but belongs to the next
      // corner. At 1 step the columns stand at 0, 90, 90, 180, 180, 270, 270, 360 and 360 degrees,
      // and the strip between two equal ones is a flat side of the box. Rows do the same with
      // latitudes -90, 0, 0, 90.
      const int quarter = column / per_corner;
      const double longitude = 90.0 * (column - quarter) / steps, middle = 90 * quarter + 45;
      const Vec3 normal{sin_degrees(longitude) * cos_degrees(latitude), sin_degrees(latitude),
                        cos_degrees(longitude) * cos_degrees(latitude)};
      const Vec3 corner{sign(sin_degrees(middle)), half ? 1 : -1, sign(cos_degrees(middle))};
      const Vec3 position = core * corner + normal * radius;
      result.add_point(position, normal, {0.5 + position.x / size.x, 0.5 - position.y / size.y});
    }
  }
  result.add_grid(2 * per_corner, columns);
  const std::uint32_t top = (2 * per_corner - 1) * columns;
  // The grid leaves both ends open. In an end row the points of one quarter coincide, so one from
  // each quarter gives the four corners of the rectangle, filled by two triangles. The top takes
  // them in the opposite order to face up.
  for (int k = 1; k < 3; ++k) {
    result.add_triangle(0, (k + 1) * per_corner, k * per_corner);
    result.add_triangle(top, top + k * per_corner, top + (k + 1) * per_corner);
  }
  return result;
}

}  // namespace

Shape box(double width, double height, double depth) {
  static const Shape cube = unit_cube();
  return cube.scaled(width, height, depth);
}

Shape box_between(Vec3 corner, Vec3 opposite) {
  // The absolute value lets the two corners come in either order on each axis.
  const Vec3 size = glm::abs(opposite - corner);
  return box(size.x, size.y, size.z).at((corner + opposite) / 2);
}

Shape bevel_box(double width, double height, double depth, double bevel) {
  return rounded_box(width, height, depth, bevel, 1).faceted();
}

Shape rounded_box(double width, double height, double depth, double radius, int steps) {
  return Shape(pulled_sphere({width, height, depth}, radius, std::max(steps, 1)));
}

Shape wedge(double width, double height, double depth) {
  static const Shape ramp = extrude_x({{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}}, 1);
  return ramp.scaled(width, height, depth);
}

Shape cylinder(double radius, double height, int sides) { return frustum(radius, radius, height, sides); }

Shape cone(double radius, double height, int sides) { return frustum(radius, 0, height, sides); }

Shape frustum(double bottom_radius, double top_radius, double height, int sides) {
  const double y = height / 2;
  Geometry side = lathe({{bottom_radius, -y}, {top_radius, y}}, sides).geometry();
  // The caps get points of their own, because the side's normals point sideways and the rim must
  // stay hard. `way` flips the normal and the direction round the circle together, so both caps
  // face outwards. A radius of 0 gets no cap, which lets a cone end in its tip.
  for (const auto& [radius, way] : {std::pair{bottom_radius, -1.0}, std::pair{top_radius, 1.0}}) {
    if (radius <= 0) continue;
    const std::uint32_t first = side.points.size();
    for (int i = 0; i < sides; ++i) {
      const Vec2 around{sin_degrees(way * 360 * i / sides), cos_degrees(360.0 * i / sides)};
      side.add_point({around.x * radius, y * way, around.y * radius}, kUp * way, 0.5 + around * Vec2{0.5, -0.5});
      if (i >= 2) side.add_triangle(first, first + i - 1, first + i);
    }
  }
  return Shape(std::move(side));
}

Shape pipe(double outer_radius, double inner_radius, double height, int sides) {
  const double y = height / 2;
  return lathe({{inner_radius, -y}, {outer_radius, -y}, {outer_radius, y}, {inner_radius, y}, {inner_radius, -y}},
               sides);
}

// At the least 2 steps the profile turns by 90 degrees at the equator, still under the crease of
// 100, so even the coarsest sphere is shaded smooth.
Shape sphere(double radius, int sides) { return lathe(arc({}, radius, -90, 90, std::max(sides / 2, 2)), sides, 100); }

Shape ellipsoid(double width, double height, double depth, int sides) {
  return sphere(0.5, sides).scaled(width, height, depth);
}

Shape dome(double radius, int sides) {
  // The crease of 60 lies between the turns within the arc, at most 45 degrees, and the turn of
  // over 90 at the rim, so the base keeps its hard edge.
  return lathe(joined({{{0, 0}}, arc({}, radius, 0, 90, std::max(sides / 4, 2))}), sides, 60);
}

Shape capsule(double radius, double height, int sides) {
  // A height below two radii leaves no straight part, and the result is a full sphere, taller than
  // asked.
  const double y = std::max(height / 2 - radius, 0.0);
  const int steps = std::max((sides + 2) / 4, 2);
  return lathe(joined({arc({0, -y}, radius, -90, 0, steps), arc({0, y}, radius, 0, 90, steps)}), sides, 100);
}

Shape torus(double radius, double tube_radius, int sides, int tube_sides) {
  // The arc ends where it starts, on the side nearest the axis, so `lathe` treats it as a loop and
  // shades across the seam.
  return lathe(arc({radius, 0}, tube_radius, -180, 180, tube_sides), sides, 130);
}

Shape rod(Vec3 from, Vec3 to, double radius, int sides) {
  return cylinder(radius, distance(from, to), sides).along(to - from).at((from + to) / 2);
}

Shape beam(Vec3 from, Vec3 to, double width, double height) {
  return box(width, height, distance(from, to)).facing(from - to).at((from + to) / 2);
}

Shape quad(double width, double height) {
  static const Shape square = sheet(rectangle(1, 1));
  return square.scaled(width, height, 1);
}

Shape disc(double radius, int sides) { return sheet(circle(radius, sides)); }

Shape sheet(const Outline& outline) {
  Path corners = at_depth(outline, 0);
  // `facet` needs its corners clockwise from the front, so an outline running the other way is
  // turned round here.
  if (signed_area(outline) > 0) std::ranges::reverse(corners);
  return facet(corners);
}

Shape facet(const Path& corners) {
  Vec3 normal;
  // The sum of the fan's cross products is twice the area, pointing to the front. It also holds
  // for concave outlines, where triangles that fold back subtract. Fewer than three corners, or
  // corners on one line, give about zero and an empty shape.
  for (std::size_t i = 2; i < corners.size(); ++i)
    normal += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  if (length(normal) < 1e-12) return {};
  normal = normalized(normal);
  // kUp is no use as a helper when the normal is nearly vertical, as their cross product vanishes.
  // The two axes and the normal keep one handedness, so the flattened corners always run
  // counter-clockwise.
  const Vec3 across = normalized(cross(normal, std::abs(normal.y) < 0.9 ? kUp : kRight)), along = cross(normal, across);
  Geometry result;
  Outline flattened;
  for (const Vec3& corner : corners) {
    result.add_point(corner, normal);
    flattened.emplace_back(dot(corner, across), dot(corner, along));
  }
  for (const auto [a, b, c] : triangulate(flattened)) result.add_triangle(a, b, c);
  return Shape(std::move(result)).uv_fitted(normal);
}

Shape plane(double width, double depth, int columns, int rows) {
  Geometry result;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
      result.add_point({(uv.x - 0.5) * width, 0, (0.5 - uv.y) * depth}, kUp, uv);
    }
  }
  result.add_grid(rows + 1, columns + 1);
  return Shape(std::move(result));
}

Shape lathe(const Outline& profile, int sides, double crease) {
  Outline points = joined({profile});
  if (points.size() < 2) return {};
  // Closed through the axis, the profile must run up its outer side for the surface to face outwards.
  const bool loop = distance(points.front(), points.back()) < 1e-9;
  // Two points on the axis close the profile into an area whose sign tells its direction. A flat
  // profile has no area and keeps the order it was given, which then decides the side it faces.
  const double area = signed_area(joined({points, {{0, points.back().y}, {0, points.front().y}}}));
  if (area < -1e-12) std::ranges::reverse(points);

  const int edges = std::ssize(points) - 1;
  const auto edge_normal = [&](int edge) {
    const Vec2 along = normalized(points[edge + 1] - points[edge]);
    return Vec2{along.y, -along.x};
  };
  double total = 0, reached = 0;
  for (int edge = 0; edge < edges; ++edge) total += distance(points[edge], points[edge + 1]);

  const Outline around = arc({}, 1, 0, 360, sides);
  Geometry result;
  int rows = 0;
  const auto add_row = [&](Vec2 point, Vec2 normal) {
    // The first point of the ring is repeated at the end, so that the texture can run from u = 1
    // to u = 0 without wrapping back.
    for (int i = 0; i <= sides; ++i) {
      const Vec3 out{around[i].y, 0, around[i].x};
      result.add_point(out * point.x + kUp * point.y, out * normal.x + kUp * normal.y,
                       {1 - static_cast<double>(i) / sides, 1 - reached / total});
    }
    ++rows;
  };
  for (int i = 0; i <= edges; ++i) {
    if (i > 0) reached += distance(points[i - 1], points[i]);
    Vec2 before = edge_normal(i > 0 ? i - 1 : loop ? edges - 1 : 0);
    Vec2 after = edge_normal(i < edges ? i : loop ? 0 : edges - 1);
    // At a pole the profile goes on as its own mirror image; a lone edge is a cone, and keeps its tip.
    if (!loop && edges > 1 && std::abs(points[i].x) < 1e-9 && (i == 0 || i == edges)) (i == 0 ? before : after).x *= -1;
    // A smooth corner makes one row with the mean normal; a hard one makes two rows in the same
    // place, one for each edge. The closed profile of `pipe` has 90 degree corners, so it gets 8
    // rows: two at each inner point and one at each end.
    if (dot(before, after) >= cos_degrees(crease)) {
      add_row(points[i], normalized(before + after));
      continue;
    }
    if (i > 0) add_row(points[i], before);
    if (i < edges) add_row(points[i], after);
  }
  result.add_grid(rows, sides + 1);
  return Shape(std::move(result));
}

}  // namespace content
