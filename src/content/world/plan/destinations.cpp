/*
 * Holds the table of places one can travel to, grouped by region, with a number, a title, an icon
 * name, a further name that may be empty, and a route of points. Routes are put together from
 * shared beginnings: leading points of a mission route or of the ring road, then corners on the
 * map, then the place itself. The region functions build their lists by value, destination_groups
 * gathers them once, and destinations flattens the groups into one list. A change to a shared
 * beginning therefore moves the routes that branch from it.
 */
#include "content/world/plan/area.h"
#include "content/world/plan/routes.h"

namespace content {
namespace {

// Copies the leading points. count must not exceed the length of the path, so the mission routes
// used below have to stay at least as long as the counts taken from them.
Path first(std::size_t count, const Path& path) { return {path.begin(), path.begin() + count}; }

/// A route that goes on from another through corners of the map, to its end.
Path onward(Path path, const Outline& corners, Vec3 end) {
  // Corners have no height of their own and are put at ground level, 59.2, while the end keeps the
  // height it is given. The path is a copy, so the shared beginning stays as it was.
  for (const Vec2& corner : corners) path.push_back(at_level(corner));
  path.push_back(end);
  return path;
}

// Kept static because a reference is returned. Routes below take the first 6, 7, 11 or 14 of its
// 16 points, so a point inserted or removed here means that those counts must be adjusted too.
const Path& ring_road() {
  static const Path points{
      {-960.96, 59.33, 1088.55},   {-988.77, 58.67, 4533.5},  {-1297.27, 58.67, 4633.1},  {-2250.37, 58.67, 4673.6},
      {-3701.17, 58.67, 5960.4},   {-4003.67, 58.67, 6090},   {-4385.37, 58.67, 5811.7},  {-6034.77, 59.39, 4167},
      {-7321.97, 59.39, -6.5},     {-7306.77, 59.39, -765.3}, {-7119.77, 59.39, -1543.5}, {-3759.57, 59.39, -10331.3},
      {-3294.77, 59.39, -10830.4}, {1336.23, 59.39, -10982},  {1615.73, 59.39, -10908.8}, {6129.53, 59.39, -9451.1}};
  return points;
}

// These routes hold a single point, the place itself, and the name before it is empty. The numbers
// in front are not positions in the list and follow no order.
std::vector<Destination> in_the_home_town() {
  return {
      {12, "نمایشگاه مرکزی", "car", "", {{-1587.7, 59.3, -202.5}}},
      {43567775, "سینما", "movie", "", {{-1821.37, 61.2, 235.8}}},
      {6, "مسجد جامع", "bank", "", {{-2019.1, 61.2, 1430}}},
      {145436805, "برج ساعت", "clock", "", {{-1150.77, 61.2, 1095.4}}},
      {165502176, "بازار", "shopping", "", {{-1152.77, 58.78, 1123.7}}},
      {9651037, "بیمارستان", "hospital-building", "", {{-1327.37, 59.79, 1059.2}}},
      {1455275, "پمپ بنزین", "gas-station", "", {{-790.87, 58.99, 1162.5}}},
      {5691243, "ایستگاه مترو مرکزی", "subway", "", {{-1480.77, 59.32, 1046.9}}},
      {25157367, "ایستگاه مترو شمال", "subway", "", {{-1480.77, 59.32, 3524.4}}},
      {10, "ورزشگاه", "soccer", "", {{-3145, 59.9, 728}}},
      {152647, "کشتی ماشین‌ها", "trophy", "", {{-3733.67, 59.3, 700.2}}},
      {654180, "شهربازی", "ticket", "", {{-2270.77, 61.2, 1970.8}}},
      {2150480, "پادگان", "shield", "", {{-3840.27, 59.2, 1996.74}}},
      {11, "فرودگاه", "airplane", "", {{-2425, 59.33, -1612}}},
      {254909, "پد هلیکوپتر", "fan", "", {{-2560.07, 61.2, -782.9}}},
  };
}

std::vector<Destination> along_the_north_road() {
  // The road's common start, and the second point of a mission route, which must have at least
  // two. The last two places lie off to the side, at x -646.77 and -333.77, and are reached
  // through that corner; the others follow directly from the start.
  const Vec3 start{-910.67, 58.78, 1086.68}, corner = mission_route("Pos_Leve15_1")[1];
  return {
      {542190000, "نمایشگاه ۳۸", "car", "Pos_namishgah38", {start, {-871.17, 58.78, 1826.4}}},
      {20005469, "نمایشگاه ۴۰", "car", "Pos_namishgah40", {start, {-781.77, 58.78, 2997.4}}},
      {34420008, "نمایشگاه دوچرخه و موتور", "motorbike", "Pos_namishgah_2chrkhe", {start, {-935.76, 58.78, 3314.08}}},
      {54690001, "نمایشگاه ۴۲", "car", "Pos_namishgah42", {start, {-779.47, 58.78, 4081.7}}},
      {455321110, "نمایشگاه ۴۲ پرو", "car-connected", "Pos_namishgah42_PRO", {start, {-807.97, 58.78, 4532.6}}},
      {4257427, "کوادکوپتر", "quadcopter", "Pos_coadcopter", {start, {-950.03, 58.7, 4794.7}}},
      {6533242, "اسکوتر", "bike", "Pos_skoter", {start, {-952.57, 58.7, 5050.9}}},
      {4177750, "دوربین راه", "camcorder", "Pos_dorbin_rah", {start, {-821.43, 58.78, 5239.5}}},
      {995551, "نمایشگاه ۴۶", "car", "Pos_namayeshgah46", {start, corner, {-646.77, 58.7, 5370.7}}},
      {785221, "نمایشگاه ۴۶ پرو", "car-connected", "Pos_namayeshgahpro_46", {start, corner, {-333.77, 58.7, 5371.9}}},
  };
}

std::vector<Destination> in_the_township() {
  const Path& high_street = mission_route("Pos_Leve15_1");
  // Follows the high street for two points, then turns off. A corner on the street has nearly the
  // same x as the place, so the next leg runs along z: {225, 5398} leads to x 225.5, z 5109.6.
  const auto by = [&](const Outline& corners, Vec3 end) { return onward(first(2, high_street), corners, end); };
  // The first entry uses number 0, so 0 cannot serve as a mark for no destination. The two snowy
  // places take the whole high street, and the further one passes through the map position of the
  // nearer, there at ground level.
  return {
      {0, "شهرک", "home-modern", "Pos_Shahrak", first(3, high_street)},
      {4, "ماشین‌های شهرک", "car", "Pos_Cars_Shahrak", by({{225, 5398}}, {225.5, 58.81, 5109.6})},
      {3, "کامیون‌های شهرک", "truck", "Pos_Kamion_Shahrak", by({{473, 5401}}, {473.45, 58.98, 5575.83})},
      {1912, "نمایشگاه ۲۶", "car", "Pos_namyeshgah26", by({{112, 5395}}, {112.33, 58.79, 5818.4})},
      {5476201, "ماشین‌های شهرک ۳۲", "car", "Pos_Cars_Shahrak_32",
       by({{1031, 5408}}, {1031.13, 59.33, 4989.5})},
      {5657002, "ماشین‌های شهرک ۳۴", "car", "Pos_Cars_Shahrak_34",
       by({{1843, 5417}}, {1841.83, 59.33, 5046.4})},
      {60140, "نمایشگاه تاکسی", "taxi", "Pos_namyeshgah_taxi", by({{1194, 5410}}, {1194.23, 58.79, 5804.4})},
      {2348001, "نمایشگاه پلیس", "security", "Pos_namyeshgah_police", by({{1843, 5417}}, {1844.13, 58.79, 5800.8})},
      {56410830, "میوه‌فروشی", "food-apple", "Pos_mivehfroshi",
       by({{2148, 5420}, {2148, 6168}}, {2147.92, 58.85, 6892.65})},
      {21504, "نیروگاه خورشیدی", "flash", "Pos_nirogahkhor",
       by({{3864, 5440}, {3864, 7000}}, {3864.23, 58.85, 8184.7})},
      {4542271, "شهر برفی", "weather-snowy", "Pos_share_barfi", onward(high_street, {}, {6862.49, 58.88, 5504.7})},
      {777529027, "سرزمین یخ‌زده", "snowman", "Pos_yakhzadeh",
       onward(high_street, {{6862.49, 5504.7}}, {9661.83, 58.88, 5681.1})},
  };
}

// Takes 2, 3, 4 or 7 leading points of one mission route, depending on where a road branches off,
// so that route needs at least seven points.
std::vector<Destination> in_the_far_north() {
  const Path& north = mission_route("Pos_Leve16_1");
  // Kept under a name because it is both a destination and the beginning of the cliff road, which
  // goes on from its end at z 9681.9 to z 10618.2.
  const Path musical = onward(first(4, north), {{-300, 9550}}, {-2.4, 58.66, 9681.9});
  // Leaves the north route after the same four points as the musical road, but goes on along z
  // 9550 to x 5200 before it bends towards the end at z 12172.8.
  const Outline to_the_missiles{{2000, 9550}, {5200, 9550}, {5900, 10300}, {6100, 11300}, {6800, 12000}};
  return {
      {124513218, "پله‌های شهر", "stairs", "Pos_plehiii_city",
       onward(first(3, north), {{-2100, 6100}, {-2600, 6576}}, {-2942.07, 58.66, 6575.7})},
      {259996, "تونل زیرزمینی", "highway", "Pos_Tunel_zirzamini",
       onward(first(2, north), {{-964, 7000}}, {-964.17, 58.81, 8607})},
      {125483900, "سکوی پرش طولانی", "elevation-rise", "Pos_sakopareshtolani",
       onward(first(3, north), {{-2085, 7600}, {-4200, 8475}}, {-5679.78, 58.54, 8475.17})},
      {925771, "جاده موزیکال", "music-note", "Pos_mozikal_jadeh", musical},
      {1611207, "جاده پرتگاه", "elevation-rise", "Pos_partgah_jadeh", onward(musical, {}, {365.43, 58.66, 10618.2})},
      {24254241, "شهر موشکی", "rocket", "Pos_shahre_moshaki",
       onward(first(4, north), to_the_missiles, {7394.73, 58.66, 12172.8})},
      {1, "شهر رنگی", "palette", "Pos_shaererangiii", first(7, north)},
  };
}

// The places lie one behind another on the same road, so most routes extend the one before. Moving
// an early point, such as the corner at {3200, 1032}, changes the routes to the barrels, city,
// forest, cave and abandoned road alike.
std::vector<Destination> in_the_east() {
  const Vec3 start{-899.24, 59.33, 1066.4};
  const Path barrels = onward({start}, {{376.6, 1032}, {3200, 1032}}, {4899.33, 60.09, 1688.8});
  // The previous place is passed as the end of its own route and not as a corner, so it keeps its
  // height of 60.09 instead of dropping to 59.2. Declarations run from left to right, so city is
  // ready when forest uses it.
  const Path city = onward(barrels, {}, {7300.73, 59.79, 2005.2}), forest = onward(city, {}, {9890.83, 59.79, 2007.8});
  // Not a place itself but the point where two roads part: the cave lies towards -z, the abandoned
  // road goes on along x.
  const Path fork = onward(forest, {{12500, 1700}, {15000, 600}, {17500, 400}}, at_level({19500, -900}));
  // Starts from a different point than the rest of the east and runs straight along z -1300.1. The
  // off-road route continues it.
  const Path desert{{-1664.07, 59.33, -1300.1}, {3976.83, 59.33, -1300.1}};
  // The cave's corners stay at ground level and its end lies at 152.59, so the climb of about 93
  // falls on the last leg. The world's end holds one point, as the places in the home town do.
  return {
      {615322, "زمین دریفت", "steering", "Pos_Drift",
       onward({start}, {{-900, 2400}, {300, 2400}}, {1000.93, 60.09, 2636.7})},
      {8545547, "بشکه‌های انفجاری", "barrel", "Pos_bosheke_nfejari", barrels},
      {4216548, "شهر شرقی", "city", "Pos_shahre_sharqi", city},
      {542229870, "جنگل شرقی", "pine-tree", "Pos_Jangle_sharqi", forest},
      {457202, "بیابان کاکتوسی", "white-balance-sunny", "Pos_biabankaktoci", desert},
      {6256554, "آفرود", "terrain", "Pos_afroad", onward(desert, {{8000, -1300}}, {11455.2, 62.1, -294.42})},
      {2, "غار", "image-filter-hdr", "Pos_qare",
       onward(fork, {{21000, -2800}, {22600, -4100}, {23700, -4494}}, {24611.4, 152.59, -4494.01})},
      {245532, "جاده متروکه", "road-variant", "Pos_Jadeh_Matroke",
       onward(fork, {{22500, -600}, {25000, 200}, {27500, -100}, {29800, -707}}, {31673.7, 58.98, -707.3})},
      {435453453, "آخر دنیا", "flag-checkered", "", {{47481.53, 59.1, -1636.4}}},
  };
}

std::vector<Destination> in_the_south() {
  // The school route must have at least eight points and the village route at least three, as the
  // table takes that many from them.
  const Path &school = mission_route("Pos_Leve20_1"), &village = mission_route("Pos_Leve6_1");
  // Shared beginning of the car park, the square and the tower. The first two then pass through
  // {-677.2, -4605.4}, while the tower's route heads straight for {1258.7, -6617.9}.
  const Path highway = onward(first(2, school), {{-2047.9, -3401.4}}, at_level({-2551.8, -3472.6}));
  // Leaves the village road after two points and serves the garden and the autumn forest, which
  // part at its end.
  const Path west = onward(first(2, village), {}, at_level({-1835, -4350}));
  return {
      {5, "مدرسه", "school", "Pos_Madreseh", first(8, school)},
      {9, "روستا", "home-variant", "Pos_Rosta", first(3, village)},
      {208569001, "پارکینگ زیرزمینی", "parking", "Pos_parking_ziramamini",
       onward(highway, {{-677.2, -4605.4}, {234, -4628.9}}, {551.32, 59.34, -4640.35})},
      {8, "میدان آزادی", "flag-variant", "Pos_Midan_Azadi",
       onward(highway, {{-677.2, -4605.4}, {1128, -4628.9}}, {1698.03, 60.82, -4596.78})},
      {7, "برج میلاد", "radio-tower", "Pos_Milad_Tower",
       onward(highway, {{1258.7, -6617.9}, {1400, -7000}}, {1399.8, 60.3, -7556.9})},
      {125425, "باغ شکوفه", "flower", "Pos_shokofe", onward(west, {{-3000, -4634}}, {-3209.87, 59.2, -8537.5})},
      {541241, "جنگل پاییزی", "leaf", "Pos_jangle_paiezi", onward(west, {{-4500, -5000}}, {-7495.61, 59.2, -6198.25})},
  };
}

std::vector<Destination> on_the_ring_road() {
  const Path& ring = ring_road();
  // Continues from the ring's eleventh point, {-7119.77, -1543.5}, swinging out to x -8500 and
  // back. The last corner has nearly the same x as the end, so the final leg runs along z.
  const Outline to_the_province{{-7900, -2600}, {-8300, -3900},  {-8400, -5300},  {-8500, -7000},
                                {-8300, -8600}, {-7800, -10000}, {-7300, -11200}, {-7200, -12200}};
  // Continues from the ring's fourteenth point, {1336.23, -10982}. The last corner and the end
  // share z -13014, so the road arrives along x.
  const Outline to_the_snow{{5000, -11900}, {9500, -12300}, {14000, -13100}, {18000, -13014}};
  // One route is the ring itself, whose last point is the place, so extending the ring would move
  // that destination. The scrapyard goes on from the same point.
  return {
      {3601489, "منطقه صنعتی", "factory", "Pos_mantage_sanati_Velmoragame",
       onward(first(7, ring), {}, {-4886.67, 58.67, 5223.9})},
      {6180015, "کویر نمک", "weather-sunny", "Pos_kavir", onward(first(6, ring), {}, {-7292.77, 58.67, 6905.8})},
      {514190, "شهر ممنوعه", "biohazard", "Pos_shahremmnoe", onward(first(6, ring), {}, {-4176.77, 59.59, 10519.7})},
      {234501, "شهرستان", "home-variant", "Pos_shahrestan",
       onward(first(11, ring), to_the_province, {-7200.37, 59.39, -12882.3})},
      {245178512, "جنگل", "tree", "Pos_JANGLE", ring},
      {1243378, "ماشین‌های اسقاطی", "recycle", "Pos_car_esqati",
       onward(ring, {}, {6699.63, 59.39, -9383.8})},
      {6412845, "جاده برفی", "weather-snowy", "Pos_jadeh_barfii",
       onward(first(14, ring), to_the_snow, {21314.2, 59.39, -13014.3})},
  };
}

}  // namespace

// Built on the first call and kept, so the mission routes are read at that moment and references
// to the groups stay valid afterwards. The order here is also the order of the flat list.
const std::vector<DestinationGroup>& destination_groups() {
  static const std::vector<DestinationGroup> groups{
      {"داخل شهر", in_the_home_town()},     {"جاده نمایشگاه‌ها", along_the_north_road()},
      {"شهرک و اطراف", in_the_township()},  {"تهران و جنوب", in_the_south()},
      {"شمال", in_the_far_north()},         {"شرق", in_the_east()},
      {"جاده کمربندی", on_the_ring_road()},
  };
  return groups;
}

const std::vector<Destination>& destinations() {
  // Copies the places group by group, so a position depends on the sizes of the groups before it:
  // 15 in the home town and 10 on the north road put the township's first place at index 25. These
  // are separate objects from those in the groups, so compare places by their contents, not by
  // address.
  static const std::vector<Destination> all = [] {
    std::vector<Destination> list;
    for (const DestinationGroup& group : destination_groups())
      std::ranges::copy(group.places, std::back_inserter(list));
    return list;
  }();
  return all;
}

}  // namespace content
