#include "support/part_crossings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <queue>
#include <ranges>
#include <set>
#include <tuple>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace crossings {
namespace {

using engine::Bounds;
using engine::cross;
using engine::dot;
using engine::length;
using engine::MeshRenderer;
using engine::Object;

}  // namespace

std::string path_below(const Object& part, const Object& vehicle) {
  std::string path = part.name();
  for (const Object* above = part.parent(); above && above != &vehicle; above = above->parent())
    path = above->name() + "/" + path;
  return path;
}

double distance_along(const Triangle& triangle, Vec3 from, Vec3 direction) {
  constexpr double kMiss = 1e30;
  const Vec3 edge1 = triangle.b - triangle.a, edge2 = triangle.c - triangle.a;
  const Vec3 p = cross(direction, edge2);
  const double determinant = dot(edge1, p);
  if (std::abs(determinant) < 1e-12) return kMiss;
  const Vec3 t = from - triangle.a;
  const double u = dot(t, p) / determinant;
  if (u < 0 || u > 1) return kMiss;
  const Vec3 q = cross(t, edge1);
  const double v = dot(direction, q) / determinant;
  if (v < 0 || u + v > 1) return kMiss;
  const double distance = dot(edge2, q) / determinant;
  return distance > 1e-6 ? distance : kMiss;
}

