/*
 * Puts lamps, trees, signs and other things beside the roads of one cell. furnish_roads walks each
 * link once from either node, so that a Verge, which knows only its right-hand side, covers both.
 * Stops are numbered and seeded over the whole link, and only those in the cell are visited, so
 * cells agree on what stands where without sharing any state. The current stop lives in the Verge:
 * walk sets it, and point and put read it. Name boards come last, once for the cell.
 */
#include "content/world/build/roadside.h"

#include "content/kit/signs.h"
#include "content/world/build/props.h"
#include "content/world/plan/houses.h"
#include "content/world/plan/roads.h"
#include "content/world/plan/routes.h"
#include "engine/core/random.h"

namespace content {
namespace {

constexpr double kStreetStep = 24, kCountryStep = 70;  // from one thing to the next

constexpr int kWooded = 55;  ///< plants to a cell

// Places that have an outline or natural cover do not count as built on. Counting outlined ones
// would leave furnish_apron nowhere to put anything, as its spots lie inside such a plot.
bool is_free(Vec2 point, double radius) {
  const auto is_built_on = [](const Plot* plot) {
    return plot->place && plot->place->outline.empty() && plot->place->cover != Cover::kNatural;
  };
  return is_off_the_road(point, radius) &&
         std::ranges::none_of(plots_in(Area::rectangle(point, Vec2(radius))), is_built_on);
}

/// The right-hand side of a link, for somebody who comes from one of its nodes.
struct Verge {
  Scenery& scenery;
  const Area& square;
  const RoadGraph::Link& link;
  int node;

  /// Calls `visit` with the number of each stop along it that may lie in the cell.
  void walk(double step, auto&& visit) {
    const int stops = static_cast<int>(link.length / step);
    // Stretches the step to fill the link: 100 units at 24 make 4 stops of 25. The max keeps a
    // link shorter than one step from dividing by zero.
    step_ = link.length / std::max(stops, 1);
    for (stop_ = 0; stop_ < stops; ++stop_) {
      // Seeded by both nodes in order and by the stop, so the two sides differ and what one stop
      // draws never shifts another.
      Random random(node * 7919 + link.other_end(node) * 104729ull + stop_ * 31);
      if (square.contains(point(0))) visit(stop_, random);
    }
  }

  // Before walk has run, both members are 0 and this gives a point beside the node itself. A
  // negative from_edge reaches over the road: −width / 2 is its middle.
  Vec2 point(double from_edge) const {
    const Vec2 way = link.direction_from(node);
    return road_graph().nodes()[node].position + way * ((stop_ + 0.5) * step_) +
           right_of(way) * (link.width / 2 + from_edge);
  }

  /// Facing the road.
  void put(const Prop& prop, double from_edge, double radius = 1, double scale = 1, double turn = 0) const {
    // Where there is no room nothing is put and the caller is not told, so the stop stays empty.
    if (is_free(point(from_edge), radius) && !hangs_in_the_way(prop, point(from_edge), scale))
      scenery.put(prop, scenery.on_ground(point(from_edge)), yaw_along(right_of(link.direction_from(node))) + turn,
                  scale);
  }

