/*
 * Plans the ordinary houses of each town and answers queries about them by area. The TownPlan
 * constructor makes a town's plan in one go: it collects the plots already in use, lines the
 * streets and the edges of outlined places, and last scatters houses over the ground that is left.
 * The order matters, because try_house refuses a spot that an earlier plot, route or house covers,
 * so the first passes get the first choice. The queries at the end share the finished plans
 * through plans_near.
 */
#include "content/world/plan/houses.h"

#include "content/world/plan/land_use.h"
#include "content/world/plan/roads.h"
#include "content/world/plan/towns.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"

namespace content {
namespace {

constexpr double kBayWidth = 8;

/// What the houses of one architecture are like.
struct Manner {
  // Drawn from at random, so a repeated entry weighs more: stone fills two of the capital's six
  // entries, plaster one.
  std::vector<Facade> facades;
  std::vector<Tint> plasters, roofs;
  Roof roof = Roof::kFlat;
  int fewest_bays = 2, most_bays = 4;
  double gap = 0;
  double shops = 1;
};

Manner manner_of(Architecture architecture) {
  using enum Facade;
  const std::vector<Tint> pale{0xffffff, 0xfff0d4, 0xf8d8c0, 0xe4ecdc, 0xdce8f0, 0xf4dca0};
  const std::vector<Tint> felt{0xc4c4c4, 0xb0aaa0, 0xd0c8b8, 0x94908c, 0xb89078};
  switch (architecture) {
    case Architecture::kCapital:
      return {{kGlass, kGlass, kStone, kStone, kPlaster, kYellowBrick}, pale, felt, Roof::kFlat, 4, 6, 7};
    case Architecture::kColourful:
      return {{kPlaster},
              {0xff6a5c, 0xffc828, 0x48c8f0, 0x78dc60, 0xf880d0, 0xa880f8, 0xff9830, 0x30d8b8},
              {0xe84838, 0x2878e0, 0xf8c020, 0x30b060},
              Roof::kPitched};
    case Architecture::kAlpine:
      return {{kPlaster, kRedBrick}, {0xffffff, 0xe8c098, 0xc89068}, {0xffffff}, Roof::kPitched, 3, 4, 9, 0.6};
    case Architecture::kAdobe:
      return {{kAdobe, kAdobe, kYellowBrick}, pale, {0xe8c898, 0xdcb884}, Roof::kDomed, 2, 4, 0, 0.6};
    case Architecture::kIndustrial:
      return {{kSheetMetal},
              {0xffffff, 0x88b0e0, 0xe8c070, 0xa0c0a8},
              {0x5880b0, 0xb05040, 0xb0b4b8},
              Roof::kPitched,
              6,
              9,
              18,
              0};
    case Architecture::kBrickAndPlaster: break;
  }
  // Brick and plaster keeps the defaults of Manner. It is the one manner with both a flat roof and
  // no gap, which blind_sides in try_house asks for.
  return {{kYellowBrick, kYellowBrick, kPlaster, kPlaster, kStone, kStone, kRedBrick}, pale, felt};
}

/// Lines a town's streets with houses, then fills the yards behind them.
class TownPlan {
 public:
  // random_ starts from nothing but the length of the name. Each draw shifts those after it, so
  // adding or reordering one changes the rest of the town.
  explicit TownPlan(const Town& town)
      : town_(town), manner_(manner_of(town.architecture)), limits_(town.area()), random_(town.name.size()) {
    for (const Plot* plot : plots_in(limits_)) {
      taken_.add(plot->area);
      if (plot->use == Plot::Use::kPavement) pavements_.add(plot->area);
    }
    for (const RoadGraph::Link& link : road_graph().links()) {
      for (const int node : link.nodes) {
        // Done from both ends, since line_street covers only the side on the right as seen from
        // its node.
        if (link.kind == RoadKind::kStreet) line_street(link, node);
      }
    }
    for (const Place& place : places()) {
      const Outline edge = Area(place.outline).corners();
      // line_front needs the outside on its right, so the winding that corners() gives counts, not
      // that of the outline: the east and west aprons list their points in opposite directions.
      for (std::size_t i = 0; i < edge.size(); ++i) line_front(edge[i], edge[(i + 1) % edge.size()], 1);
    }
    fill_yards();
  }

  std::vector<House> houses;
  AreaIndex footprints{60};

 private:
  void line_street(const RoadGraph::Link& link, int node) {
    const Vec2 way = link.direction_from(node);
    const Vec2 start = road_graph().nodes()[node].position + right_of(way) * (link.width / 2 + kPavementWidth);
    const double mouth = link.mouths[link.nodes[1] == node];
    line_front(start + way * (mouth > 0 ? mouth + kPavementWidth + 0.2 : 0), start + way * link.length,
               link.width > 40 ? 1 : 0.45);
  }