Vec3 closest_point(const Triangle& triangle, Vec3 point) {
  // By the region of the triangle's plane that the point lies over: a corner, an edge or the face.
  const Vec3 ab = triangle.b - triangle.a, ac = triangle.c - triangle.a, ap = point - triangle.a;
  const double d1 = dot(ab, ap), d2 = dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return triangle.a;
  const Vec3 bp = point - triangle.b;
  const double d3 = dot(ab, bp), d4 = dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return triangle.b;
  const double vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return triangle.a + ab * (d1 / (d1 - d3));
  const Vec3 cp = point - triangle.c;
  const double d5 = dot(ab, cp), d6 = dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return triangle.c;
  const double vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return triangle.a + ac * (d2 / (d2 - d6));
  const double va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
    return triangle.b + (triangle.c - triangle.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const double whole = va + vb + vc;
  return triangle.a + ab * (vb / whole) + ac * (vc / whole);
}

namespace {

Bounds bounds_of(const Triangle& triangle) {
  Bounds box;
  for (const Vec3& corner : {triangle.a, triangle.b, triangle.c}) box.add(corner);
  return box;
}

bool overlap(const Bounds& one, const Bounds& other) {
  return one.min.x <= other.max.x && other.min.x <= one.max.x && one.min.y <= other.max.y && other.min.y <= one.max.y &&
         one.min.z <= other.max.z && other.min.z <= one.max.z;
}

/// Boxes round boxes over the model's triangles, for the crossings and the sight lines.
class Tree {
 public:
  explicit Tree(const std::vector<Triangle>& triangles) : triangles_(triangles), order_(triangles.size()) {
    std::iota(order_.begin(), order_.end(), 0);
    boxes_.reserve(triangles.size());
    for (const Triangle& triangle : triangles) boxes_.push_back(bounds_of(triangle));
    if (!order_.empty()) split(0, static_cast<int>(order_.size()));
  }

  /// Each triangle whose box overlaps `box`.
  void near(const Bounds& box, const std::function<void(int)>& visit) const {
    if (nodes_.empty()) return;
    std::vector<int> stack{0};
    while (!stack.empty()) {
      const Node& node = nodes_[stack.back()];
      stack.pop_back();
      if (!overlap(node.box, box)) continue;
      if (node.count > 0) {
        for (int i = node.first; i < node.first + node.count; ++i) {
          if (overlap(boxes_[order_[i]], box)) visit(order_[i]);
        }
      } else {
        stack.push_back(node.first);
        stack.push_back(node.second);
      }
    }
  }

  /// Whether a ray from `from` along `direction` meets a triangle that `blocks` lets stop it.
  bool blocked(Vec3 from, Vec3 direction, const std::function<bool(const Triangle&)>& blocks) const {
    return walk(from, direction, 1e30, blocks, true).has_value();
  }

  /// The nearest triangle that `counts` lets stop a ray within `reach` units, with its distance.
  std::optional<std::pair<double, const Triangle*>> first_hit(
      Vec3 from, Vec3 direction, double reach, const std::function<bool(const Triangle&)>& counts) const {
    return walk(from, direction, reach, counts, false);
  }

 private:
  struct Node {
    Bounds box;
    int first = 0, count = 0;  ///< a leaf's triangles in `order_`; an inner node's first child, with a count of 0
    int second = 0;            ///< an inner node's other child
  };

  int split(int first, int end) {
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    Bounds box, middles;
    for (int i = first; i < end; ++i) {
      box.add(boxes_[order_[i]]);
      middles.add(boxes_[order_[i]].center());
    }
    nodes_[index].box = box;
    if (end - first <= 4) {
      nodes_[index].first = first;
      nodes_[index].count = end - first;
      return index;
    }
    const Vec3 size = middles.size();
    const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
    const int middle = (first + end) / 2;
    std::nth_element(order_.begin() + first, order_.begin() + middle, order_.begin() + end,
                     [&](int one, int other) { return boxes_[one].center()[axis] < boxes_[other].center()[axis]; });
    const int left = split(first, middle), right = split(middle, end);
    nodes_[index].first = left;
    nodes_[index].second = right;
    return index;
  }

  std::optional<std::pair<double, const Triangle*>> walk(Vec3 from, Vec3 direction, double reach,
                                                         const std::function<bool(const Triangle&)>& counts,
                                                         bool any) const {
    std::optional<std::pair<double, const Triangle*>> nearest;
    if (nodes_.empty()) return nearest;
    const Vec3 inverse = 1.0 / direction;
    std::vector<int> stack{0};
    while (!stack.empty()) {
      const Node& node = nodes_[stack.back()];
      stack.pop_back();
      if (!meets(node.box, from, inverse, nearest ? nearest->first : reach)) continue;
      if (node.count > 0) {
        for (int i = node.first; i < node.first + node.count; ++i) {
          const Triangle& triangle = triangles_[order_[i]];
          const double distance = distance_along(triangle, from, direction);
          if (distance < (nearest ? nearest->first : reach) && counts(triangle)) {
            nearest = {distance, &triangle};
            if (any) return nearest;
          }
        }
      } else {
        stack.push_back(node.first);
        stack.push_back(node.second);
      }
    }
    return nearest;
  }

  static bool meets(const Bounds& box, Vec3 from, Vec3 inverse, double reach) {
    double near = 0, far = reach;
    for (int axis = 0; axis < 3; ++axis) {
      double t0 = (box.min[axis] - from[axis]) * inverse[axis], t1 = (box.max[axis] - from[axis]) * inverse[axis];
      if (t0 > t1) std::swap(t0, t1);
      near = std::max(near, t0);
      far = std::min(far, t1);
      if (near > far) return false;
    }
    return true;
  }

  const std::vector<Triangle>& triangles_;
  std::vector<Bounds> boxes_;
  std::vector<int> order_;
  std::vector<Node> nodes_;
};

Vec3 normal_of(const Triangle& triangle) {
  const Vec3 normal = cross(triangle.b - triangle.a, triangle.c - triangle.a);
  const double size = length(normal);
  return size > 0 ? normal / size : Vec3{};
}

/// Where a triangle's edges pass through a plane, if its corners lie on both sides of it.
std::optional<std::pair<Vec3, Vec3>> cut_by_plane(const Triangle& triangle, Vec3 normal, Vec3 on_plane) {
  constexpr double kTouching = 1e-7;  ///< units
  const std::array corners{triangle.a, triangle.b, triangle.c};
  std::array<double, 3> heights{};
  for (int i = 0; i < 3; ++i) heights[i] = dot(corners[i] - on_plane, normal);
  std::vector<Vec3> cuts;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    if ((heights[i] > kTouching && heights[j] < -kTouching) || (heights[i] < -kTouching && heights[j] > kTouching))
      cuts.push_back(corners[i] + (corners[j] - corners[i]) * (heights[i] / (heights[i] - heights[j])));
    else if (std::abs(heights[i]) <= kTouching)
      cuts.push_back(corners[i]);
  }
  if (cuts.size() < 2) return std::nullopt;
  return std::pair{cuts[0], cuts[1]};
}

/// The stretch that two triangles share where they pass through each other; none where they only touch or lie flat
/// on each other.
std::optional<std::pair<Vec3, Vec3>> crossing_of(const Triangle& one, const Triangle& other) {
  const Vec3 one_normal = normal_of(one), other_normal = normal_of(other);
  const Vec3 line = cross(one_normal, other_normal);
  if (length(line) < 1e-6) return std::nullopt;
  const auto in_other = cut_by_plane(one, other_normal, other.a);
  const auto in_one = cut_by_plane(other, one_normal, one.a);
  if (!in_other || !in_one) return std::nullopt;
  const auto along = [&](Vec3 point) { return dot(point, line); };
  const auto order = [&](std::pair<Vec3, Vec3> span) {
    return along(span.first) <= along(span.second) ? span : std::pair{span.second, span.first};
  };
  const auto [a0, a1] = order(*in_other);
  const auto [b0, b1] = order(*in_one);
  const Vec3 from = along(a0) > along(b0) ? a0 : b0, to = along(a1) < along(b1) ? a1 : b1;
  if (along(from) >= along(to)) return std::nullopt;
  return std::pair{from, to};
}

/// Ways out from a point, along which a closed part's skin lies round a point inside it; tilted off the axes, along
/// which the model's flat faces and seams lie.
constexpr Vec3 kInsideTests[] = {{1, 0.011, 0.007},  {-1, 0.013, -0.005}, {0.009, 1, 0.012},
                                 {-0.006, -1, 0.01}, {0.008, -0.012, 1},  {-0.01, 0.007, -1}};

/// Directions spread evenly over the sphere.
const std::vector<Vec3>& sight_lines() {
  static const std::vector<Vec3> lines = [] {
    constexpr int kCount = 48;
    std::vector<Vec3> spread;
    for (int i = 0; i < kCount; ++i) {
      const double height = 1 - (i + 0.5) * 2 / kCount, turn = i * engine::kPi * (3 - std::sqrt(5.0));
      const double across = std::sqrt(1 - height * height);
      // A slight tilt keeps the lines off the axes, along which the model's flat faces and seams lie.
      spread.push_back(glm::normalize(Vec3{across * std::cos(turn), height + 0.013, across * std::sin(turn) + 0.007}));
    }
    return spread;
  }();
  return lines;
}

/// The sight lines from a spot on a part's surface that leave the model without meeting a part that hides.
/// Only the lines on its face's front are looked along, or on both sides for a two-sided face.
std::vector<Vec3> open_lines(const Tree& tree, Vec3 spot, const Triangle& face) {
  constexpr double kLift = 1e-4;  ///< units off the face, so that it does not hide itself
  const Vec3 normal = normal_of(face);
  std::vector<Vec3> open;
  for (const Vec3& line : sight_lines()) {
    const double facing = dot(line, normal);
    if (facing <= 0 && !face.two_sided) continue;
    const Vec3 from = spot + normal * (facing > 0 ? kLift : -kLift);
    if (!tree.blocked(from, line, [](const Triangle& triangle) { return !triangle.see_through; })) open.push_back(line);
  }
  return open;
}

/// Orders corners by their distance, for a queue that gives the farthest first.
struct Nearer {
  bool operator()(const std::pair<double, Vec3>& one, const std::pair<double, Vec3>& other) const {
    return one.first < other.first;
  }
};

/// Any order of cells, for a set of them.
struct Before {
  bool operator()(const std::pair<glm::ivec3, glm::ivec3>& one, const std::pair<glm::ivec3, glm::ivec3>& other) const {
    const auto tie = [](const std::pair<glm::ivec3, glm::ivec3>& cells) {
      return std::tuple{cells.first.x, cells.first.y, cells.first.z, cells.second.x, cells.second.y, cells.second.z};
    };
    return tie(one) < tie(other);
  }
};

}  // namespace