  int stop_ = 0;
  double step_ = 0;
};

Plant street_tree(Vec2 point) {
  const Region& region = region_at(point);
  return region.surface == kSnow ? Plant::kSnowyPine : region.surface == kSand ? Plant::kPalm : Plant::kPlane;
}

void add_footbridge(const Verge& verge, Random& random) {
  constexpr double kDeck = 17, kInset = 5;
  constexpr std::string_view kSlogans[] = {"شهر ما، خانه ما", "کمربند ایمنی را ببندید", "با احتیاط برانید",
                                           "به Velmora خوش آمدید"};
  constexpr Tint kPaint = 0x2c78b8;
  const double half = verge.link.width / 2 + kInset, yaw = yaw_along(verge.link.direction);
  const Vec2 middle = verge.point(-verge.link.width / 2),
             feet[] = {verge.point(kInset), verge.point(-verge.link.width - kInset)};
  if (!is_free(feet[0], 4) || !is_free(feet[1], 4)) return;
  // The solid towers come before the check for drawing, as they are needed even when nothing is
  // drawn.
  for (const Vec2& foot : feet) verge.scenery.solid_box(verge.scenery.on_ground(foot) + kUp * 12, {6, 24, 6}, yaw);
  if (!verge.scenery.drawn()) return;
  // A road 60 wide has a half of 35 and so 10 bays, each 7 long and holding one pair of braces 6
  // wide.
  const int bays = static_cast<int>(half / 3.5);
  const Shape brace =
      (beam({-3, 0, 0}, {0, 6, 0}, 0.3, 0.3)).mirror_x().at(0, kDeck, 2.6).spread(bays, {2 * half / bays, 0, 0});
  Model bridge(
      box(2 * half, 1.2, 5.6).at(0, kDeck, 0) + box(2 * half, 0.6, 6.4).at(0, kDeck + 6.2, 0) + brace.mirror_z(),
      Color(kPaint));
  bridge.add(slab(6, kDeck + 8, 6).at(half, 0, 0).mirror_x(), 0xe4e0d8);
  bridge.add(quad(3, kDeck + 4).at(half, kDeck / 2 + 2, -3.1).mirror_x().mirror_z(), night_lamp(0x40607c));
  const Model banner = sign_board(random.pick(kSlogans), 32, 4.6, {.background = 0xf6f2e4, .ink = 0x14509c});
  for (const double side : {-1, 1}) bridge.add(banner, {0, kDeck + 3.2, side * 3}, side > 0 ? 180 : 0);
  verge.scenery.add(bridge, verge.scenery.on_ground(middle), yaw, Sight::kShort);
}

void furnish_street(Verge verge) {
  const bool avenue = verge.link.width > 40;
  const Plant tree = street_tree(verge.point(0));
  const RoadGraph::Link& link = verge.link;
  const int stops = static_cast<int>(link.length / kStreetStep);
  // The comparison is used as an index: from node 0 it picks mouth 1, the far end, towards which
  // traffic on this side drives.
  const double mouth = link.mouths[link.nodes[0] == verge.node];
  // With 10 stops and a mouth of 30 the signal takes stop 10 − 2 − 1 = 7; −1 matches no stop. The
  // count of stops must be worked out as in walk.
  const int signal = avenue && mouth > 0 ? stops - 2 - static_cast<int>(mouth / kStreetStep) : -1;
  verge.walk(kStreetStep, [&](int stop, Random& random) {
    if (stop == signal) return verge.put(traffic_signal(), 1.6);
    // Only the walk from the first node does this, or the bridge or bunting would be put up twice.
    // Bunting does not end the stop, which may still get a lamp or a tree.
    if (stop == stops / 2 && verge.node == link.nodes[0] && stops > 6) {
      if (avenue && random.chance(0.3)) return add_footbridge(verge, random);
      const auto has_wall = [&](double aside) { return touches_a_house(Area::rectangle(verge.point(aside), Vec2(2))); };
      if (!avenue && has_wall(kPavementWidth + 2) && has_wall(-link.width - kPavementWidth - 2) && random.chance(0.5))
        verge.scenery.put(bunting(), verge.scenery.on_ground(verge.point(-link.width / 2)),
                          yaw_along(link.direction) + 90);
    }
    if (stop % 4 == 1 && (avenue || stop % 8 == 1)) return verge.put(street_lamp(), 2);
    if (stop % 2 == 0 && random.chance(avenue ? 0.95 : 0.6))
      return verge.put(plant(tree), 3.2, 2, random.real(0.8, 1.1) * (tree == Plant::kSnowyPine ? 0.6 : 1),
                       random.real(0, 360));
    // One draw settles it all. On an avenue 0.09 goes to shelters, 0.05 to kiosks and 0.14 to
    // benches; on a narrower street the low numbers fall through, so benches get 0.28. From 0.5 up
    // the stop stays empty.
    const double luck = random.value();
    if (luck < 0.09 && avenue) return verge.put(bus_shelter(), 5, 4);
    if (luck < 0.14 && avenue) return verge.put(news_kiosk(), 4.5, 3.5);
    if (luck < 0.5) verge.put(luck < 0.28 ? bench() : luck < 0.42 ? litter_bin() : alms_box(), 2.6, 2);
  });
}

void furnish_country_road(Verge verge) {
  const bool first_side = verge.node == verge.link.nodes[0], highway = verge.link.width > 40,
             ruined = verge.link.kind == RoadKind::kRuined;
  // Poplars go by blocks of six stops, two planted and one bare. The node's number shifts the
  // pattern: where it divides by 3, stops 0 to 5 are bare and 6 to 17 planted.
  verge.walk(kCountryStep, [&](int stop, Random& random) {
    if (highway && stop % 2 == 0) return verge.put(street_lamp(), 3);
    if (!ruined) verge.put(marker_post(), 1.5, 0.5);
    if (first_side && !highway && stop % 3 == 0 && !(ruined && random.chance(0.5))) verge.put(power_pole(), 16, 2);
    // Woods come right up to the road.
    const Region& region = region_at(verge.point(0));
    if (region.plants_to_a_cell >= kWooded)
      verge.put(plant(random.pick(region.plants)), random.real(9, 14), 3, random.real(1, 1.5), random.real(0, 360));
    // Avenues of poplars come and go.
    if (region.farmed && (stop / 6 + verge.node) % 3 != 0)
      verge.put(plant(Plant::kPoplar), 27, 4, random.real(0.8, 1.15), random.real(0, 360));
    if (ruined && random.chance(0.7)) verge.put(plant(Plant::kBush), random.real(1.5, 6), 1, random.real(0.4, 0.9));
  });
}

/// Where a road is edged by a wide paved apron, its trees and lamps stand along the far side of that.
void furnish_apron(Scenery& scenery, const Area& square, const Outline& edge) {
  for (std::size_t i = 0; i < edge.size(); ++i) {
    const Vec2 from = edge[i], to = edge[(i + 1) % edge.size()], way = normalized(to - from);
    for (int stop = 1; stop * 2 * kStreetStep < distance(from, to); ++stop) {
      // Every 48 units, starting one step from the corner and 6 units inside the edge.
      const Vec2 spot = from + way * (stop * 2 * kStreetStep) - right_of(way) * 6;
      if (!square.contains(spot) || !is_free(spot, 2)) continue;
      scenery.put(stop % 2 ? plant(Plant::kPlane) : street_lamp(), scenery.on_ground(spot),
                  yaw_along(right_of(way)) + stop % 2 * stop * 50);
    }
  }
}

/// Beside the last stretch of the way to each destination.
void add_name_boards(Scenery& scenery, const Area& square) {
  for (const Destination& destination : destinations()) {
    if (destination.route.size() < 2) continue;
    const Vec2 end = on_map(destination.route.back()), way = normalized(end - on_map(destination.route.end()[-2]));
    // A board stands 70 back and at most 124 aside, about 142 from the end, so 200 misses none
    // that belongs in this cell.
    if (square.distance_to(end) > 200) continue;
    for (double aside = 22; aside < 130; aside += 6) {
      const Vec2 spot = end - way * 70 + right_of(way) * aside;
      if (!is_free(spot, 3) || touches_a_house(Area::rectangle(spot, Vec2(8)))) continue;
      // Must come after the tests for room. The first free spot is then the same for every cell,
      // and only the cell that holds it builds the board; asked earlier, a neighbour would skip
      // that spot and put up a second board further out.
      if (!square.contains(spot)) break;
      Model board = sign_board(destination.name, 17, 5,
                               {.background = 0x0c7048, .icon = std::string(destination.icon), .depth = 0.3});
      // The board hangs 11 up and is 5 high, so its lower edge is at 8.5; the post runs from −0.5
      // to 8.5, and the solid box below matches it.
      board.add(post(0.35, 9).at(0, -11.5, 0.3), 0x8a9098);
      const Vec3 foot = scenery.on_ground(spot);
      scenery.add(board, foot + kUp * 11, yaw_along(way), Sight::kNear);
      scenery.solid_box(foot + euler(0, yaw_along(way), 0) * Vec3{0, 4, 0.3}, {0.7, 9, 0.7}, yaw_along(way));
      break;
    }
  }
}

}  // namespace

void furnish_roads(Scenery& scenery, const CellGround& ground) {
  for (const Plot* plot : ground.plots()) {
    if (plot->place && !plot->place->outline.empty()) furnish_apron(scenery, ground.square(), plot->area.corners());
    // The link number is read only for road plots, so this check has to come before the lookup.
    if (plot->use != Plot::Use::kRoad) continue;
    const RoadGraph::Link& link = road_graph().links()[plot->link];
    for (const int node : link.nodes) {
      Verge verge{scenery, ground.square(), link, node};
      if (link.kind == RoadKind::kStreet) furnish_street(verge);
      if (link.kind == RoadKind::kCountry || link.kind == RoadKind::kRuined) furnish_country_road(verge);
      if (link.kind != RoadKind::kPath) continue;
      verge.walk(40, [&](int stop, Random&) {
        stop % 3 == 0   ? verge.put(park_lamp(), 2.5)
        : stop % 3 == 1 ? verge.put(plant(Plant::kCypress), 6, 3)
                        : verge.put(bench(), 2.5);
      });
    }
  }
  add_name_boards(scenery, ground.square());
}

}  // namespace content