  /// The houses stand to the right of the line, and face it.
  void line_front(Vec2 from, Vec2 to, double bustle) {
    const auto span = limits_.span_of(from, to);
    if (!span) return;
    const Vec2 way = normalized(to - from), back = right_of(way);
    for (double along = span->from * distance(from, to); along < span->to * distance(from, to);) {
      const double depth = random_.real(26, 34) + (manner_.fewest_bays - 2) * 5;
      int bays = random_.whole(manner_.fewest_bays, manner_.most_bays + 1);
      // Tries ever narrower houses before giving the spot up. A refused try draws nothing from
      // random_, because try_house checks the ground first.
      const auto build = [&] {
        const Vec2 center = from + way * (along + bays * kBayWidth / 2) + back * (0.1 + depth / 2);
        return try_house(center, {bays * kBayWidth, depth}, yaw_along(back), bustle);
      };
      while (bays >= manner_.fewest_bays && !build()) --bays;
      // Five bays in the capital advance by 5 * 8 + 7 = 47. Where not even the narrowest house
      // fits, bays has dropped below fewest_bays and the search moves on by 6.
      along += bays >= manner_.fewest_bays ? bays * kBayWidth + manner_.gap : 6;
    }
  }

  void fill_yards() {
    // With four bays at most the step is 46 and a side at most 0.9 * 46 = 41.4, so yard houses
    // turned by quarters never touch one another.
    const double step = 30 + manner_.most_bays * 4;
    for (double z = limits_.low().y; z < limits_.high().y; z += step) {
      for (double x = limits_.low().x; x < limits_.high().x; x += step) {
        const Vec2 size{random_.real(0.6, 0.9) * step, random_.real(0.55, 0.85) * step};
        if (random_.chance(0.8)) try_house({x, z}, size, 90 * random_.whole(0, 4), 0);
      }
    }
  }

  /// `bustle` is 1 on an avenue and 0 in a yard.
  bool try_house(Vec2 center, Vec2 size, double yaw, double bustle) {
    // Slightly smaller than the house, or neighbours built wall to wall would count as touching
    // and be refused.
    const Area area = Area::rectangle(center, size - 0.1, yaw);
    if (footprints.touches(area) || taken_.touches(area) || is_on_a_route(area)) return false;
    footprints.add(area);
    const double tallness = (0.45 + 0.55 * bustle) * random_.real(0.25, 1) * (0.6 + 0.8 * noise(center / 500, 2));
    House house{.position = at_level(center),
                .size = size,
                .storeys = round_to_int(lerp(town_.fewest_storeys, town_.most_storeys, tallness)),
                .facade = random_.pick(manner_.facades),
                .yaw = yaw,
                .roof = manner_.roof,
                .roof_color = random_.pick(manner_.roofs),
                .shops = bustle * manner_.shops};
    const bool painted = house.facade == Facade::kPlaster || house.facade == Facade::kSheetMetal;
    house.tint = painted ? Color(random_.pick(manner_.plasters)) : kWhite.shaded(random_.real(0.86, 1));
    // The width test needs four bays on a street, as three make only 24.
    if (house.facade == Facade::kYellowBrick && size.x > 30 && random_.chance(0.03)) house.roof = Roof::kShrine;
    house.blind_sides = bustle > 0 && manner_.gap == 0 && manner_.roof == Roof::kFlat && random_.chance(0.6);
    for (int side = 0; side < 4 && bustle > 0 && manner_.shops > 0; ++side) {
      // Sides 0 and 2 lie half the depth away, sides 1 and 3 half the width. The front counts as
      // on the street untested; the others need pavement 5 beyond the wall.
      const Vec2 outside = center - heading(yaw + 90 * side) * (size[1 - side % 2] / 2 + 5);
      house.on_street[side] = side == 0 || pavements_.touches(Area::rectangle(outside, Vec2(4)));
    }
    houses.push_back(house);
    return true;
  }

  const Town& town_;
  Manner manner_;
  Area limits_;
  Random random_;
  AreaIndex taken_{60}, pavements_{60};
};

/// Each town is planned when somebody first comes near it.
std::vector<const TownPlan*> plans_near(const Area& area) {
  // Map nodes stay put when others are added, so the pointers handed out remain valid.
  static std::map<const Town*, TownPlan> plans;
  // line_front checks only where a house starts, so houses may stand past the town's limits; the
  // margin still finds their town.
  constexpr double kOverhang = 90;
  const Area around = Area::between(area.low() - kOverhang, area.high() + kOverhang);
  std::vector<const TownPlan*> near;
  for (const Town& town : towns()) {
    if (town.area().overlaps(around)) near.push_back(&plans.try_emplace(&town, town).first->second);
  }
  return near;
}

}  // namespace

std::vector<House> houses_in(const Area& area) {
  std::vector<House> found;
  for (const TownPlan* plan : plans_near(area)) {
    std::ranges::copy_if(plan->houses, std::back_inserter(found),
                         [&](const House& house) { return area.contains(on_map(house.position)); });
  }
  return found;
}

// Goes by the widened test of plans_near, so ground within 90 of a town's bounds can count too,
// and the first call near a town plans it.
bool is_in_a_town(const Area& area) { return !plans_near(area).empty(); }

bool touches_a_house(const Area& area) {
  return std::ranges::any_of(plans_near(area), [&](const TownPlan* plan) { return plan->footprints.touches(area); });
}

}  // namespace content