Model drawn_model(const Object& vehicle) {
  Model model;
  std::map<const Object*, int> part_of;
  const engine::Mat3 to_vehicle = inverse(vehicle.basis());
  engine::for_each_renderer(vehicle, [&](const MeshRenderer& renderer) {
    if (renderer.min_distance > 0 || renderer.parts.empty()) return;
    const Object& object = renderer.object();
    const auto [entry, added] = part_of.try_emplace(&object, static_cast<int>(model.parts.size()));
    if (added) {
      // Siblings may share a name: a number tells them apart.
      const std::string path = path_below(object, vehicle);
      const auto same = std::ranges::count_if(
          model.parts, [&](const Part& part) { return part.name == path || part.name.starts_with(path + " #"); });
      model.parts.push_back({same == 0 ? path : fmt::format("{} #{}", path, same + 1)});
    }
    std::vector<engine::Placement> copies = renderer.copies();
    if (copies.empty()) copies.push_back({});
    for (const auto& [mesh, material] : renderer.parts) {
      if (!mesh || !material || engine::is_light_or_shade(*material)) continue;
      const auto& corners = mesh->vertices();
      const auto& indices = mesh->indices();
      for (const engine::Placement& copy : copies) {
        const engine::Quat turn = engine::euler(0, copy.yaw, 0);
        const auto place = [&](std::uint32_t index) {
          const Vec3 local = copy.position + turn * (Vec3(corners[index].position) * copy.scale);
          return to_vehicle * (object.to_world(local) - vehicle.position());
        };
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
          model.triangles.push_back({.a = place(indices[i]),
                                     .b = place(indices[i + 1]),
                                     .c = place(indices[i + 2]),
                                     .part = entry->second,
                                     .see_through = material->blend == engine::Blend::kAlpha,
                                     .two_sided = material->double_sided});
        }
      }
    }
  });
  return model;
}

