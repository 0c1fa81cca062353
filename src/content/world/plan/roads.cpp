/*
 * Assembles the ground-level road network and hands it out as one graph. Main roads come from
 * hand-written tables, grouped by part of the map, which mix literal corners with stretches cut
 * from mission and destination routes. Each town's grid then adds side streets, tested against
 * places and main roads before they are laid. The tables depend on point indices in the route data
 * and on the grid lines in towns(), so a change there can move or drop roads here.
 */
#include "content/world/plan/roads.h"

#include "content/world/plan/places.h"
#include "content/world/plan/routes.h"
#include "content/world/plan/towns.h"

namespace content {
namespace {

using enum RoadKind;

constexpr double kLane = 20, kTwoLanes = 30, kAvenue = 44, kHighway = 58, kBoulevard = 74;  // widths

/// The points of a mission's or a destination's route from one index up to another, or to its end.
Outline along(std::string_view name, std::size_t from, std::size_t to = 99) {
  // Destinations are searched first, by table name; a name found there hides a mission route of
  // the same name. Otherwise mission_route() throws for an unknown name, so a misspelling surfaces
  // when the graph is first built.
  const auto destination = std::ranges::find(destinations(), name, &Destination::table);
  const Path& route = destination != destinations().end() ? destination->route : mission_route(name);
  Outline points;
  // Both ends are included, so pieces cut at the same index meet: points 3 to 5 and 5 onwards
  // share point 5. The size check makes the default of 99 mean the end of the route, and a start
  // beyond the end gives an empty outline.
  for (std::size_t i = from; i <= to && i < route.size(); ++i) points.push_back(on_map(route[i]));
  return points;
}

Outline roundabout(Vec2 center, double radius) {
  Outline points = moved(arc({}, radius, 0, 360, 16), center);
  // A full turn ends where it began, but rounding can leave the two ends slightly apart. Copying
  // the first point closes the ring exactly.
  points.back() = points.front();
  return points;
}

// The first road ends at {-925, 5352}, where two roads in north() begin, so such shared corners
// must be moved together. The last three paths leave out the legs of their route from point 4 to 5
// and from 6 to 7.
std::vector<Road> home_town() {
  return {
      {kStreet, 90, {{-925, 1032}, {-925, 5352}}},                                               // north road
      {kStreet, kBoulevard, {{-1933.6, 1032}, {1400, 1032}}},                                    // north boulevard
      {kStreet, kBoulevard, {{-1258, 270}, {1400, 270}}},                                        // east boulevard
      {kStreet, kAvenue, {{-1258, -212}, {-1258, 1032}}},                                        // central avenue
      {kStreet, kAvenue, {{-1810, -212}, {-1810, 659}}},                                         // cinema avenue
      {kStreet, kAvenue, {{-2992, -212}, {-925, -212}}},                                         // showroom avenue
      {kStreet, kAvenue, joined({{{-1810, 52}}, {{-2992.3, 52}}, along("Pos_Leve4_1", 2, 3)})},  // west loop
      {kStreet, kAvenue, {{131.7, 293.4}, {-1266, -1300}}},                                      // airport road
      {kStreet, kTwoLanes, {{-1810, 440}, {-615, 440}}},
      {kStreet, kTwoLanes, {{-2992, 659}, {830, 659}}},
      {kStreet, kTwoLanes, {{-1508, 440}, {-1678.4, 314.9}, {-1810, 314.9}}},
      {kStreet, kTwoLanes, {{-1480, -212}, {-1480, 440}}},
      {kStreet, kTwoLanes, {{-1094, 440}, {-1094, 659}}},
      {kStreet, kTwoLanes, {{-708.8, 440}, {-708.8, 659}}},
      {kStreet, kTwoLanes, {{-627.8, 1032}, {-607.8, 270}}},
      {kStreet, kTwoLanes, {{376.6, 1032}, {423, 659}, {423, 270}}},
      {kStreet, kTwoLanes, {{-2610, -470}, {-2610, 1750}}},
      {kStreet, kTwoLanes, {{-2258.4, 659}, {-2258.4, 1960}}},
      {kStreet, kTwoLanes, {{-2610, 1395}, {-2258.4, 1395}}},
      {kStreet, kTwoLanes, {{-2992, 728}, {-3150, 728}}},   // to the stadium
      {kService, kTwoLanes, {{773.6, 288}, {858.3, 354}}},  // into the fire brigade's yard
      {kPath, 16, along("Pos_Leve8_1", 1)},
      {kPath, 16, {{-1746, 735.7}, {-1680, 659}}},
      {kPath, 16, along("Pos_Leve25_1", 0, 4)},
      {kPath, 16, along("Pos_Leve25_1", 5, 6)},
      {kPath, 16, along("Pos_Leve25_1", 7)},
  };
}

// A road that changes its kind or width is split at a common point: the airport road of
// home_town() stops at {-1266, -1300} and goes on from there as a country road. Likewise the last
// entry starts at point 1 of the route that the entry before it passes through.
std::vector<Road> round_the_town() {
  return {
      {kCountry, kTwoLanes, {{-2992, 440}, {-3734, 440}, {-3734, 710}}},                        // to the wrestling ring
      {kCountry, kTwoLanes, {{-2992.3, 1429.6}, {-3500, 1750}, {-3840, 1850}, {-3840, 2000}}},  // to the barracks
      {kCountry, kTwoLanes, {{-2992.3, 52}, {-3500, -300}, {-4237, -961}}},                     // to the launch site
      {kStreet, kTwoLanes, {{-925, 3536}, {-1530, 3536}}},                                      // to the north station
      {kService, kTwoLanes, {{-2610, -470}, {-2560, -783}, {-2500, -1160}}},                    // past the helipad
      {kCountry, kTwoLanes, {{-1878, -1279}, {-2290, -1279}}},                                  // to the terminal
      {kCountry, kAvenue, {{-1266, -1300}, {-2329.3, -2512}}},
      {kCountry, kTwoLanes, joined({{{-1725, -700}}, along("Pos_Leve3_1", 0, 1), {{-1664, -1300}}})},
      {kService, kTwoLanes, along("Pos_Leve3_1", 1)},
  };
}

// Approaches end on the roundabout by arithmetic. Its centre x of 1930 less the radius of 230
// gives the 1700 at which the western road stops, and {2092.6, -4434.4} is 162.6 from the centre
// on both axes, which is 230 divided by the square root of 2. Moving or resizing the ring means
// recomputing these.
std::vector<Road> south() {
  return {
      {kStreet, kHighway, {{-1810, -212}, {-1812, -362}, {-1836, -809}}},
      {kCountry, kHighway, {{-1836, -809}, {-2066, -3404}, {-2551.8, -3472.6}, {-677.2, -4605.4}}},
      {kStreet, kHighway, joined({along("Pos_Leve2", 3, 5), {{1700, -4597}}})},
      {kStreet, kHighway, along("Pos_Leve2", 5)},
      {kCountry, kAvenue, {{-2551.8, -3472.6}, {0, -5579}}},
      {kStreet, kAvenue, {{0, -5579}, {1258.7, -6617.9}, {1400, -7000}, {1400, -7560}}},
      {kStreet, kHighway, roundabout({1930, -4597}, 230)},
      {kStreet, kTwoLanes, {{2092.6, -4434.4}, {2260, -4231}}},
      {kCountry, kTwoLanes, joined({{{-1702.2, -212}}, along("Pos_Leve6_1", 0, 2)})},
      {kService, kTwoLanes, along("Pos_Leve6_1", 2)},
      {kService, kTwoLanes, {{-2066, -3396}, {-2200, -3474.8}}},                      // to the flyover
      {kService, kTwoLanes, {{-1172, -4053}, {-741.4, -4612.2}, {-677.2, -4605.4}}},  // from the flyover
      {kService, kTwoLanes, along("Pos_Leve20_1", 5, 6)},
      {kService, kTwoLanes, {{-1814, -3600}, {-1380, -3600}}},  // to the race track
      {kService, kTwoLanes, {{461.6, -7600.5}, {-193, -7723}}},
      {kService, kTwoLanes, {{551, -4629}, {551, -4670}}},
      {kCountry, kAvenue, joined({along("Pos_Leve2_2", 0, 2), {{1400, -8490}}})},
      {kCountry, kTwoLanes, {{1233, -8506.7}, {1000, -7300}}},
      {kService, kAvenue, {{1400, -8490}, {1745, -8455.2}}},
      {kService, kTwoLanes, {{1620, -8467.8}, {1700, -8510}, {2485, -8431}}},
      {kCountry, kTwoLanes, along("Pos_jangle_paiezi", 2)},
      {kCountry, kTwoLanes, along("Pos_shokofe", 3)},
  };
}

// Country roads turn into streets at a town's outer grid lines: 6400 and 7400 are the first and
// last xs of the snowy city, and the colourful city is entered at x 10500 and left at z 6500.
// There the written corners stand in for point 6 of the route, which is skipped.
std::vector<Road> north() {
  return {
      {kStreet, kHighway, {{-925, 5352}, {192.5, 5398.3}, {2500, 5424.6}}},
      {kCountry, kTwoLanes, joined({{{2500, 5424.6}}, along("Pos_Leve15_1", 3), {{6400, 5492.5}}})},
      {kStreet, kTwoLanes, {{6400, 5492.5}, {6862.5, 5504.7}, {7400, 5538.6}}},
      {kCountry, kTwoLanes, {{7400, 5538.6}, {9680, 5682.2}}},
      {kService, kTwoLanes, along("Pos_Leve11_1", 2)},
      {kCountry, kTwoLanes, along("Pos_Leve18_1", 3, 4)},
      {kStreet, kTwoLanes, {{112, 5395}, {112, 5820}}},
      {kStreet, kTwoLanes, {{225, 5398}, {225, 5105}}},
      {kStreet, kTwoLanes, {{473, 5401}, {473, 5580}}},
      {kStreet, kTwoLanes, {{1031, 5408}, {1031, 4985}}},
      {kStreet, kTwoLanes, {{1194, 5410}, {1194, 5808}}},
      {kStreet, kTwoLanes, {{1843, 5042}, {1843, 5805}}},
      {kStreet, kTwoLanes, {{2148, 4800}, {2148, 6895}}},
      {kCountry, kTwoLanes, along("Pos_nirogahkhor", 2)},
      {kCountry, kTwoLanes, joined({{{-925, 5352}}, along("Pos_Leve16_1", 1, 5), {{10500, 7238.3}}})},
      {kStreet, kTwoLanes, {{10500, 7238.3}, {11022.4, 7101.5}, {11075, 6500}}},
      {kCountry, kTwoLanes, joined({{{11075, 6500}}, along("Pos_Leve16_1", 7), {{11500, 3300}, {12500, 1700}}})},
      {kCountry, kTwoLanes, along("Pos_Tunel_zirzamini", 1)},
      {kService, kTwoLanes, {{-964, 8607}, {-964, 8630}}},
      {kService, kTwoLanes, {{-964, 9490}, {-964, 9550}}},
      {kCountry, kTwoLanes, along("Pos_plehiii_city", 3)},
      {kCountry, kTwoLanes, along("Pos_sakopareshtolani", 3)},
      {kService, kTwoLanes, along("Pos_partgah_jadeh", 4)},
      {kCountry, kTwoLanes, along("Pos_shahre_moshaki", 5)},
  };
}

// Here too the street section from 6700 to 8000 spans the xs of the eastern city. The ruined road
// begins at point 13, where the country road on the same route stops.
std::vector<Road> east() {
  return {
      {kStreet, kTwoLanes, {{-925, 2400}, {-560, 2400}}},
      {kCountry, kTwoLanes, joined({{{-560, 2400}}, along("Pos_Drift", 2)})},
      {kCountry, kTwoLanes, joined({{{1400, 1032}}, along("Pos_qare", 2, 3), {{6700, 1926}}})},
      {kStreet, kAvenue, {{6700, 1926}, {7300.7, 2005.2}, {8000, 2005.9}}},
      {kCountry, kTwoLanes, joined({{{8000, 2005.9}}, along("Pos_qare", 5, 12)})},
      {kService, kTwoLanes, along("Pos_qare", 12)},
      {kCountry, kTwoLanes, along("Pos_Jadeh_Matroke", 9, 13)},
      {kRuined, kTwoLanes, joined({along("Pos_Jadeh_Matroke", 13), {{47481.5, -1636.4}}})},
      {kCountry, kTwoLanes, joined({{{-1751, -1300}}, along("Pos_afroad", 0)})},
  };
}

// The starting indices skip the early points of each route. Inserting or removing a point in a
// route shifts what is paved here, without any error.
std::vector<Road> ring() {
  return {
      {kCountry, kTwoLanes, joined({{{-925, 4513}}, along("Pos_car_esqati", 1)})},
      {kService, kLane, along("Pos_mantage_sanati_Velmoragame", 6)},
      {kCountry, kTwoLanes, along("Pos_kavir", 5)},
      {kCountry, kTwoLanes, along("Pos_shahremmnoe", 5)},
      {kCountry, kTwoLanes, along("Pos_shahrestan", 10, 18)},
      {kStreet, kTwoLanes, along("Pos_shahrestan", 18)},
      {kCountry, kTwoLanes, along("Pos_jadeh_barfii", 13)},
  };
}

/// Whether a side street would cut through a place, or run beside one of the main roads.
bool is_in_the_way(Vec2 from, Vec2 to, const std::vector<Road>& main_roads) {
  const Vec2 way = normalized(to - from);
  // As wide as the street that would be laid, so the two widths must change together.
  const Area street = Area::strip(from, to, kTwoLanes);
  // Only a place without an outline blocks a street; one with an outline is passed over even if
  // its area overlaps.
  if (std::ranges::any_of(places(),
                          [&](const Place& place) { return place.outline.empty() && place.area().overlaps(street); }))
    return true;
  // A band reaching 75 to either side, cut back by 50 at both ends so that a main road merely met
  // at a corner does not count. Grid lines must therefore be more than 100 apart; the closest in
  // towns(), 1031 and 1194, leave 63.
  const Area beside = Area::strip(from + way * 50, to - way * 50, 150);
  return std::ranges::any_of(main_roads, [&](const Road& road) {
    // Starts at 1 because each step takes a pair of points, so an empty road has no effect. The
    // test on the kind skips footpaths entirely.
    for (std::size_t i = 1; i < road.points.size() && road.kind != kPath; ++i) {
      const Vec2 a = road.points[i - 1], b = road.points[i];
      // The absolute value makes it irrelevant in which direction the main road is listed. On the
      // grid line x = -925 between z 1032 and 1395, the north road lies inside the band and
      // parallel, so no second street is laid on top of it.
      if (std::abs(turn(way, normalized(b - a))) < 0.5 && beside.span_of(a, b)) return true;
    }
    return false;
  });
}

std::vector<Road> side_streets(const Town& town, const std::vector<Road>& main_roads) {
  std::vector<Road> streets;
  const auto lay = [&](Vec2 from, Vec2 to) {
    // Each stretch between two corners is judged alone, so one blocked stretch leaves a gap and
    // the rest of the line stays.
    if (!is_in_the_way(from, to, main_roads)) streets.push_back({kStreet, kTwoLanes, {from, to}});
  };
  for (std::size_t column = 0; column < town.xs.size(); ++column) {
    for (std::size_t row = 0; row < town.zs.size(); ++row) {
      const Vec2 corner{town.xs[column], town.zs[row]};
      // Each corner looks back to its predecessor on both axes, so every grid edge is tried once.
      // Three xs and seven zs give 14 + 18 = 32 candidates. The y of a Vec2 holds the map's z.
      if (column > 0) lay({town.xs[column - 1], corner.y}, corner);
      if (row > 0) lay({corner.x, town.zs[row - 1]}, corner);
    }
  }
  return streets;
}

std::vector<Road> all_roads() {
  std::vector<Road> main_roads;
  for (const auto& part : {home_town(), round_the_town(), south(), north(), east(), ring()})
    std::ranges::copy(part, std::back_inserter(main_roads));
  std::vector<Road> roads = main_roads;
  // Passes the main roads alone, not the growing list, so streets already laid never block later
  // ones and the order of towns does not affect which are kept.
  for (const Town& town : towns()) std::ranges::copy(side_streets(town, main_roads), std::back_inserter(roads));
  return roads;
}

}  // namespace

const RoadGraph& road_graph() {
  // Built on the first call and shared afterwards. Nothing that all_roads() calls may ask for this
  // graph, since re-entering the initialisation of a static is undefined.
  static const RoadGraph graph(all_roads());
  return graph;
}

}  // namespace content
