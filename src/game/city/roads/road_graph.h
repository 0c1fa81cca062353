#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/game.h"

namespace game {

inline constexpr double kLaneWidth = 7;

enum class RoadKind {
  kStreet,   ///< in a town: kerbs, pavements, lamps and crossings
  kCountry,  ///< between towns
  kService,  ///< plain asphalt that traffic leaves alone
  kPath,     ///< paved, for people on foot
  kRuined,
};

/// A road as it is planned: a line through points (x, z).
struct Road {
  RoadKind kind = RoadKind::kStreet;
  double width = 28;
  std::vector<Vec2> points;
};

/// The roads at ground level as straight, two-way links between nodes. Traffic keeps to the right.
class RoadGraph {
 public:
  struct Node {
    Vec2 position;
    std::vector<int> links;  ///< in the order of their bearings, from +x towards +z

    bool is_junction() const { return links.size() > 2; }
  };
  struct Link {
    std::array<int, 2> nodes;
    RoadKind kind;
    double width, length;
    Vec2 direction;  ///< from its first node to its second
    /// How far from each of its nodes it is clear of the other roads that meet there: where to stop, and to begin a
    /// turn.
    std::array<double, 2> mouths{};

    bool has_traffic() const { return kind == RoadKind::kStreet || kind == RoadKind::kCountry; }
    /// Each way.
    int lanes() const { return std::clamp(static_cast<int>(width / 2 / kLaneWidth), 1, 5); }
    int other_end(int node) const { return nodes[nodes[0] == node]; }
    Vec2 direction_from(int node) const { return nodes[0] == node ? direction : -direction; }
  };
  /// A place on a link.
  struct Spot {
    int link = -1;
    double along = 0;  ///< from its first node
    Vec2 position;
  };

  /// Makes a node wherever roads bend, cross or end on each other.
  explicit RoadGraph(std::vector<Road> roads);

  const std::vector<Node>& nodes() const { return nodes_; }
  const std::vector<Link>& links() const { return links_; }

  /// The middle of a lane, that far along a link for somebody who comes from `node`. Lane 0 is next to the centre line.
  Vec2 lane_point(int link, int node, int lane, double along) const;
  Spot nearest(Vec2 point) const;
  /// The shortest way along the centre lines, from the spot nearest to `from` to the one nearest to `to`. Empty if
  /// there is none.
  std::vector<Vec2> way(Vec2 from, Vec2 to) const;

 private:
  int node_at(Vec2 position);
  void add_link(int from, int to, const Road& road);
  void measure_mouths(int node);

  std::vector<Node> nodes_;
  std::vector<Link> links_;
};

/// Positive when `b` lies to the side of `a` that +z lies to +x.
inline double turn(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// To the right of somebody who looks along that direction on the map.
inline Vec2 right_of(Vec2 direction) { return {direction.y, -direction.x}; }
Vec2 nearest_on_segment(Vec2 from, Vec2 to, Vec2 point);

}  // namespace game