std::vector<Crossing> seen_crossings(const Model& model, const Rules& rules) {
  // Fewer open lines than these are gaps between panels, seen from nowhere a player stands. A host's face where a
  // guest comes out of it is open to a good share of the sky on the guest's far side; one down a panel gap is not.
  constexpr int kLeastOpenLines = 6, kOpenFace = 10;
  // Units round a crossing within which the guest's piece is looked at: beyond it, the piece is no longer the one
  // that the crossing shows.
  constexpr double kLookedAtWithin = 0.6;
  constexpr double kWholeModel = 1e3;  ///< units
  const Tree tree(model.triangles);
  // Each part's own triangles in a tree of their own, for the casts that only a host's skin stops.
  std::vector<std::vector<Triangle>> own(model.parts.size());
  for (const Triangle& triangle : model.triangles) own[triangle.part].push_back(triangle);
  std::vector<Tree> part_trees;
  part_trees.reserve(own.size());
  for (const std::vector<Triangle>& triangles : own) part_trees.emplace_back(triangles);
  const auto any = [](const Triangle&) { return true; };
  std::map<std::pair<int, int>, Crossing> worst;
  std::map<std::pair<int, int>, std::set<std::pair<glm::ivec3, glm::ivec3>, Before>> looked_cells;
  const std::size_t count = model.parts.size();
  std::vector<bool> looked_at(count * count);
  for (std::size_t guest = 0; guest < count; ++guest) {
    for (std::size_t host = 0; host < count; ++host)
      looked_at[guest * count + host] = !rules.pairs || rules.pairs(model.parts[guest], model.parts[host]);
  }
  const auto pair_looked_at = [&](int guest, int host) { return looked_at[guest * count + host]; };

  std::vector<bool> involved(count);
  for (std::size_t part = 0; part < count; ++part) {
    for (std::size_t other = 0; other < count; ++other)
      involved[part] = involved[part] || pair_looked_at(part, other) || pair_looked_at(other, part);
  }
  const auto involved_part = [&](int part) { return static_cast<bool>(involved[part]); };

  // Triangles that share a corner, within each part.
  std::map<std::tuple<int, std::int64_t, std::int64_t, std::int64_t>, std::vector<int>> at_corner;
  const auto corner_key = [](int part, Vec3 point) {
    const glm::dvec3 cell = glm::round(point * 1e4);
    return std::tuple{part, static_cast<std::int64_t>(cell.x), static_cast<std::int64_t>(cell.y),
                      static_cast<std::int64_t>(cell.z)};
  };
  for (int index = 0; index < std::ssize(model.triangles); ++index) {
    const Triangle& triangle = model.triangles[index];
    if (!involved_part(triangle.part)) continue;
    for (const Vec3& corner : {triangle.a, triangle.b, triangle.c})
      at_corner[corner_key(triangle.part, corner)].push_back(index);
  }

  // At a crossing, the guest lies mostly on one side of the host's face there, its own side. The piece that reaches
  // over to the other side, through the host's surface, is walked from the crossing over the guest's own triangles
  // and looked at from its deepest corners.
  const auto look = [&](int guest_index, const Triangle& host, Vec3 at) {
    const Triangle& guest = model.triangles[guest_index];
    const Vec3 host_normal = normal_of(host);
    const auto key = std::pair{guest.part, host.part};
    // Crossings lie close together along a seam: one in each small cell, facing one way, stands for the others.
    constexpr double kCell = 0.1;  ///< units
    const auto cell = [&](Vec3 point) { return glm::ivec3(glm::floor(point / kCell)); };
    const glm::ivec3 facing = glm::ivec3(glm::round(host_normal * 1.5));
    if (!looked_cells[key].insert({cell(at), facing}).second) return;
    const auto known = worst.find(key);
    const double beaten = known == worst.end() ? rules.tolerance : known->second.depth;

    const Tree& host_tree = part_trees[host.part];
    // How far from the crossing the guest's surface reaches on one side of the host's skin before it meets that skin
    // again, up to kLookedAtWithin: walked along the guest's edges, farthest first. A limb that comes out of a trunk
    // reaches far outside it, down the limb, however little it stands out of the skin beside the crossing; a rod that
    // pokes out of the trunk's far side reaches far only inside it; skin beside a limb's root, with the root as host,
    // reaches only across the root inside it.
    const auto reach_on = [&](double side) {
      double reached = 0;
      // Whether the guest's surface goes on from `from` to `to` without meeting the host, and how far it gets.
      const auto step = [&](Vec3 from, Vec3 to) {
        const double span = length(to - from);
        if (span < 1e-9) return true;
        const Vec3 way = (to - from) / span;
        constexpr double kOff = 1e-4;  ///< units off the crossing, so that the host's face there does not stop it
        const auto met = host_tree.first_hit(from + way * kOff, way, span - kOff, any);
        if (!met) return true;
        reached = std::max(reached, length(from + way * (kOff + met->first) - at));
        return false;
      };
      std::priority_queue<std::pair<double, Vec3>, std::vector<std::pair<double, Vec3>>, Nearer> next;
      std::set<std::tuple<int, std::int64_t, std::int64_t, std::int64_t>> walked;
      for (const Vec3& corner : {guest.a, guest.b, guest.c}) {
        if (dot(corner - at, host_normal) * side > 0 && step(at, corner) &&
            walked.insert(corner_key(guest.part, corner)).second)
          next.push({length(corner - at), corner});
      }
      constexpr int kMostWalked = 300;
      while (!next.empty() && reached < kLookedAtWithin && std::ssize(walked) < kMostWalked) {
        const auto [distance, corner] = next.top();
        next.pop();
        reached = std::max(reached, distance);
        for (const int index : at_corner[corner_key(guest.part, corner)]) {
          const Triangle& triangle = model.triangles[index];
          for (const Vec3& other : {triangle.a, triangle.b, triangle.c}) {
            if (!walked.contains(corner_key(guest.part, other)) && step(corner, other)) {
              walked.insert(corner_key(guest.part, other));
              next.push({length(other - at), other});
            }
          }
        }
      }
      return std::ssize(walked) < kMostWalked ? std::min(reached, kLookedAtWithin) : kLookedAtWithin;
    };
    // The heights of the guest's corners near the crossing, of all its pieces. With the walk, those outside the host
    // count too, for a barrel's mantlet stands in front of a turret as the barrel does; inside it, only what the walk
    // reaches counts: beyond the host's face there, skin beside a limb has passed the limb by. By the heights, a corner
    // of another piece than the one that crosses, behind the host's face, counts only where the host lies over it:
    // teeth that hang from a snout set into a nose lie below the nose's face there, but in front of the grille.
    double in_front = 0, behind = 0;  ///< units
    const Vec3 reach{kLookedAtWithin};
    const Bounds near_box{at - reach, at + reach};
    std::set<std::tuple<int, std::int64_t, std::int64_t, std::int64_t>> piece;
    if (rules.sunk_side == SunkSide::kHeights) {
      // The piece that crosses: the corners reached from the crossing triangle over the triangles that share them.
      std::vector<int> next{guest_index};
      std::set<int> walked{guest_index};
      while (!next.empty()) {
        const Triangle& triangle = model.triangles[next.back()];
        next.pop_back();
        for (const Vec3& corner : {triangle.a, triangle.b, triangle.c}) {
          const auto key = corner_key(guest.part, corner);
          if (!piece.insert(key).second) continue;
          for (const int neighbour : at_corner[key]) {
            if (overlap(bounds_of(model.triangles[neighbour]), near_box) && walked.insert(neighbour).second)
              next.push_back(neighbour);
          }
        }
      }
    }
    const auto counts_behind = [&](Vec3 corner, double depth) {
      constexpr double kSlack = 0.1;  ///< units past the corner's depth within which the host may lie over it
      return piece.empty() || piece.contains(corner_key(guest.part, corner)) ||
             host_tree.first_hit(corner, host_normal, depth + kSlack, any).has_value();
    };
    part_trees[guest.part].near(near_box, [&](int index) {
      const Triangle& near = own[guest.part][index];
      for (const Vec3& corner : {near.a, near.b, near.c}) {
        const double height = dot(corner - at, host_normal);
        in_front = std::max(in_front, height);
        if (-height > behind && counts_behind(corner, -height)) behind = -height;
      }
    });
    // The guest's own side is outside the host, unless it reaches farther inside, as a rod that pokes out of a trunk
    // does; walked, clearly farther, for a strip laid along another reaches about as far both ways. `over` is the sign
    // of heights on the other side.
    const auto walked_farther_inside = [&] {
      const double inside = reach_on(-1);
      return inside > std::min(in_front, kLookedAtWithin) + rules.tolerance && inside > reach_on(1) + rules.tolerance;
    };
    const bool pokes_out = rules.sunk_side == SunkSide::kHeights ? behind > in_front : walked_farther_inside();
    const double over = pokes_out ? 1 : -1;

    // How far a point lies over the host's surface, or inside it, on that side; none for a point that is not: one off
    // to the side of a small host, such as a leg, has passed it by, and one in the mouth of a pipe lies outside it.
    // Inside, the host's skin lies round it every way, which it does not in the mouth of a pipe.
    const Vec3 back = host_normal * over * -1.0;
    const auto depth_of = [&](Vec3 point) -> std::optional<double> {
      if (dot(point - at, host_normal) * over <= rules.tolerance) return std::nullopt;
      const auto surface = host_tree.first_hit(point, back, kLookedAtWithin, any);
      if (!surface || (dot(normal_of(*surface->second), back) > 0) != (over < 0)) return std::nullopt;
      double depth = surface->first;
      if (over < 0) {
        // Inside, it lies only as deep as the nearest skin: a strip laid along the inside of another's edge is as
        // deep as that edge is thin, however far the host's face at the crossing lies along it.
        for (const Vec3& way : kInsideTests) {
          const auto skin = host_tree.first_hit(point, way, kWholeModel, any);
          if (!skin || dot(normal_of(*skin->second), way) <= 0) return std::nullopt;
          depth = std::min(depth, skin->first);
        }
      }
      return depth;
    };

    struct Spot {
      Vec3 point;
      double depth;
      int face;
    };
    std::vector<Spot> spots;
    std::set<int> walked{guest_index};
    std::vector<int> next{guest_index};
    constexpr int kMostWalked = 200;
    while (!next.empty() && std::ssize(walked) < kMostWalked) {
      const int index = next.back();
      next.pop_back();
      const Triangle& triangle = model.triangles[index];
      bool reaches_over = index == guest_index;
      for (const Vec3& corner : {triangle.a, triangle.b, triangle.c}) {
        if (const auto depth = depth_of(corner)) {
          reaches_over = true;
          spots.push_back({corner, *depth, index});
        }
      }
      if (!reaches_over) continue;
      for (const Vec3& corner : {triangle.a, triangle.b, triangle.c}) {
        if (length(corner - at) > kLookedAtWithin) continue;
        for (const int neighbour : at_corner[corner_key(triangle.part, corner)]) {
          if (walked.insert(neighbour).second) next.push_back(neighbour);
        }
      }
    }
    // On a coarse guest the piece just over the host's surface may hold no corner: spots on the way to its corners
    // stand for it.
    for (const Vec3& corner : {guest.a, guest.b, guest.c}) {
      for (const double share : {0.25, 0.5}) {
        const Vec3 spot = at + (corner - at) * share;
        if (const auto depth = depth_of(spot)) spots.push_back({spot, *depth, guest_index});
      }
    }

    std::erase_if(spots, [&](const Spot& spot) { return spot.depth <= beaten; });
    // A guest that crosses a face nobody sees, such as a panel's edge deep in the gap beside the next panel, shows
    // nothing through it.
    if (spots.empty() || std::ssize(open_lines(tree, at, host)) < kOpenFace) return;
    std::ranges::sort(spots, [](const Spot& one, const Spot& other) { return one.depth > other.depth; });
    constexpr int kMostLookedAt = 4;
    for (const Spot& spot : spots | std::views::take(kMostLookedAt)) {
      const std::vector<Vec3> open = open_lines(tree, spot.point, model.triangles[spot.face]);
      if (std::ssize(open) < kLeastOpenLines) continue;
      const Vec3 seen_along = glm::normalize(std::accumulate(open.begin(), open.end(), Vec3{}));
      // A piece that comes out over the host stands in front of it as it is seen; the edge of a panel beside the
      // host's edge, at a seam, has none of the host behind it.
      if (over > 0 && !host_tree.first_hit(spot.point, -seen_along, kLookedAtWithin, any)) continue;
      worst[key] = {model.parts[guest.part].name, model.parts[host.part].name, spot.depth, at, spot.point, seen_along};
      return;
    }
  };

  for (std::size_t i = 0; i < model.triangles.size(); ++i) {
    const Triangle& one = model.triangles[i];
    if (!involved[one.part]) continue;
    tree.near(bounds_of(one), [&](int j) {
      const Triangle& other = model.triangles[j];
      if (other.part == one.part || (involved[other.part] && static_cast<std::size_t>(j) <= i)) return;
      if (!pair_looked_at(one.part, other.part) && !pair_looked_at(other.part, one.part)) return;
      const auto crossing = crossing_of(one, other);
      if (!crossing) return;
      const Vec3 at = (crossing->first + crossing->second) / 2;
      if (pair_looked_at(one.part, other.part)) look(static_cast<int>(i), other, at);
      if (pair_looked_at(other.part, one.part)) look(j, one, at);
    });
  }
  std::vector<Crossing> found;
  for (auto& [pair, crossing] : worst) found.push_back(std::move(crossing));
  std::ranges::sort(found, [](const Crossing& one, const Crossing& other) { return one.depth > other.depth; });
  return found;
}

std::string describe(const std::vector<Crossing>& found) {
  std::string text;
  for (const Crossing& crossing : found) {
    text += fmt::format("{} through {}: {:.2f} at ({:.2f}, {:.2f}, {:.2f})\n", crossing.guest, crossing.host,
                        crossing.depth, crossing.at.x, crossing.at.y, crossing.at.z);
  }
  return text;
}

}  // namespace crossings
