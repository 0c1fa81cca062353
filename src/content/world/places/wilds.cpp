/*
 * Builds the scenery of outlying places: a lodge, a hill village, a cave, a rockfall, a frozen
 * lake, a ruined station and a monument at the world's end. A builder receives a Scenery and adds
 * houses, rocks, signs and lights at fixed local coordinates, while the village also reads its
 * position on the map to look up roads and ground. Scatter comes from generators with constant
 * seeds, so the order and number of random draws decide the layout, and an added draw shifts what
 * follows it.
 */
#include "content/world/places/builders.h"
#include "content/world/places/parts.h"

namespace content {
namespace {

constexpr Tint kRock = 0xb8a080;

// Roughness is applied before scaling, so it grows with the rock: 0.035 becomes about 6 at a width
// of 170. Height is doubled because a dome of radius 0.5 is half as high as it is wide. The last
// step sinks 8 percent of the height, 9.6 for a rock 120 high, which buries the uneven rim.
Shape crag(Vec3 size, int seed) {
  return dome(0.5, 12)
      .roughened(0.035, seed)
      .scaled(size.x, size.y * 2, size.z)
      .faceted()
      .gradient(kRock.shaded(0.8), kRock.shaded(1.15))
      .at(0, -size.y * 0.08, 0);
}

// The model is made for size 1 and scaled when added. The solid box is scaled separately and must
// be kept in step: at size 2.4 it is 7.2 wide and 9.6 high, centred 4.8 above the foot, so it
// starts at the ground.
void add_snowman(Scenery& scenery, Vec3 foot, double size) {
  Model model(sphere(1.5, 10).at(0, 1.2, 0) + sphere(1.1, 10).at(0, 3.2, 0) + sphere(0.8, 10).at(0, 4.7, 0), kWhite);
  model.add(cone(0.16, 0.9, 5).along(-kForward).at(0, 4.7, -1.1), 0xf07818)
      .add(torus(0.7, 0.2, 8, 4).at(0, 4.1, 0), Color(kSignalRed));
  model.add(sphere(0.1, 4).at(0.28, 4.95, -0.7).mirror_x() + cylinder(0.55, 0.9, 8).at(0, 5.8, 0) +
                cylinder(0.9, 0.1, 8).at(0, 5.35, 0) + rod({0.9, 3.4, 0}, {2.4, 4.4, 0}, 0.07, 3).mirror_x(),
            0x24242a);
  scenery.add(model, foot, 0, Sight::kMiddle, size).solid_box(foot + kUp * (2 * size), Vec3{3, 4, 3} * size);
}

}  // namespace

void Lodge::operator()(Scenery& scenery) const {
  const auto cabin = [&](Vec2 center, Vec2 size, int storeys, double yaw) {
    add_house(scenery, {.position = flat_at(center),
                        .size = size,
                        .storeys = storeys,
                        .tint = 0xc08c58,
                        .yaw = yaw,
                        .roof = Roof::kPitched,
                        .roof_color = roof});
  };
  cabin({0, 40}, {42, 32}, 2, 0);
  // The main cabin's front lies at 40 - 32 / 2 = 24, so the sign's z must follow the cabin's place
  // and depth.
  add_name(scenery, {0, 9, 24}, {30, 5}, name, {.background = 0x4c3018, .icon = "pine-tree"});
  for (const double side : {-1, 1}) {
    cabin({side * 56, 28}, {24, 20}, 1, side * 30);
    scenery.block(extrude({{-5, 0}, {0, 6}, {5, 0}}, 10).at(side * 52, 0, -18), side < 0 ? 0xf08020 : 0x2880d0);
    scenery.put(bench(), {side * 9, 0, -6}, side * 90).put(park_lamp(), {side * 24, 0, 16});
  }
  // The logs are ringed about the origin first and moved to z -6 afterwards. Flame, light pool and
  // solid box repeat that z and must move with them.
  scenery.add(rod({1.8, 0, 0}, {0, 1.6, 0}, 0.25, 4).ring(6).at(0, 0, -6), wood(0x4c3018), Sight::kNear)
      .add(cone(1, 3, 5).at(0, 2, -6), lamp(0xff8820), Sight::kNear);
  scenery.add(light_pool(18, 0xff9040), {0, 0, -6}).solid_box({0, 1.5, -6}, {3.6, 3, 3.6});
}

void build_village(Scenery& scenery) {
  const Vec2 summit = on_map(scenery.root().position());
  Random random(9);
  // Terraces of houses face down the hill, and leave the road clear.
  for (const double radius : {105, 165, 225, 290, 360, 440, 530, 640}) {
    // The step in degrees shrinks as the radius grows, which keeps spots about 45 apart along the
    // arc: 24.8 degrees at radius 105, 4.1 at 640.
    for (double yaw = 0; yaw < 360; yaw += 2600 / radius) {
      const Vec2 spot = summit + heading(yaw) * (radius + random.real(-10, 10));
      // Degrees times radius is 57.3 times the arc length, so 7000 means about 122 units to either
      // side of yaw -14.
      const bool by_the_road = std::abs(delta_angle(yaw, -14)) * radius < 7000;
      // A spot too near the road is dropped before chance draws a number, so moving the road also
      // changes the houses that come after it. Within radius 300, or by the road, 70 percent of
      // the other spots are used, elsewhere 8 percent.
      if (!is_off_the_road(spot, 24) || !random.chance(radius < 300 || by_the_road ? 0.7 : 0.08)) continue;
      if (random.chance(0.3)) {
        scenery.put(plant(Plant::kPoplar), scenery.on_ground(spot), yaw);
        continue;
      }
      // Past the first terrace houses sink by 4, so that their downhill side does not hang above
      // the slope.
      const Vec3 foot = scenery.on_ground(spot) - kUp * (radius > 130 ? 4 : 0);
      add_house(scenery, {.position = foot,
                          .size = {random.real(20, 30), 22},
                          .storeys = random.whole(2, 4),
                          .facade = Facade::kAdobe,
                          .tint = lerp(rgb(0xffe0c8), kWhite, random.value()),
                          .yaw = yaw,
                          .roof = Roof::kDomed,
                          .roof_color = kMudBrick});
    }
  }
  add_bricks(scenery, slab(34, 20, 34).at(0, 0, 20));
  add_portal(scenery, {0, 0, -4}, 20, 23, "روستای بالا");
  add_dome(scenery, {0, 20, 20}, 14, 0x38a868);
  add_minaret(scenery, {26, 0, 6}, 56);
}

void build_cave(Scenery& scenery) {
  constexpr double kMouth = -60, kEnd = 170;
  // u sweeps the arch from foot to foot and v runs from the mouth inwards. swell is 1 at the
  // mouth, 0.97 at v 0.5 and 0 at v 1, which closes the far end to a point. The feet lie 3 below
  // the floor.
  const auto vault = [](double width, double height, int seed) {
    return surface(14, 8,
                   [=](double u, double v) {
                     const double swell = std::sqrt(std::max(0.0, 1 - std::pow(v, 4)));
                     return Vec3{std::cos(u * kPi) * width * swell, std::sin(u * kPi) * height * swell - 3,
                                 lerp(kMouth, kEnd + width / 3, v)};
                   })
        .deform([=](Vec3 point) {
          // The shift is seeded from the point itself, so points that coincide, as at the closed
          // tip, move together and the surface does not tear. Points at the mouth stay put because
          // the front face has to meet them.
          return point + Random(std::lround(point.x * 13 + point.z * 7 + 1e4) + seed).direction() *
                             (point.z > kMouth + 1 ? width / 14 : 0);
        })
        .faceted()
        .two_sided();
  };
  scenery.shell(vault(62, 58, 1).colored_by(
                    [](Vec3 point) { return kRock.shaded(lerp(0.6, 0.22, inverse_lerp(kMouth, 60, point.z))); }),
                {});
  scenery.shell(vault(150, 135, 2), Color(kRock));
  // Fills the ring between the two vaults: v 0 is the outer rim of 150 by 135, v 1 the inner rim
  // of 62 by 58. These sizes, the drop of 3 and the 14 steps must match the vaults, or gaps open
  // along the rims.
  const auto face = [](double u, double v) {
    return Vec3{std::cos(u * kPi) * lerp(150, 62, v), std::sin(u * kPi) * lerp(135, 58, v) - 3, kMouth};
  };
  const auto weathered = [](Vec3 point) {
    // This is 1 on the outer rim and 0.41 to 0.43 on the inner one, so the limits below hold both
    // rims still and push out the rock between them.
    const double out = length(Vec2{point.x / 150, (point.y + 3) / 135});
    return point -
           kForward * (out > 0.46 && out < 0.98 ? Random(std::lround(point.x * 5 + point.y * 3 + 1e4)).real(6, 26) : 0);
  };
  scenery.shell(surface(14, 4, face).deform(weathered).faceted().two_sided(), Color(kRock));
  add_paint(scenery, plane(124, kEnd - kMouth).at(0, 0, (kEnd + kMouth) / 2).colored_by([](Vec3 point) {
    return kWhite.shaded(point.z < 0 ? 1 : 0.2);
  }),
            0x8c7050);
  // The rocks stand on an oval from yaw -128 to 128 and leave the mouth side open. Heights peak
  // near the back: 94 for i 0, 196 for i 3, 190 for i 4.
  for (int i = 0; i < 9; ++i) {
    const Vec2 spot = Vec2{0, 70} + heading(i * 32 - 128) * Vec2{170, 200};
    scenery.shell(crag({150, 190 - 24.0 * std::abs(i - 4) + i % 2 * 30, 150}, i).at(flat_at(spot)), {});
  }
  Random random(11);
  for (int i = 0; i < 26; ++i) {
    const double z = random.real(kMouth + 8, 120), length = random.real(8, 20), side = i % 2 ? 1 : -1;
    scenery.add(
        cone(2.4, length, 5).turned(180, 0, 0).at(random.real(-26, 26), 52 - length / 2 - std::max(z, 0.0) / 16, z),
        kRock.shaded(0.5));
    const Shape spike =
        cone(2.6, length, 5).standing().turned(0, 0, side * 10).at(side * random.real(30, 48), -1, z).faceted();
    // Spikes with i divisible by 3 glow, nine of the 26. A hue is drawn just for those, so another
    // divisor would also rearrange the spikes that follow.
    scenery.block(spike, i % 3 ? matte(kRock.shaded(0.5)) : lamp(hsv(random.real(0.48, 0.8), 0.6, 1), 0.7));
  }
  scenery.add(disc(22, 14).facing(kUp).at(0, 0.2, 110), lamp(0x2090b0, 0.6));
}

void build_rockfall(Scenery& scenery) {
  // Rocks 190 deep stand 95 apart, so neighbours overlap by half and form a closed wall.
  for (int i = 0; i < 5; ++i)
    scenery.shell(crag({170, 120 + 25.0 * (i % 3), 190}, i).at(-135 - i % 2 * 25, 0, i * 95 - 190), {});
  scenery.add(
      sign_board("خطر ریزش کوه", 18, 5, {.background = kSignalYellow, .ink = kBlack, .icon = "alert", .depth = 0.3}),
      {24, 10, -150});
  scenery.block(post(0.35, 8).at(24, 0, -149.7), Color(kDarkSteel));
}

void build_frozen_lake(Scenery& scenery) {
  Random random(12);
  for (int i = 0; i < 34; ++i) {
    const Vec3 size{random.real(24, 60), random.real(30, 110), random.real(24, 60)};
    // Yaw runs from -150 to 147 and leaves a gap of 63 degrees towards -z, where the gateway
    // stands.
    const Vec3 foot = flat_at(heading(i * 9 - 150) * random.real(230, 330));
    scenery.shell(lathe({{0.5, 0}, {0.34, 0.55}, {0, 1}}, 5)
                      .roughened(0.06, i)
                      .scaled(size.x, size.y, size.z)
                      .faceted()
                      .gradient(0x78bcec, kWhite)
                      .at(foot - kUp * 5),
                  {});
    Path crack{flat_at(heading(random.real(0, 360)) * random.real(0, 260))};
    for (int k = 0; k < 4; ++k) crack.push_back(crack.back() + flat_at(heading(i * 50 + random.real(-40, 40)) * 18));
    add_paint(scenery, ribbon(crack, 0.7), kWhite);
  }
  for (const double side : {-1, 1}) {
    const Vec3 igloo{side * 90, 0, -230};
    scenery.shell((dome(16, 12) + cylinder(6, 12, 10).along_z().at(0, 0, -16)).uv_tiled(16, 16).at(igloo), brickwork());
    // The tunnel is 12 long and centred at -16, so it ends at -22. The door sits 0.1 in front of
    // that end, or the two surfaces would coincide.
    scenery.add(sheet(arc({}, 4.6, 0, 180, 6)).at(igloo - kForward * 22.1), night_lamp(0x284058));
    add_snowman(scenery, {side * 40, 0, -285}, 2.4);
  }
  add_gateway(scenery, {0, -305}, 48, "سرزمین یخ‌زده", {.background = 0x2888c8, .icon = "snowman"});
}

void build_abandoned_station(Scenery& scenery) {
  constexpr Tint kRust = 0x8c5434;
  scenery.shell(box(60, 2, 32).turned(4, 0, 14).at(0, 9, -15), 0xb0a898);
  for (const double z : {-27, -3}) scenery.block(slab(1.6, 14, 1.6).at(24, 0, z), Color(kRust));
  scenery.block(slab(1.8, 4.6, 3).at(14, 0, -14), Color(kRust))
      .block(box(1.8, 4.6, 3).turned(0, 30, 90).at(38, 0.9, -30), Color(kRust));
  const Outline ruin = moved(enclosure({56, 30}, 14), {10, 40});
  // Starts at 1 because a wall joins a point to the one before it. The formula makes a broken
  // skyline without random draws: 11, 9, 7, 5, then 12.
  for (std::size_t i = 1; i < ruin.size(); ++i) add_wall(scenery, {ruin[i - 1], ruin[i]}, 4 + i * 7 % 9, 1.4, 0xb89c80);
  scenery.add(Model().add(
      sign_board("جاده متروکه", 26, 7, {.background = 0x9c8c70, .ink = 0x40281c, .lit = false, .depth = 0.4}),
      {{-62, 12, -55}, euler(0, 50, 16)}));
  scenery.block(post(0.5, 12).at(-62, 0, -54), Color(kRust));
  add_row(scenery, plant(Plant::kDeadTree), {-70, 30}, {80, 5}, 2, 40, 1.4);
}

void build_worlds_end(Scenery& scenery) {
  add_gateway(scenery, {0, -85}, 48, "آخر دنیا", {.background = 0x202428, .icon = "flag-checkered"});
  // Nine stones stand at radius 62, with 120 degrees left open towards the gateway. The yaw also
  // seeds the roughness, so the stones differ.
  for (double yaw = -120; yaw <= 120; yaw += 30)
    scenery.block(
        slab(8, 34, 6).tapered(0.75, 0.75).roughened(0.6, yaw).turned(0, yaw, 0).at(flat_at(heading(yaw) * 62)),
        floodlit(kRock));
  // The outline climbs the outside from the pedestal's top at 6 to the rim at 21, then drops to
  // the axis at 15, which leaves the cup hollow.
  scenery.block(slab(10, 6, 10), floodlit(kMarble))
      .add(lathe({{3, 6}, {0.8, 7.5}, {0.8, 11}, {4.4, 15}, {5, 21}, {4.4, 21}, {0, 15}}, 14), gold());
  for (int i = 0; i < 7; ++i)
    scenery.shell(crag({260, 170 + 40.0 * (i % 3), 220}, i).at(i * 150 - 450, 0, 260 - std::abs(i - 3) * 30), {});
}

}  // namespace content
