#include "engine/physics/geometry/footing.h"

namespace engine::physics {
namespace {

constexpr double kSteepest = 0.5;     ///< cosine of the steepest slope ahead that a wheel stands on
constexpr double kMostLean = 0.25;    ///< cosine of the farthest that it leans and still stands
constexpr double kWidestBite = 0.95;  ///< share of the radius, ahead of the hub, within which an edge lifts it
constexpr double kDeepestSink = 1.5;  ///< radii

/// The two ends of the line in which the wheel's plane cuts a face: x is ahead of the hub, y above it.
struct Cut {
  Vec2 rear{1e30, 0}, front{-1e30, 0};
};

Cut cut_face(const Disc& disc, const Convex& solid, const std::vector<int>& corners) {
  Cut cut;
  const auto add = [&](Vec3 offset) {
    const Vec2 point{dot(offset, disc.forward), dot(offset, disc.up)};
    if (point.x < cut.rear.x) cut.rear = point;
    if (point.x > cut.front.x) cut.front = point;
  };
  Vec3 from = solid.points[corners.back()] - disc.hub;
  for (int corner : corners) {
    const Vec3 to = solid.points[corner] - disc.hub;
    const double here = dot(from, disc.axle), there = dot(to, disc.axle);
    if (std::abs(there) < 1e-6) add(to);
    if (here * there < 0) add(lerp(from, to, here / (here - there)));
    from = to;
  }
  return cut;
}

std::optional<double> drop_onto(const Cut& cut, Vec2 normal, double radius) {
  if (cut.rear.x > cut.front.x) return std::nullopt;
  const double touch = -normal.x * radius;
  if (touch >= cut.rear.x && touch <= cut.front.x) return -(dot(normal, cut.rear) + radius) / normal.y;
  const Vec2 edge = touch < cut.rear.x ? cut.rear : cut.front;
  if (std::abs(edge.x) > kWidestBite * radius || edge.y > 0) return std::nullopt;
  return -edge.y - std::sqrt(radius * radius - edge.x * edge.x);
}

std::optional<Footing> lower_onto_round(const Disc& disc, const Convex& solid, double reach) {
  const Vec3 start = disc.hub + disc.up * disc.radius;
  const double way = disc.radius + reach;
  const auto impact = sweep({.points = {&start, 1}, .radius = disc.radius}, solid, -disc.up * way);
  if (!impact || impact->share == 0 || dot(impact->gap.normal, disc.up) < kSteepest) return std::nullopt;
  return Footing{impact->share * way - disc.radius, impact->gap.normal};
}

}  // namespace

std::optional<Footing> lower_onto(const Disc& disc, const Convex& solid, double reach) {
  if (solid.faces.empty()) return lower_onto_round(disc, solid, reach);
  std::optional<Footing> highest;
  for (std::size_t i = 0; i < solid.faces.size(); ++i) {
    const Vec3 normal = solid.normals[i];
    if (dot(normal, disc.up) < kMostLean) continue;
    const Vec2 in_plane = normalized(Vec2{dot(normal, disc.forward), dot(normal, disc.up)});
    if (in_plane.y < kSteepest) continue;
    const auto drop = drop_onto(cut_face(disc, solid, solid.faces[i]), in_plane, disc.radius);
    if (!drop || *drop > reach || *drop < -kDeepestSink * disc.radius) continue;
    reach = *drop;
    highest = Footing{*drop, normal};
  }
  return highest;
}

}  // namespace engine::physics
