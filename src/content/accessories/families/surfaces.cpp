/*
 * Finds points on the saloon's skin by casting rays at it, and lays flat models onto it. The on_
 * functions and the level paths all go through seen, which queries one mesh built on first use.
 * The wrapping works in the projection's view: wrapped cuts the surface with each flat triangle,
 * and dressed_as gives the cut pieces that triangle's texture and height. The two functions for
 * both sides then split the result among body and doors, so that each piece moves with its panel.
 */
#include "content/accessories/families/surfaces.h"

#include "content/kit/shapes/cutting.h"
#include "content/vehicles/models/car_parts.h"
#include "engine/render/mesh.h"

namespace content {
namespace {

constexpr double kFar = 50;
constexpr double kReach = 0.75;  ///< a surface that lies deeper than this is behind the one that is meant
constexpr double kLift = 0.01;   ///< between the skin and what lies on it

/// `towards` is the way in from a miss.
SurfacePoint seen(Vec3 from, Vec3 way, Vec3 towards) {
  // The shells are measured from the road, so they are lowered into car space.
  static const Shape skin = [] {
    const CarShells& shells = car_parts(CarKind::kSaloon).shells;
    return Shape((shells.hull + shells.cabin).at(0, kRoadLevel, 0).geometry());
  }();
  for (int tries = 0; tries < 40; ++tries) {
    // Each try moves 2.5% further in, so the last one stands at 97.5% of the way. The ray starts
    // 50 units back to begin outside the car.
    if (auto hit = first_hit(skin, lerp(from, towards, tries * 0.025) - way * kFar, way)) {
      // Only the depth is taken from the hit; the other coordinates stay as asked. If on_top
      // misses at x = 2 and hits at x = 1.5, the point keeps x = 2 with the height found at 1.5.
      hit->position = from + way * dot(hit->position - from, way);
      return *hit;
    }
  }
  return {from, -way};
}

SurfacePoint seen_from_above(double x, double z) { return seen({x, 0, z}, -kUp, {}); }

Path round_an_end(double y, double half_width, double out, int steps, double way) {
  Path path;
  for (int i = 0; i <= steps; ++i) {
    // The points crowd towards the corners, where the body turns.
    const double x = half_width * sin_degrees(180.0 * i / steps - 90);
    const SurfacePoint hit = seen({x, y, 0}, -kForward * way, {0, -0.5, 0});
    path.push_back(hit.position + normalized(flat(hit.normal)) * out);
  }
  return path;
}

/// Gives each point of a patch what the flat triangle has at that place.
Shape dressed_as(const Shape& patch, const std::array<Vertex, 3>& corners) {
  const auto across = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const Vec2 a(corners[0].position), b(corners[1].position), c(corners[2].position);
  Geometry geometry = patch.geometry();
  for (Geometry::Point& point : geometry.points) {
    const Vec2 p(point.position);
    // Each share is the area opposite a corner over the whole area: at `a` the shares are 1, 0, 0.
    // Dividing by the signed area makes either winding work, but the triangle must not be
    // degenerate.
    const Vec3 share = Vec3{across(b - p, c - p), across(c - p, a - p), across(a - p, b - p)} / across(b - a, c - a);
    point.uv = Vec2(corners[0].uv) * share.x + Vec2(corners[1].uv) * share.y + Vec2(corners[2].uv) * share.z;
    // Depth in the flat model becomes height along the skin's normal: z = -0.005 ends up 0.015
    // off. The first corner speaks for the whole triangle.
    point.position += point.normal * (kLift - corners[0].position.z);
    // The colour goes into the finish that wrapped makes.
    point.color = kWhite;
  }
  return Shape(std::move(geometry));
}

Region over(const Bounds& box) { return Region::from_end(box_outline(box.min.x, box.min.y, box.max.x, box.max.y)); }

}  // namespace

Vec3 on_top(double x, double z) { return seen_from_above(x, z).position; }
Vec3 on_front(double x, double y) { return seen({x, y, 0}, -kForward, {0, -0.5, 0}).position; }
Vec3 on_rear(double x, double y) { return seen({x, y, 0}, kForward, {0, -0.5, 0}).position; }
Vec3 on_side(double z, double y) { return seen({0, y, z}, -kRight, {0, -0.5, 0}).position; }

Model stood_on_top(const Model& model, double x, double z) {
  const SurfacePoint foot = seen_from_above(x, z);
  return Model().add(model, {foot.position, from_to_rotation(kUp, foot.normal)});
}

Model placed(const Model& model, Vec3 position, Vec3 angles, double scale) {
  return Model().add(model, {position, euler(angles)}, Vec3(scale));
}

Model flipped(const Model& model) { return Model().add(model, Pose{}, {-1, 1, 1}); }

Path round_the_nose(double y, double half_width, double out, int steps) {
  return round_an_end(y, half_width, out, steps, 1);
}

Path round_the_tail(double y, double half_width, double out, int steps) {
  return round_an_end(y, half_width, out, steps, -1);
}

Path along_the_side(double from_z, double to_z, double y, double out, int steps) {
  Path path;
  for (int i = 0; i <= steps; ++i) path.push_back(on_side(lerp(from_z, to_z, 1.0 * i / steps), y) + kRight * out);
  return path;
}

Vec3 point_along(const Path& path, double share) {
  const double at = clamp01(share) * (path.size() - 1);
  // The cap lets a share of 1 reach the last point: with 5 points `at` is 4, `before` is 3 and the
  // blend is 1. The path needs at least two points.
  const std::size_t before = std::min<std::size_t>(at, path.size() - 2);
  return lerp(path[before], path[before + 1], at - before);
}

Model wrapped(const Model& flat, const Projection& from, Vec3 center, const Shape& surface) {
  const Quat facing = look_rotation(from.direction, from.up);
  // The surface is brought into the flat model's frame and trimmed to its bounds once, which
  // leaves less to cut for each triangle. What faces away, is nearly edge-on or lies too deep is
  // dropped, or the design would also land on the far side of the car.
  const Shape in_view =
      over(flat.bounds()).of(surface.at(-center).turned(inverse(facing))).where([](Vec3 at, Vec3 normal) {
        return normal.z < -0.08 && std::abs(at.z) < kReach;
      });
  Model model;
  for (const auto& [mesh, material] : flat.parts()) {
    const auto& indices = mesh->indices();
    for (std::size_t first = 0; first < indices.size(); first += 3) {
      const auto corner = [&](int i) { return mesh->vertices()[indices[first + i]]; };
      const std::array corners{corner(0), corner(1), corner(2)};
      const Outline outline{Vec2(corners[0].position), Vec2(corners[1].position), Vec2(corners[2].position)};
      // A sliver has no area to divide by in dressed_as.
      if (std::abs(signed_area(outline)) < 1e-7) continue;
      const Shape patch = Region::from_end(outline).of(in_view);
      if (patch.triangle_count() == 0) continue;
      Finish finish = glossy(to_color(corners[0].color), corners[0].gloss / 255.0, corners[0].metal / 255.0);
      // One finish serves the whole triangle, with colour, gloss, metal and glow from its first
      // corner. The flat part's material is set afterwards to take the place of the one from
      // glossy.
      finish.material = material;
      finish.glow = to_color(corners[0].glow);
      model.add(dressed_as(patch, corners).turned(facing).at(center), finish);
    }
  }
  return model;
}

Fitting on_both_sides(const Model& flat, double z, double y, bool has_writing) {
  const struct {
    Mount mount;
    CarPart right, left;
  } panels[] = {{Mount::kBody, CarPart::kBody, CarPart::kBody},
                {Mount::kFrontDoor, CarPart::kFrontRightDoor, CarPart::kFrontLeftDoor},
                {Mount::kBackDoor, CarPart::kBackRightDoor, CarPart::kBackLeftDoor}};
  // All panels share this centre, so a design that crosses a door's edge still lines up.
  const Vec3 center = on_side(z, y);
  Fitting fitting;
  for (const auto& [mount, right_part, left_part] : panels) {
    const Model right = wrapped(flat, kFromRight, center, saloon_skin(right_part));
    if (right.parts().empty()) continue;
    const Vec3 opposite = center * Vec3{-1, 1, 1};
    // A mirror image would reverse writing, so such a model is wrapped afresh from the left.
    fitting.pair(right, has_writing ? wrapped(flat, kFromLeft, opposite, saloon_skin(left_part)) : flipped(right),
                 mount);
  }
  return fitting.pictured_with(panel_under(flat, kFromRight, center));
}

Fitting along_both_sides(const Shape& right, const Finish& finish) {
  const Bounds front = saloon_skin(CarPart::kFrontRightDoor).bounds(),
               back = saloon_skin(CarPart::kBackRightDoor).bounds();
  // The stretches run from front to back without gaps. The two on the body end up in one piece,
  // since Fitting merges models with the same mount and side.
  const std::pair<Mount, Region> stretches[] = {{Mount::kBody, Region().ahead_of(front.max.z)},
                                                {Mount::kFrontDoor, Region().behind(front.max.z).ahead_of(back.max.z)},
                                                {Mount::kBackDoor, Region().behind(back.max.z).ahead_of(back.min.z)},
                                                {Mount::kBody, Region().behind(back.min.z)}};
  Fitting fitting;
  for (const auto& [mount, region] : stretches) {
    if (const Shape piece = region.of(right); piece.triangle_count() > 0) fitting.pair({piece, finish}, mount);
  }
  return fitting;
}

Model panel_under(const Model& flat, const Projection& from, Vec3 center) {
  const Bounds box = flat.bounds();
  // At z = kLift the height in dressed_as comes to 0, so the panel lies flush with the skin,
  // beneath a design at z = 0. It reaches 0.06 past each edge.
  const Shape patch = quad(box.size().x + 0.12, box.size().y + 0.12).at(box.center().x, box.center().y, kLift);
  return wrapped({patch, body_paint()}, from, center);
}

}  // namespace content
