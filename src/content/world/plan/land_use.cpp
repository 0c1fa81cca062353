/*
 * Divides the map into plots for places, roads, pavements and corners, and keeps the driven routes
 * in an index of their own. Everything is built once, on the first query, from the places, the
 * road graph, the destinations and the missions. Those sources must not query plots while they are
 * being built, since that would enter the initialisation of the static in land_use() a second
 * time. Afterwards nothing changes, so the plot pointers handed out stay valid.
 */
#include "content/world/plan/land_use.h"

#include "content/world/plan/roads.h"
#include "content/world/plan/routes.h"

namespace content {
namespace {

constexpr double kCornerRounding = 13;
constexpr double kRouteWidth = 16;

class LandUse {
 public:
  LandUse() {
    for (const Place& place : places()) add({.use = Plot::Use::kPlace, .area = place.area(), .place = &place});
    for (int link = 0; link < std::ssize(graph_.links()); ++link) add_link(link);
    for (int node = 0; node < std::ssize(graph_.nodes()); ++node) add_corners(node);
    std::set<std::array<double, 4>> known;
    const auto add_route = [&](const Path& points) {
      for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 to = on_map(points[i]), from = i > 0 ? on_map(points[i - 1]) : to;
        // Routes share stretches, and each is added once per direction. A route's first point has
        // itself as from, so its key differs from that of a stretch arriving there.
        if (!known.insert({from.x, from.y, to.x, to.y}).second) continue;
        if (i > 0) routes.add(Area::strip(from, to, kRouteWidth));
        routes.add(Area::rectangle(to, Vec2(kRouteWidth * 2)));
      }
    };
    for (const Destination& destination : destinations()) add_route(destination.route);
    for (const MissionRoute& route : mission_routes()) {
      if (route.travel != Travel::kFlown) add_route(route.points);
    }
  }

  std::vector<Plot> plots;
  AreaIndex index{125}, routes{125};

 private:
  // The one way into plots and index: plots_in uses the numbers of the index as positions in
  // plots, so an outline too small for an area must be left out of both.
  void add(Plot plot) {
    if (plot.area.corners().size() < 3) return;
    index.add(plot.area);
    plots.push_back(std::move(plot));
  }

  void add_link(int number) {
    const RoadGraph::Link& link = graph_.links()[number];
    const Vec2 from = graph_.nodes()[link.nodes[0]].position, to = graph_.nodes()[link.nodes[1]].position;
    // Each reaches a little into the next, against cracks between them.
    const Vec2 lap = link.direction * 0.05;
    add({Plot::Use::kRoad, Area::strip(from - lap, to + lap, link.width), link.kind, number});
    if (link.kind != RoadKind::kStreet) return;
    for (const double side : {-1, 1}) {
      // For a road 40 wide the strip runs from 19.5 to 31 off the centre line: half a unit under
      // the road, then the full pavement.
      const Vec2 aside = right_of(link.direction) * (side * (link.width + kPavementWidth - 0.5) / 2);
      add({Plot::Use::kPavement, Area::strip(from + aside - lap, to + aside + lap, kPavementWidth + 0.5), link.kind,
           number});
    }
  }

  void add_corners(int number) {
    const RoadGraph::Node& node = graph_.nodes()[number];
    // Pairs each link with the next, wrapping round. Two links give two pairs, one for either side
    // of the bend; a dead end gives none.
    for (std::size_t i = 0; i < node.links.size() && node.links.size() > 1; ++i) {
      add_corner(node.position, number, graph_.links()[node.links[i]],
                 graph_.links()[node.links[(i + 1) % node.links.size()]]);
    }
  }

  /// Between two roads that follow each other round a node.
  void add_corner(Vec2 center, int node, const RoadGraph::Link& first, const RoadGraph::Link& second) {
    const Vec2 a = first.direction_from(node), b = second.direction_from(node);
    const double sine = turn(a, b);
    const RoadKind kind = std::max(first.kind, second.kind);
    // On the outer side of a bend the road ends leave a wedge open. Its outer point takes the mean
    // of both half widths: 10 and 15 give 12.5.
    if (sine < -1e-3) {
      const auto bend = [&](double margin) {
        const Vec2 from = -right_of(a) * (first.width / 2 + margin), to = right_of(b) * (second.width / 2 + margin);
        const Vec2 middle = normalized(normalized(from) + normalized(to)) * ((length(from) + length(to)) / 2);
        return Area({center, center + from, center + middle, center + to});
      };
      add({Plot::Use::kCorner, bend(0), kind});
      if (kind == RoadKind::kStreet) add({Plot::Use::kPavement, bend(kPavementWidth), kind});
      return;
    }
    // Below 0.4, about 24 degrees from a straight line or a fold, there is no rounding, which also
    // keeps the divisions by sine away from zero.
    if (sine < 0.4 || kind == RoadKind::kPath) return;
    // How far along each road their edges cross. At a right angle, widths of 20 and 30 give 15
    // along the first and 10 along the second.
    const double along_a = (second.width + first.width * dot(a, b)) / 2 / sine;
    const double along_b = (first.width + second.width * dot(a, b)) / 2 / sine;
    if (along_a + kCornerRounding > first.length || along_b + kCornerRounding > second.length) return;
    const Vec2 tip = center + a * along_a - right_of(a) * (first.width / 2), buried = tip - (a + b) * 0.5;
    // Starts 13 along a, ends 13 along b, and halfway is 3.25 along both. The three triangles fan
    // out from a point under the asphalt, so no crack shows at the tip.
    const auto on_curve = [&](double t) { return tip + (a * (1 - t) * (1 - t) + b * t * t) * kCornerRounding; };
    for (int i = 0; i < 3; ++i)
      add({Plot::Use::kCorner, Area({buried, on_curve(i / 3.0), on_curve((i + 1) / 3.0)}), kind});
  }

  const RoadGraph& graph_ = road_graph();
};

const LandUse& land_use() {
  static const LandUse use;
  return use;
}

}  // namespace

std::vector<const Plot*> plots_in(const Area& area) {
  std::vector<const Plot*> found;
  for (const int number : land_use().index.overlapping(area)) found.push_back(&land_use().plots[number]);
  return found;
}

bool is_on_a_route(const Area& area) { return land_use().routes.touches(area); }

bool is_off_the_road(Vec2 point, double radius) {
  return is_off_the_asphalt(point, radius) && !is_on_a_route(Area::rectangle(point, Vec2(radius * 2)));
}

bool is_off_the_asphalt(Vec2 point, double radius) {
  // Pavements do not count, but a path's own strip does, as kRoad is tested whatever its kind.
  return std::ranges::none_of(plots_in(Area::rectangle(point, Vec2(radius * 2))), [](const Plot* plot) {
    return plot->use == Plot::Use::kRoad || plot->is_asphalt() || (plot->place && plot->place->cover == Cover::kDug);
  });
}

}  // namespace content
