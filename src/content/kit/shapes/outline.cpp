/*
 * Builds flat outlines and 3D paths as plain point lists, and turns one list into another. Most
 * ready-made shapes lean on a few helpers: arc supplies the round parts, mirrored completes a
 * right half, and stretched and rotated fit the result to size. Two templates do the rounding and
 * curving for both Vec2 and Vec3 points. No state is kept between calls. inset and triangulate
 * read the winding from signed_area first, so they take an outline that runs either way.
 */
#include "content/kit/shapes/outline.h"

#include <algorithm>
#include <numeric>

namespace content {
namespace {

// Twice the signed area of triangle abc, positive when the way bends left at b. For (0,0), (1,0),
// (0,1) it is 1.
double turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Vec2 heading(double angle) { return {cos_degrees(angle), sin_degrees(angle)}; }

// Replaces a corner with a quadratic curve that has the corner as its control point, so one point
// becomes steps + 1. `steps` must be at least 1, because t divides by it.
template <class Point>
std::vector<Point> round_corners(const std::vector<Point>& points, double radius, int steps, bool closed) {
  const int count = std::ssize(points);
  std::vector<Point> result;
  for (int i = 0; i < count; ++i) {
    const Point corner = points[i];
    if (!closed && (i == 0 || i == count - 1)) {
      result.push_back(corner);
      continue;
    }
    const auto towards = [&](Point other) {
      // Each cut stops short of half the edge, so the cuts from its two ends cannot cross. On an
      // edge of length 10 a radius of 8 becomes 4.9, which leaves 0.2 of the edge straight.
      return corner + normalized(other - corner) * std::min(radius, distance(other, corner) * 0.49);
    };
    const Point from = towards(points[(i + count - 1) % count]), to = towards(points[(i + 1) % count]);
    for (int step = 0; step <= steps; ++step) {
      const double t = static_cast<double>(step) / steps;
      result.push_back(lerp(lerp(from, corner, t), lerp(corner, to, t), t));
    }
  }
  return result;
}

/// A Catmull-Rom curve whose tangents are held to each piece's length, so that uneven points do not overshoot.
template <class Point>
std::vector<Point> curve_through(const std::vector<Point>& points, int steps, bool closed) {
  const int count = std::ssize(points);
  if (count < 2) return points;
  // Neighbours beyond the ends are asked for too. With 5 closed points, -1 becomes 4; an open line
  // repeats its end point instead.
  const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  std::vector<Point> result;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Point a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
    const double span = distance(b, c);
    // With even spacing the factor is 1/2, the usual Catmull-Rom tangent. If a to b is 9 and b to
    // c is 1 on a straight line, c - a is 10 and the factor 0.1, so the tangent is just 1 long.
    // The tiny term avoids 0 / 0 where points coincide.
    const Point leave = (c - a) * (span / (distance(a, b) + span + 1e-12));
    const Point arrive = (d - b) * (span / (distance(c, d) + span + 1e-12));
    for (int step = 0; step < steps; ++step) {
      const double t = static_cast<double>(step) / steps, rest = 1 - t;
      // A cubic Hermite blend. t = 0 gives b itself and c is left to the next piece, which is why
      // an open curve needs its last point added after the loop.
      result.push_back(b + (c - b) * (t * t * (3 - 2 * t)) + leave * (t * rest * rest) - arrive * (t * t * rest));
    }
  }
  if (!closed) result.push_back(points.back());
  return result;
}

}  // namespace

Outline rectangle(double width, double height) {
  const double x = width / 2, y = height / 2;
  return {{x, y}, {-x, y}, {-x, -y}, {x, -y}};
}

Outline rounded_rect(double width, double height, double radius, int corner_steps) {
  // Staying just under half the shorter side keeps the four arc centres apart: a 2 by 1 shape with
  // radius 1 gets 0.499.
  radius = std::min(radius, std::min(width, height) * 0.499);
  Outline result;
  double angle = 0;
  // The centres come top right first and then counter-clockwise, which matches quarter arcs
  // starting at 0, 90, 180 and 270 degrees. Another order in rectangle would break the corners.
  for (const Vec2& center : rectangle(width - 2 * radius, height - 2 * radius)) {
    for (const Vec2& point : arc(center, radius, angle, angle + 90, corner_steps)) result.push_back(point);
    angle += 90;
  }
  return result;
}

Outline circle(double radius, int sides) {
  Outline result = arc({}, radius, 0, 360, sides);
  // arc includes both its ends, and at 360 degrees the last point falls on the first.
  result.pop_back();
  return result;
}

