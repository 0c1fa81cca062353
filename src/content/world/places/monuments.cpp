/*
 * Adds landmark places to the Scenery passed in: an arch square, rows of flags and benches, a
 * tower, a caravanserai and a walled city. The builders share no state with one another; what they
 * produce goes into that Scenery, in its own coordinates, with fronts towards −z. The two walled
 * places start from an enclosure outline and reuse its points for walls, arcades and corner
 * towers, so its size and point order decide where these stand.
 */
#include "content/world/places/builders.h"
#include "content/world/places/parts.h"

namespace content {
namespace {

void add_battlements(Scenery& scenery, const Outline& line, double height, Tint color) {
  add_wall(scenery, line, height, 5, color);
  for (std::size_t i = 1; i < line.size(); ++i) {
    // Rounding down keeps the blocks at least 9 apart, and the step is then stretched to fit the
    // edge: an edge of 620 gets 68 blocks about 9.12 apart.
    const int count = static_cast<int>(distance(line[i - 1], line[i]) / 9);
    const Vec3 step = flat_at(line[i] - line[i - 1]) / count;
    scenery.add(slab(4, 3, 4).bottomless().at(at_level(line[i - 1], height)).repeat(count, step), Color(color),
                Sight::kMiddle);
  }
}

void add_bastion(Scenery& scenery, Vec2 center, double radius, double height, Tint color) {
  // The profile tapers from 1.2 radii at the foot, then juts out to 1.12 radii as a lip 4 high;
  // its last point, at radius 0, closes the top. Radius 11 and height 25 give 13.2 at the ground,
  // 11 at height 20 and 12.32 at the lip.
  const Shape tower = lathe(
      {{radius * 1.2, 0}, {radius, height - 5}, {radius * 1.12, height - 4}, {radius * 1.12, height}, {0, height}}, 10);
  scenery.block(tower.at(flat_at(center)), floodlit(color));
}

}  // namespace

void build_arch_square(Scenery& scenery) {
  constexpr double kHeight = 100;
  add_paint(scenery, disc(188, 32).facing(kUp), 0x62a444);
  // Layer 2 puts the paving over the green disc, which keeps the default layer 1.
  add_paint(scenery, disc(96, 6).facing(kUp) + plane(16, 372).ring(3, kUp, 120), kPavingBeige, 2);
  // Two legs flare out from a tall pointed arch, and grow deeper towards the ground.
  const Outline flank = curve({{72, 0}, {44, 15}, {27, 40}, {21, 70}, {22, 88}}, 4),
                arch = curve({{0, 52}, {10, 42}, {19, 22}, {27, 0}}, 4);
  // Scales depth by 2.1 at the ground, about 1.14 at height 50 and almost 1 at height 88, so the
  // upper body stays nearly straight.
  const auto flared = [](Vec3 point) {
    return Vec3{point.x, point.y, point.z * (1 + 1.1 * std::pow(1 - point.y / kHeight, 3))};
  };
  // The outline is the right half: up the flank, in to the axis at 88, and down the arch to the
  // ground. Subdividing comes before the deform, which needs points between top and bottom to
  // follow the curve.
  scenery.shell(extrude(joined({flank, {{0, 88}}, arch}), 28).mirror_x().subdivided().deform(flared),
                floodlit(kMarble));
  scenery.block(slab(47, 12, 31).at(0, 88, 0), floodlit(kMarble));
  scenery.add(quad(2.4, 7).at(0, 94, -15.6).spread(7, {5.6, 0, 0}).mirror_z(), night_lamp(0x30506c));
  const Shape crown = sheet(joined({curve({{0, 74}, {9, 62}, {15, 46}, {17, 32}}, 3), {{10, 43}, {0, 53}}})).mirror_x();
  // The body's face lies at z = −14, so the tiles start 0.5 in front of it. They pass through the
  // same deform; otherwise the deepening legs would swallow them near the ground.
  add_tiles(scenery, crown.at(0, 0, -14.5).subdivided().deform(flared).mirror_z(), 7);
  for (const double x : {6, 12, 18})
    scenery.add(tube(at_depth(curve({{x, 87}, {x + 1, 66}, {x + 7, 42}, {x * 1.7 + 18, 14}}, 3), -14.2), 0.3, 3)
                    .deform(flared)
                    .mirror_x()
                    .mirror_z(),
                floodlit(kTurquoise));
  scenery.add(dome(9, 10).scaled(1, 0.5, 1).at(0, kHeight, 0), Color(kTurquoise));
  scenery.cast_shadow(Area::rectangle({}, {50, 30}), kHeight);
  for (double yaw = 15; yaw < 360; yaw += 30) scenery.put(park_lamp(), flat_at(heading(yaw) * 110));
  for (const double yaw : {30, 150, 210, 330}) add_pool(scenery, heading(yaw) * 145, regular_polygon(6, 22));
}

void build_arch_view(Scenery& scenery) {
  add_row(scenery, flag_pole(), {-45, 45}, {45, 45}, 5);
  add_row(scenery, bench(), {-40, 30}, {40, 30}, 5);
  add_row(scenery, park_lamp(), {-48, -30}, {48, -30}, 2);
}

void build_tall_tower(Scenery& scenery) {
  add_house(scenery, {.size = {110, 110}, .storeys = 4, .facade = Facade::kGlass});
  scenery.shell(lathe({{24, 0}, {15, 110}, {11, 330}}, 8, 20), floodlit(0xdcd8d0));
  scenery.add(extrude({{0, 30}, {34, 30}, {18, 130}, {12.5, 325}, {0, 325}}, 3).ring(4), floodlit(kMarble));
  scenery.shell(lathe({{11, 318}, {30, 338}, {47, 364}, {47, 368}}, 16), night_lamp(0x3c6c90, 0x3868c0));
  Shape lattice;
  // Sixteen rods stand 22.5 degrees apart, so a twist of 22.5 either way brings rods from the two
  // sets together at the top and crosses them below. Both ends stay about 1.5 outside the funnel.
  for (const double twist : {-22.5, 22.5})
    lattice += rod({0, 327, 21}, at_level(heading(twist) * 48.5, 365), 0.8, 3).ring(16);
  scenery.add(lattice, night_lamp(kMarble, 0xe0e0ff));
  scenery.shell(lathe({{47, 365}, {50, 365}, {50, 370}, {41, 371}, {41, 378}, {32, 379}, {30, 386}, {0, 386}}, 16),
                floodlit(kMarble));
  scenery.add(post(41.4, 4, 16).at(0, 372.5, 0) + dome(20, 12).at(0, 386, 0), night_lamp(0x3c6c90));
  // Six sections of 22 stack from 402 to 534, thinning from 3.6 to 0.85, with the halo just above
  // at 535. Changing the count or length means moving the halo too.
  for (int i = 0; i < 6; ++i)
    scenery.add(post(3.6 - i * 0.55, 22).at(0, 402 + i * 22, 0), floodlit(i % 2 ? kSignalRed : kMarble));
  scenery.add(halo(9, 0xff3020), {0, 535, 0});
  add_name(scenery, {0, 24, -55}, {50, 9}, "برج میلاد", {.icon = "radio-tower"});
  for (const double side : {-1, 1}) {
    add_pool(scenery, {side * 60, -105}, rectangle(50, 30));
    add_row(scenery, plant(Plant::kCypress), {side * 130, -140}, {side * 130, 140}, 9);
    add_row(scenery, flag_pole(), {side * 24, -125}, {side * 24, -70}, 3);
  }
}

void build_caravanserai(Scenery& scenery) {
  // The portal's brick body is 2 wider than the 32 given here, which exactly fills the gap of 34
  // in the walls.
  add_portal(scenery, {0, 0, -72}, 32, 32, "کاروانسرای کویر");
  const Outline walls = enclosure({160, 130}, 34);
  for (std::size_t i = 1; i < walls.size(); ++i)
    add_arcade(scenery, walls[i - 1] + Vec2{0, 6}, walls[i] + Vec2{0, 6}, 17, 12, kMudBrick);
  // Skips the first and last points, the ends of the gap, so towers stand just at the four
  // corners.
  for (std::size_t i = 1; i + 1 < walls.size(); ++i) add_bastion(scenery, walls[i] + Vec2{0, 6}, 11, 25, kMudBrick);
  scenery.put(wind_catcher(), {-40, 17, 71}, 0, 1.5).put(wind_catcher(), {40, 17, 71}, 0, 1.5);
  add_row(scenery, plant(Plant::kCactus), {-90, -86}, {90, -86}, 4);
}

void build_forbidden_city(Scenery& scenery) {
  constexpr Tint kOldClay = 0xa08468;
  const Outline walls = enclosure({620, 620}, 50);
  add_battlements(scenery, walls, 26, kOldClay);
  // Here the gap ends get towers as well. Shifting by 12 away from the middle keeps their wide
  // feet from taking up most of the 50 wide entrance.
  for (const Vec2& corner : walls) add_bastion(scenery, corner + Vec2{sign(corner.x) * 12, 0}, 14, 42, kOldClay);
  add_gateway(scenery, {0, -322}, 44, "شهر ممنوعه", {.background = 0x201814, .ink = 0xf03020, .icon = "biohazard"});
  for (const double side : {-1, 1}) {
    scenery.add(
        sign_board("ورود ممنوع", 18, 6, {.background = kSignalYellow, .ink = kBlack, .icon = "alert", .depth = 0.3}),
        {side * 80, 9, -313.5});
  }
  // The fixed seed repeats the same layout on each build. Every draw moves the sequence on, so
  // adding or reordering one changes the cells after it.
  Random random(13);
  for (int i = 0; i < 64; ++i) {
    // An 8 by 8 grid of cells 72 apart, centred on the origin: index 0 lands at (−252, −252)
    // before the jitter of up to 8.
    const Vec2 spot = Vec2{i % 8 - 3.5, i / 8 - 3.5} * 72 + Vec2{random.real(-8, 8), random.real(-8, 8)};
    // Leaves room for the stepped tower below, whose base covers x from −85 to 85 and z from 95 to
    // 265.
    if (std::abs(spot.x) < 100 && spot.y > 40) continue;
    if (random.chance(0.2)) {
      scenery.put(plant(Plant::kDeadTree), flat_at(spot), random.real(0, 360), 1.4);
    } else if (random.chance(0.5)) {
      // Half of the four fifths left after the trees: about 40 percent houses, and as many ruins.
      add_house(scenery, {.position = flat_at(spot),
                          .size = {30, 28},
                          .storeys = random.whole(1, 3),
                          .facade = Facade::kAdobe,
                          .tint = 0xb0a8a4,
                          .roof = Roof::kDomed,
                          .roof_color = kOldClay});
    } else {
      const Outline ruin = moved(enclosure({32, 30}, 12), spot);
      // Passing one stretch at a time gives each wall its own height, which makes the ruin look
      // broken.
      for (std::size_t k = 1; k < ruin.size(); ++k)
        add_wall(scenery, {ruin[k - 1], ruin[k]}, random.real(2, 15), 2, kOldClay);
    }
  }
  for (int tier = 0; tier < 4; ++tier)
    add_bricks(scenery, slab(170 - tier * 38, 24, 170 - tier * 38).tapered(0.92, 0.92).at(0, tier * 24, 180), kOldClay);
  add_bastion(scenery, {0, 180}, 13, 135, kOldClay);
}

}  // namespace content
