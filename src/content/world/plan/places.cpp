/*
 * Lists the fixed places of the map, district by district, and joins them into one vector on first
 * use. Other code walks that vector through places() or looks up one entry by its exact name. An
 * entry holds where the place lies, what covers it and what builds it, and pose() and point() turn
 * its own space into the world's. The vector is never changed once made, so references and
 * pointers to its entries, such as those LandUse keeps in its plots, stay valid.
 */
#include "content/world/plan/places.h"

#include <stdexcept>

#include "content/world/places/builders.h"
#include "content/world/plan/relief.h"

namespace content {
namespace {

using enum Cover;

// Entries follow the field order of Place, and one that stops before the builder is only kept
// clear. Neighbours are laid out edge to edge, so moving one means checking the next. The central
// station ends at z = 1190 + 110 = 1300, where the metro line begins, and that ends at 3300, where
// the north station begins. For places facing east or west the depth runs along x: the fire
// station is 92 deep and spans x from 1179 to 1271, overlapping the fire yard by 1.
std::vector<Place> home_town() {
  return {
      {"start square", {-1689, 15}, {200, 170}, kFacingSouth, kAsphalt, build_start_square},
      {"start pad", {-1542, 15}, {96, 170}, kFacingSouth, kConcrete, build_start_pad},
      {"fountain park", {-1700, 195}, {156, 190}, kFacingSouth, kLawn, build_fountain_park},
      {"old mosque", {-1563, 195}, {118, 190}, kFacingSouth, kTiles, build_old_mosque},
      {"cinema", {-1897, 236}, {110, 130}, kFacingEast, kTiles},
      {"gated villa", {-1925, 114}, {76, 72}, kFacingSouth, kLawn},
      {"central showroom", {-1590, -135}, {150, 112}, kFacingSouth, kAsphalt, Showroom{"نمایشگاه مرکزی", 0xc62828}},
      {"import showroom", {-1934, -135}, {150, 112}, kFacingSouth, kAsphalt, Showroom{"نمایشگاه وارداتی", 0x20348c}},
      {"award lot", {-1370, -140}, {150, 102}, kFacingSouth, kAsphalt, build_award_lot},
      {"police station", {-1334, 150}, {120, 110}, kFacingEast, kAsphalt, build_police_station},
      {"crash site", {-1700, 343}, {44, 28}, kFacingSouth, kAsphalt},
      {"billboard by the start", {-1750, -110}, {50, 30}, kFacingNorth, kLawn},
      {"billboard on the boulevard", {-1030, 955}, {60, 50}, kFacingNorth, kLawn},
      {"city park", {-2020, 845}, {400, 310}, kFacingSouth, kPark},
      {"hospital", {-1352, 1148}, {152, 160}, kFacingSouth, kAsphalt, build_hospital},
      {"bazaar", {-1140, 1180}, {200, 220}, kFacingSouth, kTiles, build_bazaar},
      {"fuel station", {-791, 1148}, {180, 160}, kFacingSouth, kAsphalt, build_fuel_station},
      {"grand mosque", {-2010, 1520}, {260, 260}, kFacingSouth, kTiles, build_grand_mosque},
      {"fire yard", {1007, 445}, {346, 280}, kFacingSouth, kAsphalt, build_fire_yard},
      {"fire station", {1225, 480}, {170, 92}, kFacingWest, kAsphalt, build_fire_station},
      {"central station", {-1481, 1190}, {90, 220}, kFacingSouth, kTiles, build_central_station},
      {"metro line", {-1481, 2300}, {60, 2000}, kFacingSouth, kDirt, build_metro_line},
      {"north station", {-1481, 3412}, {90, 224}, kFacingNorth, kTiles, build_north_station},
      {"zoo", {-725, -1000}, {200, 240}, kFacingEast, kLawn, build_zoo},
      {"zoo meadow", {-380, -950}, {340, 320}, kFacingWest, kLawn, build_zoo_meadow},
      {"stadium", {-3310, 728}, {330, 380}, kFacingEast, kConcrete, build_stadium},
      {"wrestling ring", {-3734, 830}, {260, 280}, kFacingSouth, kConcrete, build_wrestling_ground},
      {"funfair", {-2271, 2090}, {340, 280}, kFacingSouth, kTiles, build_funfair},
      {"barracks", {-3840, 2130}, {360, 300}, kFacingSouth, kConcrete, build_barracks},
  };
}

// The airfield has no builder and keeps its default cover. Its rectangle spans x from -3960 to
// -2200 and z from -3600 to -660, and so holds the ground between the runway, the apron, the
// stands and the helipad, which are entries of their own inside it. The runway and the apron meet
// at x = -2734, the apron and the terminal at x = -2280. The race paddock likewise lies within the
// rectangle of the race track.
std::vector<Place> airport_and_tracks() {
  return {
      {"airfield", {-3080, -2130}, {1760, 2940}},
      {"runway", {-2814, -1900}, {160, 2400}, kFacingSouth, kAsphalt, build_runway},
      {"apron", {-2507, -1890}, {454, 1480}, kFacingSouth, kConcrete, build_apron, 800},
      {"airliner stands", {-3180, -2000}, {280, 2300}, kFacingSouth, kConcrete, build_airliner_stands},
      {"terminal", {-2215, -1620}, {420, 130}, kFacingWest, kTiles, build_terminal},
      {"airport sign", {20, 166}, {70, 8}, 221.26, kNatural, build_airport_sign},
      {"helipad", {-2490, -783}, {150, 150}, kFacingWest, kConcrete, build_helipad},
      {"launch view", {-4237, -961}, {110, 90}, kFacingEast, kTiles, build_launch_view},
      {"launch site", {-4620, -1000}, {320, 320}, kFacingEast, kConcrete},
      {"test ground", {-490, -2010}, {520, 1340}, kFacingSouth, kAsphalt, build_test_ground},
      {"race track", {-1110, -3080}, {680, 1860}, kFacingSouth, kNatural, build_race_track, 1000},
      {"race paddock", {-1370, -3590}, {130, 120}, kFacingWest, kAsphalt, build_race_paddock},
  };
}

// The car park ramp and the multi-storey car park share the yaw 84.26 and one axis. Their centres
// are about 485 apart while their half depths add up to 380 + 115 = 495, so the ramp runs some 10
// units into the car park. Moving or turning one of them alone breaks that line.
std::vector<Place> south() {
  return {
      {"flyover", {-1830, -3720}, {1320, 700}, kFacingSouth, kNatural, build_flyover},
      {"village", {-1680, -5270}, {180, 180}, kFacingNorth, kDirt, build_village, 680},
      {"school", {-600, -3900}, {260, 340}, kFacingSouth, kConcrete, build_school},
      {"underground car park", {551, -4770}, {180, 200}, kFacingNorth, kDug, build_underground_car_park},
      {"arch square", {1930, -4597}, {290, 290}, kFacingWest, kNatural, build_arch_square},
      {"arch view", {2286, -4205}, {110, 110}, 42, kTiles, build_arch_view},
      {"tall tower", {1400, -7700}, {320, 320}, kFacingNorth, kTiles, build_tall_tower},
      {"car park ramp", {2107, -8418.8}, {60, 760}, 84.26},
      {"container yard", {130, -7660}, {640, 300}, -10.6, kConcrete, build_container_yard},
      {"multi-storey car park", {2589.5, -8370.3}, {170, 230}, 84.26, kAsphalt, build_multi_storey_car_park, 880},
      {"blossom garden", {-3210, -8690}, {200, 320}, kFacingNorth, kLawn, build_blossom_garden},
      {"autumn lodge", {-7570, -6228}, {170, 170}, 248, kDirt, Lodge{"جنگل پاییزی", 0x8c3820}},
  };
}

// The two aprons give an outline in place of a rectangle. area() then ignores center and size, but
// pose() and point() still go by center, which these entries leave unset. TownPlan also lines the
// edges of outlined places with houses where they lie in a town. Showrooms 40, 42 and 42 pro reach
// to x = -715 - 56 = -771, which is 14 inside the east apron's edge at -757, so the paving has no
// gap in front of them.
std::vector<Place> north_road() {
  return {
      {.name = "east apron",
       .cover = kTiles,
       .outline = {{-885, 1230}, {-757, 2900}, {-757, 4620}, {-800, 5330}, {-885, 5330}}},
      {.name = "west apron", .cover = kTiles, .outline = {{-965, 1080}, {-984, 1080}, {-1012, 4540}, {-965, 4540}}},
      {"showroom 38", {-795, 1826}, {150, 112}, kFacingWest, kAsphalt, Showroom{"نمایشگاه ۳۸", 0x0f8a5f}},
      {"showroom 40", {-715, 2997}, {150, 112}, kFacingWest, kAsphalt, Showroom{"نمایشگاه ۴۰", 0xd86810}},
      {"showroom 42", {-715, 4082}, {150, 112}, kFacingWest, kAsphalt, Showroom{"نمایشگاه ۴۲", 0x1468c8}},
      {"showroom 42 pro",
       {-715, 4533},
       {150, 112},
       kFacingWest,
       kAsphalt,
       Showroom{"نمایشگاه ۴۲ پرو", 0x22252c, "car-connected"}},
      {"two-wheeler showroom",
       {-1048, 3314},
       {150, 112},
       kFacingEast,
       kAsphalt,
       Showroom{"دوچرخه و موتور", 0xc62828, "motorbike"}},
      {"quadcopter shop",
       {-1025, 4795},
       {150, 112},
       kFacingEast,
       kAsphalt,
       Showroom{"کوادکوپتر", 0x128c9c, "quadcopter"}},
      {"scooter shop", {-1025, 5051}, {150, 112}, kFacingEast, kAsphalt, Showroom{"اسکوتر", 0x6c34a0, "bike"}},
      {"road camera", {-775, 5240}, {70, 60}, kFacingWest, kAsphalt, build_road_camera},
      {"showroom 46", {-647, 5282}, {150, 112}, kFacingNorth, kAsphalt, Showroom{"نمایشگاه ۴۶", 0x8c1c48}},
      {"showroom 46 pro",
       {-334, 5295},
       {150, 112},
       kFacingNorth,
       kAsphalt,
       Showroom{"نمایشگاه ۴۶ پرو", 0xa87810, "car-connected"}},
      {"drift ground", {1200, 2760}, {520, 460}, kFacingSouth, kAsphalt, build_drift_ground},
  };
}

// Showroom entries, here and in the other lists, all measure 150 by 112. The repair shop is turned
// by 15 degrees, which widens its half extent along x from 45 to about 55: it ends near x = 417,
// just short of the lorry depot at 420. At 45 degrees it would reach about 426 and overlap.
std::vector<Place> township() {
  return {
      {"township cars",
       {225, 5062},
       {150, 112},
       kFacingNorth,
       kAsphalt,
       Showroom{"ماشین‌های شهرک", 0x1468c8}},
      {"township cars 32",
       {1031, 4942},
       {150, 112},
       kFacingNorth,
       kAsphalt,
       Showroom{"ماشین‌های شهرک ۳۲", 0x0f8a5f}},
      {"township cars 34",
       {1842, 4999},
       {150, 112},
       kFacingNorth,
       kAsphalt,
       Showroom{"ماشین‌های شهرک ۳۴", 0xd86810}},
      {"showroom 26", {112, 5866}, {150, 112}, kFacingSouth, kAsphalt, Showroom{"نمایشگاه ۲۶", 0x6c34a0}},
      {"taxi showroom", {1194, 5852}, {150, 112}, kFacingSouth, kAsphalt, Showroom{"نمایشگاه تاکسی", 0xd8a008, "taxi"}},
      {"police showroom",
       {1844, 5848},
       {150, 112},
       kFacingSouth,
       kAsphalt,
       Showroom{"نمایشگاه پلیس", 0x14683c, "security"}},
      {"lorry depot", {520, 5640}, {200, 150}, kFacingSouth, kAsphalt, build_lorry_depot},
      {"repair shop", {362, 5650}, {90, 90}, 15, kAsphalt, build_repair_shop},
      {"basement", {1497, 6361}, {250, 250}, kFacingWest, kAsphalt, build_basement},
      {"fruit shop", {2148, 6930}, {120, 90}, kFacingSouth, kAsphalt, build_fruit_shop},
  };
}

// The launch ramp carries on from the musical road. Both have the yaw 21.45, their centres are
// about 900 apart and their half depths add up to 503 + 405 = 908, so they overlap by some 8
// units. The tunnel is kDug, which makes is_off_the_asphalt refuse piers and posts over it
// although it is no road.
std::vector<Place> far_away() {
  return {
      {"city stairs", {-3100, 6576}, {400, 340}, kFacingEast, kTiles, build_city_stairs},
      {"tunnel", {-964, 9060}, {44, 860}, kFacingSouth, kDug, build_tunnel},
      {"musical road", {181.5, 10150}, {70, 1006}, 21.45, kNatural, build_musical_road},
      {"launch ramp", {511, 10988}, {120, 810}, 21.45, kDirt, build_launch_ramp},
      {"long jump", {-6370, 8475}, {140, 1400}, kFacingEast, kSand, build_long_jump},
      {"solar plant", {3864, 8480}, {700, 600}, kFacingSouth, kSand, build_solar_plant},
      {"missile city", {7680, 12173}, {600, 590}, kFacingWest, kConcrete, build_missile_city},
      {"forbidden city", {-4177, 10860}, {700, 700}, kFacingSouth, kDirt, build_forbidden_city},
      {"rockfall", {11350, 4337}, {420, 420}, 171.8, kNatural, build_rockfall, 400},
      {"frozen lake", {10000, 5681}, {680, 680}, kFacingWest, kIce, build_frozen_lake},
      {"barrel yard", {4880, 1840}, {300, 280}, -7.5, kConcrete, build_barrel_yard},
      {"forest camp", {9891, 2095}, {170, 150}, kFacingSouth, kDirt, Lodge{"جنگل شرقی", 0x386848}},
      {"caravanserai", {3977, -1190}, {200, 190}, kFacingSouth, kSand, build_caravanserai},
      {"off-road ground", {11790, -250}, {700, 700}, kFacingWest, kDirt, build_off_road_ground},
      {"cave", {24770, -4497}, {300, 400}, kFacingWest, kDirt, build_cave},
      {"abandoned station", {31750, -625}, {200, 150}, kFacingSouth, kDirt, build_abandoned_station},
      {"world's end", {47590, -1636}, {260, 260}, kFacingWest, kSand, build_worlds_end, 600},
      {"refinery", {-4720, 5090}, {280, 220}, kFacingNorth, kConcrete, build_refinery},
      {"salt works", {-7450, 6945}, {340, 340}, 284, kNatural, build_salt_works},
      {"provincial shrine", {-7200, -12990}, {200, 180}, kFacingNorth, kTiles, build_provincial_shrine},
      {"forest lodge", {6120, -9360}, {170, 150}, -7, kDirt, Lodge{"کلبه جنگلی", 0xb84830}},
      {"scrap yard", {6850, -9384}, {300, 320}, kFacingWest, kDirt, build_scrap_yard},
      {"ski lodge", {21400, -13014}, {190, 190}, kFacingWest, kNatural, Lodge{"جاده برفی", kWhite}},
  };
}

}  // namespace

// The height is taken at the centre alone and holds for the whole place, however the relief runs
// towards its edges. It is looked up on each call, not stored.
Pose Place::pose() const { return {at_level(center, ground_height(center)), euler(0, yaw, 0)}; }

// Turns first and then moves, so local offsets follow the yaw: {0, 0, -10} lies 10 from the centre
// on the side the front looks to, whichever way that is. Without an argument it gives the middle
// of the place on the ground.
Vec3 Place::point(Vec3 local) const {
  const Pose origin = pose();
  return origin.position + origin.rotation * local;
}

const std::vector<Place>& places() {
  // Built on the first call. The list functions must not call places() or place() themselves, as
  // the static would then be entered again during its own initialisation. The builders are only
  // stored here, not run.
  static const std::vector<Place> all = [] {
    std::vector<Place> list;
    // The order of the lists is the order in which LandUse adds its plots and in which place()
    // searches.
    for (const auto& part : {home_town(), airport_and_tracks(), south(), north_road(), township(), far_away()})
      std::ranges::copy(part, std::back_inserter(list));
    return list;
  }();
  return all;
}

const Place& place(std::string_view name) {
  // Searches from the front, so of two entries with one name only the first can be found; names
  // have to be unique across all the lists. A name must match in full, including case and spaces.
  const auto found = std::ranges::find(places(), name, &Place::name);
  // A misspelt name fails here, with the name in the message, instead of yielding a reference past
  // the end.
  if (found == places().end()) throw std::out_of_range(fmt::format("no place {}", name));
  return *found;
}

}  // namespace content