Outline ellipse(double width, double height, int sides) { return stretched(circle(0.5, sides), {width, height}); }

Outline squircle(double width, double height, double squareness, int sides) {
  Outline result = circle(1, sides);
  // Slides each point along its ray until |x|^n + |y|^n is 1. With squareness 4 the point at 45
  // degrees goes from 0.707 to 0.841 on both axes, while points on an axis stay put.
  for (Vec2& p : result)
    p /= std::pow(std::pow(std::abs(p.x), squareness) + std::pow(std::abs(p.y), squareness), 1 / squareness);
  return stretched(result, {width / 2, height / 2});
}

Outline regular_polygon(int corners, double radius) { return rotated(circle(radius, corners), 90); }

Outline star(int tips, double outer_radius, double inner_radius) {
  Outline result = regular_polygon(tips * 2, 1);
  // Even points are tips, so the first one, at the top, is a tip.
  for (int i = 0; i < tips * 2; ++i) result[i] *= i % 2 ? inner_radius : outer_radius;
  return result;
}

Outline heart(double width) {
  // The half starts and ends on x = 0. Its 16 curve points become 30, as mirrored does not repeat
  // those two.
  const Outline half = curve({{0, -0.45}, {0.3, -0.16}, {0.5, 0.17}, {0.42, 0.4}, {0.2, 0.45}, {0, 0.26}}, 3);
  return stretched(mirrored(half), {width, width});
}

Outline arrow(double length, double shaft_width, double head_width, double head_length) {
  const double tip = length / 2, neck = tip - head_length;
  return mirrored({{shaft_width / 2, -tip}, {shaft_width / 2, neck}, {head_width / 2, neck}, {0, tip}});
}

Outline pointed_arch(double width, double height, int steps) {
  // The straight sides keep at least a tenth of the height. A 1 by 2 arch rises 0.6 from 1.4; a 1
  // by 0.5 arch rises 0.45 from 0.05.
  const double half = width / 2, rise = std::min(width * 0.6, height * 0.9), spring = height - rise;
  Outline side{{half, 0}};
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    // This control point lies straight above the side, so the curve leaves the side without a kink
    // but reaches the top at a slant, which makes the point.
    const Vec2 shoulder{half, spring + rise * 0.6};
    side.push_back(lerp(lerp(Vec2{half, spring}, shoulder, t), lerp(shoulder, Vec2{0, height}, t), t));
  }
  return mirrored(side);
}

Outline arc(Vec2 center, double radius, double from_angle, double to_angle, int steps) {
  Outline result;
  for (int i = 0; i <= steps; ++i)
    result.push_back(center + heading(from_angle + (to_angle - from_angle) * i / steps) * radius);
  return result;
}

Outline joined(std::initializer_list<Outline> pieces) {
  Outline result;
  for (const Outline& piece : pieces) {
    for (const Vec2& point : piece) {
      // Drops a point that repeats the one before it, so pieces may share their ends. The last
      // point is not compared with the first.
      if (result.empty() || distance(result.back(), point) > 1e-9) result.push_back(point);
    }
  }
  return result;
}

Outline mirrored(const Outline& right_half) {
  Outline result = right_half;
  // Walking backwards continues from where the half ended, so the outline stays one loop. Points
  // on the axis are their own mirror image and are not added twice.
  for (auto point = right_half.rbegin(); point != right_half.rend(); ++point) {
    if (std::abs(point->x) > 1e-9) result.push_back({-point->x, point->y});
  }
  return result;
}

Outline moved(Outline outline, Vec2 by) {
  for (Vec2& point : outline) point += by;
  return outline;
}

Outline stretched(Outline outline, Vec2 factors) {
  for (Vec2& point : outline) point *= factors;
  return outline;
}

Outline rotated(Outline outline, double angle) {
  const Vec2 x = heading(angle), y{-x.y, x.x};
  for (Vec2& point : outline) point = x * point.x + y * point.y;
  return outline;
}

Outline inset(const Outline& outline, double distance) {
  const int count = std::ssize(outline);
  // The left-hand normal used below points inwards when the area is positive; the sign turns it
  // round for the other winding.
  const double inwards = sign(signed_area(outline)) * distance;
  Outline result;
  for (int i = 0; i < count; ++i) {
    const Vec2 before = normalized(outline[i] - outline[(i + count - 1) % count]);
    const Vec2 after = normalized(outline[(i + 1) % count] - outline[i]);
    // Lengthens the offset at a corner so that both edges move by the full distance: at (-1, 1) of
    // a counter-clockwise square, an inset of 0.1 gives (-0.9, 0.9). The floor of 0.2 limits the
    // spike where the outline turns by more than about 143 degrees.
    const Vec2 along = (before + after) / std::max(1 + dot(before, after), 0.2);
    result.push_back(outline[i] + Vec2{-along.y, along.x} * inwards);
  }
  return result;
}

