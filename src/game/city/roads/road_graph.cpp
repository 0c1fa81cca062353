/*
 * Builds a graph of nodes and links from road centre lines and answers questions about lanes, the
 * nearest spot and the way between two points. The constructor first pulls road ends onto the
 * roads they meet, then cuts every stretch where others touch or cross it, and links the
 * neighbouring stops. Nodes and links refer to each other by index. Mouths are measured last,
 * because they depend on all the links that meet at a node.
 */
#include "game/city/roads/road_graph.h"

#include <queue>
#include <utility>

namespace game {
namespace {

constexpr double kSameNode = 9;  ///< points nearer together than this are one node
constexpr double kTouching = 2;
constexpr double kLongestMouth = 160;

// Points into the vector of roads it was made from, so that vector must not be resized while
// stretches are in use.
struct Stretch {
  const Road* road;
  Vec2 from, to;
};

std::vector<Stretch> stretches_of(const std::vector<Road>& roads) {
  std::vector<Stretch> stretches;
  for (const Road& road : roads) {
    for (std::size_t i = 1; i < road.points.size(); ++i)
      stretches.push_back({&road, road.points[i - 1], road.points[i]});
  }
  return stretches;
}

/// Where the lines of two stretches cross, unless they run nearly alike.
std::optional<Vec2> crossing(const Stretch& a, const Stretch& b, double least_sine) {
  const Vec2 along_a = normalized(a.to - a.from), along_b = normalized(b.to - b.from);
  const double sine = turn(along_a, along_b);
  if (std::abs(sine) < least_sine) return {};
  // The lines are treated as endless, so the point may lie beyond either stretch and callers check
  // the gap themselves. For a from (0, 0) along x and b from (5, -3) along y, the result is (5,
  // 0).
  return a.from + along_a * (turn(b.from - a.from, along_b) / sine);
}

double gap(const Stretch& stretch, Vec2 point) {
  return distance(nearest_on_segment(stretch.from, stretch.to, point), point);
}

/// A road that ends anywhere on a wider or earlier one is taken to that one's centre line.
void join_ends(std::vector<Road>& roads) {
  // A snapshot from before the joining: ends moved in the loop below are not seen by later roads.
  const std::vector<Stretch> stretches = stretches_of(roads);
  for (Road& road : roads) {
    const auto join = [&](Vec2& end, Vec2 before) {
      for (const Stretch& other : stretches) {
        if (other.road == &road || gap(other, end) > other.road->width / 2) continue;
        // A sine of 0.35 is about 20 degrees; at flatter angles the crossing could lie far from
        // the road's end.
        const auto point = crossing({&road, before, end}, other, 0.35);
        if (!point || gap(other, *point) > kTouching) continue;
        end = *point;
        return;
      }
    };
    // Both calls read a neighbouring point, so a road needs at least two points.
    join(road.points.front(), road.points[1]);
    join(road.points.back(), road.points.end()[-2]);
  }
}

}  // namespace

Vec2 nearest_on_segment(Vec2 from, Vec2 to, Vec2 point) {
  const Vec2 along = to - from;
  // The tiny addend avoids a division by zero: a stretch without length gives back its own start.
  return from + along * clamp01(dot(point - from, along) / (dot(along, along) + 1e-12));
}

RoadGraph::RoadGraph(std::vector<Road> roads) {
  join_ends(roads);
  // Taken afresh, since join_ends has moved some of the ends.
  const std::vector<Stretch> stretches = stretches_of(roads);
  for (const Stretch& stretch : stretches) {
    std::vector<Vec2> stops{stretch.from, stretch.to};
    const Vec2 low = glm::min(stretch.from, stretch.to) - kTouching,
               high = glm::max(stretch.from, stretch.to) + kTouching;
    for (const Stretch& other : stretches) {
      // Skips stretches whose bounding box lies more than kTouching away, before the costlier
      // crossing and gap tests.
      if (glm::any(glm::lessThan(glm::max(other.from, other.to), low)) ||
          glm::any(glm::greaterThan(glm::min(other.from, other.to), high)))
        continue;
      // When there is no crossing, other.to stands in. The repeated stop does no harm, as equal
      // stops fall on one node and add_link drops a link from a node to itself.
      for (const Vec2& point : {other.from, other.to, crossing(stretch, other, 0.02).value_or(other.to)}) {
        if (gap(stretch, point) < kTouching && gap(other, point) < kTouching) stops.push_back(point);
      }
    }
    // Sorted along the stretch, so that linking each stop to the one before it follows the road.
    std::ranges::sort(stops, {}, [&](Vec2 stop) { return distance(stop, stretch.from); });
    int last = node_at(stops[0]);
    for (const Vec2& stop : stops) {
      const int next = node_at(stop);
      add_link(std::exchange(last, next), next, *stretch.road);
    }
  }
  for (int node = 0; node < std::ssize(nodes_); ++node) measure_mouths(node);
}

int RoadGraph::node_at(Vec2 position) {
  // The first node found within reach wins and keeps its position, so the order of the roads
  // decides where a merged node lies.
  const auto found = std::ranges::find_if(nodes_, [&](const Node& node) {
    return std::abs(node.position.x - position.x) < kSameNode && distance(node.position, position) < kSameNode;
  });
  if (found != nodes_.end()) return found - nodes_.begin();
  nodes_.push_back({position});
  return std::ssize(nodes_) - 1;
}

void RoadGraph::add_link(int from, int to, const Road& road) {
  // Two nodes share at most one link; the first road to join them sets its kind and width.
  if (from == to ||
      std::ranges::any_of(nodes_[from].links, [&](int link) { return links_[link].other_end(from) == to; }))
    return;
  // The size before the push below is the index the new link will get.
  for (const int node : {from, to}) nodes_[node].links.push_back(std::ssize(links_));
  const Vec2 along = nodes_[to].position - nodes_[from].position;
  links_.push_back({{from, to}, road.kind, road.width, length(along), normalized(along)});
}

void RoadGraph::measure_mouths(int node) {
  std::vector<int>& arms = nodes_[node].links;
  std::ranges::sort(arms, {}, [&](int link) {
    const Vec2 way = links_[link].direction_from(node);
    return std::atan2(way.y, way.x);
  });
  for (const int arm : arms) {
    Link& link = links_[arm];
    // The comparison picks the slot: 0 for the link's first node, 1 for its second.
    double& mouth = link.mouths[link.nodes[1] == node];
    for (const int other : arms) {
      const Vec2 mine = link.direction_from(node), theirs = links_[other].direction_from(node);
      const double sine = std::abs(turn(mine, theirs)), cosine = dot(mine, theirs);
      // Leaves out the arm itself, arms that carry on almost straight ahead (more than about 160
      // degrees apart) and paths.
      if (other == arm || cosine < -0.94 || links_[other].kind == RoadKind::kPath) continue;
      // At a right angle a road 20 wide gives a mouth of 10, half its width. At 60 degrees, with
      // an own width of 10, it is (20 + 5) / 2 / 0.866, about 14.4.
      mouth = std::max(mouth, (links_[other].width + link.width * cosine) / 2 / std::max(sine, 0.01));
    }
    // Half the length is the limit, so the mouths at the two ends cannot overlap.
    mouth = std::min({mouth, kLongestMouth, link.length / 2});
  }
}

Vec2 RoadGraph::lane_point(int link, int node, int lane, double along) const {
  const Vec2 way = links_[link].direction_from(node);
  // Lane 0 has its middle half a lane to the right of the centre line. Seen from the other node
  // the right side flips, which parts the two directions.
  return nodes_[node].position + way * along + right_of(way) * ((lane + 0.5) * kLaneWidth);
}

RoadGraph::Spot RoadGraph::nearest(Vec2 point) const {
  Spot best{.position = Vec2(1e12)};
  for (int i = 0; i < std::ssize(links_); ++i) {
    const Vec2 from = nodes_[links_[i].nodes[0]].position;
    const Vec2 position = nearest_on_segment(from, nodes_[links_[i].nodes[1]].position, point);
    if (distance(position, point) < distance(best.position, point)) best = {i, distance(from, position), position};
  }
  return best;
}

std::vector<Vec2> RoadGraph::way(Vec2 from, Vec2 to) const {
  const Spot start = nearest(from), goal = nearest(to);
  if (start.link == goal.link) return {start.position, goal.position};
  // Searched from the goal, so that each node knows the next one on the way there.
  constexpr int kUnreached = -2, kGoal = -1;
  std::vector<int> next(nodes_.size(), kUnreached);
  std::vector<double> left(nodes_.size(), 1e30);
  using Step = std::tuple<double, int, int>;
  std::priority_queue<Step, std::vector<Step>, std::greater<>> open;
  // Both ends of the goal's link are seeded with their distance to the goal, as the way may arrive
  // from either side.
  for (const int node : links_[goal.link].nodes)
    open.emplace(distance(nodes_[node].position, goal.position), node, kGoal);
  while (!open.empty()) {
    const auto [cost, node, towards] = open.top();
    open.pop();
    // A node can wait in the queue several times; the cheapest entry comes out first and settles
    // it, so later ones are skipped.
    if (next[node] != kUnreached) continue;
    next[node] = towards;
    left[node] = cost;
    for (const int link : nodes_[node].links)
      open.emplace(cost + links_[link].length, links_[link].other_end(node), node);
  }
  // Picks the end of the starting link with the shorter total way. Unreached nodes keep 1e30 and
  // lose to any reached one, so an unreached choice means that no way exists and the result is
  // empty.
  const int first = std::ranges::min(links_[start.link].nodes, {}, [&](int node) {
    return left[node] + distance(nodes_[node].position, start.position);
  });
  if (next[first] == kUnreached) return {};
  std::vector<Vec2> points{start.position};
  for (int node = first; node != kGoal; node = next[node]) points.push_back(nodes_[node].position);
  points.push_back(goal.position);
  return points;
}

}  // namespace game