Outline rounded(const Outline& outline, double radius, int steps, bool closed) {
  return round_corners(outline, radius, steps, closed);
}

Path rounded_path(const Path& path, double radius, int steps, bool closed) {
  return round_corners(path, radius, steps, closed);
}

Outline curve(const Outline& points, int steps, bool closed) { return curve_through(points, steps, closed); }

Path spline(const Path& points, int steps, bool closed) { return curve_through(points, steps, closed); }

Outline resampled(const Outline& outline, int count) {
  const auto point = [&](std::size_t i) { return outline[i % outline.size()]; };
  // Length walked up to each point, with one extra entry for the closing edge, so the last entry
  // is the whole perimeter.
  std::vector<double> reached{0};
  for (std::size_t i = 0; i < outline.size(); ++i) reached.push_back(reached.back() + distance(point(i), point(i + 1)));
  Outline result;
  std::size_t edge = 0;
  for (int i = 0; i < count; ++i) {
    // A perimeter of 8 and a count of 4 give 0, 2, 4 and 6. The targets only grow, so `edge` never
    // has to go back.
    const double wanted = reached.back() * i / count;
    while (reached[edge + 1] < wanted) ++edge;
    result.push_back(lerp(point(edge), point(edge + 1), inverse_lerp(reached[edge], reached[edge + 1], wanted)));
  }
  return result;
}

Path at_depth(const Outline& outline, double z) {
  Path result;
  for (const Vec2& point : outline) result.emplace_back(point, z);
  return result;
}

// A counter-clockwise outline ends up with its cross-product normal towards -y, since cross(+x,
// +z) is -y.
Path at_height(const Outline& outline, double y) {
  Path result;
  for (const Vec2& point : outline) result.emplace_back(point.x, y, point.y);
  return result;
}

Path helix(double radius, double height, double turns, int steps_per_turn) {
  // At least one step, because the heights below divide by it. 2.5 turns of 10 steps give 25 steps
  // and 26 points.
  const int steps = std::max(1, round_to_int(turns * steps_per_turn));
  Path result = at_height(arc({}, radius, 0, 360 * turns, steps), 0);
  for (int i = 0; i <= steps; ++i) result[i].y = height * i / steps - height / 2;
  return result;
}

double signed_area(const Outline& outline) {
  double twice = 0;
  // Sums a fan from the first point. Where the outline is concave, the surplus comes out negative
  // and cancels. Fewer than three points give 0.
  for (std::size_t i = 2; i < outline.size(); ++i) twice += turn(outline[0], outline[i - 1], outline[i]);
  return twice / 2;
}

// Clips ears: cuts off one corner at a time whose triangle holds no other remaining point. Each
// cut removes one index, so n points give n - 2 triangles, some possibly without area.
std::vector<std::array<int, 3>> triangulate(const Outline& outline) {
  const double way = sign(signed_area(outline));
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto is_ear = [&](const std::array<int, 3>& corners) {
    const Vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    // A doubled point is cut at once; its flat triangle only serves to remove it.
    if (a == b || b == c) return true;
    if (turn(a, b, c) * way <= 1e-14) return false;
    return std::ranges::none_of(left, [&](int other) {
      const Vec2 p = outline[other];
      // Points in the same place as a corner are ignored, or an outline that touches itself there
      // could block its own ears. Points on an edge do count as inside.
      return p != a && p != b && p != c && turn(a, b, p) * way > -1e-14 && turn(b, c, p) * way > -1e-14 &&
             turn(c, a, p) * way > -1e-14;
    });
  };
  std::vector<std::array<int, 3>> triangles;
  std::size_t i = 0, misses = 0;
  while (left.size() >= 3) {
    const std::size_t count = left.size();
    i %= count;
    const std::array corners{left[(i + count - 1) % count], left[i], left[(i + 1) % count]};
    // After a whole round without an ear the outline is degenerate; any corner will do.
    if (is_ear(corners) || ++misses > count) {
      triangles.push_back(corners);
      left.erase(left.begin() + i);
      misses = 0;
    }
    // After a cut, i already names the next corner, so this skips one and spreads the cuts round
    // the outline. A square gives (3, 0, 1) and then (1, 2, 3).
    ++i;
  }
  return triangles;
}

}  // namespace content
