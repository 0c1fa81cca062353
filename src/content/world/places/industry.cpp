/*
 * Builds the industrial and military places: container yard, solar plant, refinery, salt works,
 * scrap yard, barrel yard, barracks and missile city. Helpers for tanks, chimneys, towers, sheds
 * and missiles take a center or a size and are shared among the builders. Random layouts draw from
 * a generator with a fixed seed made inside the builder, so adding or moving a draw changes what
 * comes after it. Props shown many times are made once, in function-local statics, and then put in
 * many spots.
 */
#include "content/vehicles/models/car_model.h"
#include "content/world/places/builders.h"
#include "content/world/places/parts.h"

namespace content {
namespace {

constexpr Tint kOlive = 0x66704a;
// The y is also the step between tiers, so stacked boxes touch. Width and length are stretched
// where the boxes are made.
constexpr Vec3 kContainer{8, 8, 24};

// The wall ends in a low cone that rises a fifth of the radius: a tank of radius 25 and height 30
// peaks at 35. The painted band is 0.2 wider than the wall so that it shows.
void add_tank(Scenery& scenery, Vec2 center, double radius, double height) {
  scenery.block(lathe({{radius, 0}, {radius, height}, {0, height + radius * 0.2}}, 16).at(flat_at(center)),
                floodlit(kMarble));
  scenery.add(post(radius + 0.2, 3, 16).at(at_level(center, height * 0.7)), 0x2c68b0);
}

void add_chimney(Scenery& scenery, Vec2 center, double height) {
  // A band's top radius is the bottom radius of the next, so the stack tapers without steps: 6 to
  // 5.65, then 5.65 to 5.3, down to 3.2 at the mouth.
  for (int i = 0; i < 8; ++i) {
    const Shape band =
        lathe({{6 - i * 0.35, 0}, {5.65 - i * 0.35, height / 8}}, 10).at(at_level(center, i * height / 8));
    // The lowest three bands are bare concrete; above them odd bands are red and even ones marble,
    // which leaves the top band red.
    scenery.block(band, floodlit(i < 3 ? kConcrete : i % 2 ? kSignalRed : kMarble));
  }
}

void add_watchtower(Scenery& scenery, Vec2 center) {
  // One leg and one brace are made and then set four times around the axis. They are drawn without
  // being solid, so the boxes at the end stand in for the feet.
  const Shape legs =
      rod({4.5, 0, 4.5}, {3, 22, 3}, 0.4, 4).ring(4) + rod({4.2, 3, 4.2}, {-3.3, 19, 3.3}, 0.2, 3).ring(4);
  scenery.add((legs + post(0.25, 7, 3).at(4, 22, 4).ring(4)).at(flat_at(center)), Color(kDarkSteel), Sight::kMiddle);
  scenery.add((slab(9, 3, 9).at(0, 22, 0) + cone(8, 3, 4).turned(0, 45, 0).at(0, 30, 0)).at(flat_at(center)),
              Color(kOlive));
  // The legs' feet, as far up as anything on the ground meets them.
  for (const Vec2& corner : rectangle(8.5, 8.5)) scenery.solid_box(flat_at(center + corner) + kUp * 3, {1.2, 6, 1.2});
}

/// Upright, on y = 0.
Model missile(double length) {
  // All measures follow from the length, so a missile scales as a whole. At length 36 the radius
  // is 1.8 and the fins reach 4.68 from the axis. Body and nose share the ring at 0.78 of the
  // length, which closes the seam.
  const double radius = length / 20;
  return Model(lathe({{radius * 0.7, 0}, {radius, length * 0.04}, {radius, length * 0.78}}, 10), floodlit(kMarble))
      .add(lathe({{radius, length * 0.78}, {radius * 0.65, length * 0.9}, {0, length}}, 10), floodlit(kSignalRed))
      .add(
          extrude({{0, 0}, {radius * 2.6, 0}, {radius * 2.6, length * 0.06}, {0, length * 0.2}}, radius * 0.15).ring(4),
          Color(kOlive))
      .add(post(radius * 1.02, length * 0.05, 10).at(0, length * 0.55, 0), 0x239f40);
}

void add_shed(Scenery& scenery, Vec2 center, Vec2 size, Tint color, double yaw = 0) {
  add_house(scenery, {.position = flat_at(center),
                      .size = size,
                      .storeys = 2,
                      .facade = Facade::kSheetMetal,
                      .tint = color,
                      .yaw = yaw,
                      .roof = Roof::kPitched,
                      .roof_color = color.shaded(0.8)});
}

}  // namespace

void build_container_yard(Scenery& scenery) {
  constexpr Tint kColors[] = {0xc03828, 0x2860b0, 0xe89020, 0x308858, 0xd8d8d0, 0x884030};
  Random random(2);
  for (const double z : {-118, -52, 52, 118}) {
    // Bays at multiples of five, such as -15, 0 and 15, get zero tiers and draw no random number.
    // For the others the count is drawn once, in the loop's initialiser, not again for each tier.
    for (int bay = -15; bay <= 15; ++bay) {
      // Every fifth bay is an alley.
      for (int tier = 0, tiers = bay % 5 == 0 ? 0 : random.whole(1, 4); tier < tiers; ++tier) {
        // Comes to 15.2 by 8 by 36. With bays 18 apart, 2.8 stays free between neighbours.
        const Shape container =
            slab(kContainer.x * 1.9, kContainer.y, kContainer.z * 1.5).at(bay * 18, tier * kContainer.y, z);
        // The underside rests on the ground or on the box below, so it is left off.
        scenery.block(container.bottomless().uv_tiled(14, 14).colored(random.pick(kColors)), corrugation());
      }
    }
  }
  // The shift of 6 gives x = -174 and 96, inside the alleys at -180 and 90, and z = ±85 falls in
  // the lanes between the container rows. The cranes' legs therefore miss the stacks as long as
  // the bays keep their spacing.
  for (const double x : {-180, 90}) {
    for (const double z : {-85, 85}) scenery.block(slab(4, 52, 4).at(x + 6, 0, z), Color(kSignalYellow));
    scenery.add(box(7, 5, 230).at(x + 6, 54, 0) + box(9, 7, 10).at(x + 6, 48, 30), Color(kSignalYellow));
  }
  add_row(scenery, floodlight(), {-270, 146}, {270, 146}, 4);
  add_gateway(scenery, {305, 0}, 50, "انبار کانتینر", {.icon = "package-variant-closed"}, 270);
}

void build_solar_plant(Scenery& scenery) {
  // Made on the first call and kept, so that the many panels share one model and one painted
  // picture.
  static const Prop array = [] {
    const auto cells = [](Painter& panel) {
      panel.fill(Brush::linear({0, 0}, 0x3868c0, {0, 64}, 0x142c70));
      for (double at = 0; at < 256; at += 16) panel.rect({at, 0, 1.2, 64}, 0xb8c8e0).rect({0, at, 256, 1.2}, 0xb8c8e0);
    };
    // A quad has one face, so the model adds the same panel inside out as its concrete back.
    const Shape panel = quad(56, 14).turned(55, 0, 0).at(0, 6, 0);
    return solid_as_drawn({Model(panel, textured(painted_texture(256, 64, cells)))
                               .add(panel.inside_out() + post(0.4, 6, 4).spread(3, {22, 0, 0}), Color(kConcrete)),
                           2400});
  }();
  // Fifteen rows, from -230 to 274. The nearest panels are centred 60 from the middle and are 56
  // wide, which keeps an aisle of 64 clear for the gateway and the tower.
  for (double z = -230; z < 290; z += 36) {
    for (const double side : {-1, 1}) add_row(scenery, array, {side * 60, z}, {side * 310, z}, 5);
  }
  add_fence(scenery, enclosure({690, 560}, 50));
  add_gateway(scenery, {0, -280}, 48, "نیروگاه خورشیدی", {.background = 0xd88010, .icon = "white-balance-sunny"});
  scenery.block(lathe({{9, 0}, {5, 130}}, 8).at(0, 0, 60), Color(kConcrete))
      .add(cylinder(9, 18, 8).at(0, 138, 60), lamp(0xfff4c0));
}

void build_refinery(Scenery& scenery) {
  for (const double x : {-100, -40}) add_tank(scenery, {x, -55}, 25, 30);
  for (const double x : {40, 75, 110}) add_chimney(scenery, {x, -60}, 150 - x / 2);
  // The legs stand 16 out and reach up to 20. There the underside of the sphere is at about 13.8,
  // so their tops end hidden inside it.
  for (const double x : {-100, -55})
    scenery.block((sphere(18, 12).at(0, 22, 0) + post(0.8, 20, 4).at(16, 0, 0).ring(6)).at(x, 0, 50),
                  floodlit(kMarble));
  add_shed(scenery, {65, 40}, {110, 80}, 0x90b0d0);
  // The pipes start at z = -30, the wall of the tank at -55 with radius 25, and end at z = -56,
  // inside the chimney at (110, -60). Moving either one means moving this path.
  for (const double y : {14, 17})
    scenery.add(tube(rounded_path({{-100, y, -30}, {-100, y, -10}, {110, y, -10}, {110, y, -56}}, 6), 1.2, 6),
                y > 15 ? Color(kSignalYellow) : Color(kConcrete));
  add_gateway(scenery, {0, -106}, 44, "منطقه صنعتی", {.icon = "factory"});
}

void build_salt_works(Scenery& scenery) {
  Random random(4);
  // Integer division makes three rows of four: i = 6 gives column 2 and row 1, so x = 40 and z =
  // 65 before the random shift. Sinking each cone by 1 hides its roughened rim, and i as the seed
  // gives each its own shape.
  for (int i = 0; i < 12; ++i) {
    const double radius = random.real(14, 30);
    scenery.shell(cone(radius, radius * 0.75, 9)
                      .standing()
                      .roughened(1, i)
                      .faceted()
                      .at((i % 4 - 1.5) * 80, -1, i / 4 * 75 - 10 + random.real(-15, 15)),
                  kWhite);
  }
  add_paint(scenery, plane(90, 70).at(105, 0, -110).mirror_x(), 0xf0b0b8);
  add_gateway(scenery, {0, -130}, 40, "کویر نمک", {.background = 0xa86830, .icon = "weather-sunny"});
}

void build_scrap_yard(Scenery& scenery) {
  static const std::vector<Prop> wrecks = [] {
    std::vector<Prop> made;
    for (const auto& [kind, color] :
         {std::pair{CarKind::kSaloon, 0x9a5430}, {CarKind::kHatchback, 0x70848c}, {CarKind::kPickup, 0xa89858}})
      made.push_back(solid_as_drawn(
          {Model().add(simple_car_model(kind, rgb(color)), {{0, -0.3, 0}, euler(3, 0, 6)}, {1, 0.72, 1}, rgb(0xd0b8a0)),
           260}));
    return made;
  }();
  Random random(6);
  for (int i = 0; i < 20; ++i) {
    // Even and odd piles take opposite sides, at least 16 from the middle, which leaves a lane
    // down the yard.
    const Vec3 foot{(i % 2 ? 1 : -1) * random.real(16, 34), 0, i * 9 - 130.0};
    for (int tier = 0, tiers = random.whole(1, 5); tier < tiers; ++tier)
      scenery.put(random.pick(wrecks), foot + kUp * (tier * 1.55), random.real(70, 110));
  }
  // Draws from the generator that has just laid out the piles, so a change to the piles also
  // changes the colours of the heaps.
  const auto rust = [&](Vec3, Vec3) { return lerp(rgb(0x7c4428), hsv(random.value(), 0.3, 0.55), random.value()); };
  for (int i = 0; i < 6; ++i)
    scenery.shell(
        dome(36, 14).roughened(3, i).scaled(1, 0.6, 1).faces_colored_by(rust).at(i % 2 ? 95 : -95, -2, i / 2 * 90 - 85),
        {});
  scenery.block(slab(12, 10, 16).at(0, 0, 100), Color(kSignalYellow))
      .add(beam({0, 8, 98}, {0, 44, 62}, 2, 2), Color(kSignalYellow));
  // The cable hangs from the tip of the jib at (0, 44, 62); the magnet and the wreck share its x
  // and z.
  scenery.add(rod({0, 44, 62}, {0, 24, 62}, 0.2) + cylinder(3, 1.4).at(0, 23.5, 62), Color(kDarkSteel))
      .put(wrecks[0], {0, 21, 62}, 60);
  add_wall(scenery, enclosure({290, 290}, 44), 7, 1, 0x98887c);
  add_gateway(scenery, {0, -145}, 42, "ماشین‌های اسقاطی", {.background = 0x7c4428, .icon = "recycle"});
}

void build_barrel_yard(Scenery& scenery) {
  add_wall(scenery, enclosure({290, 250}, 70), 5, 2, kConcrete);
  add_gateway(scenery, {0, -125}, 62, "بشکه‌های انفجاری", {.background = kSignalRed, .icon = "barrel"});
  for (const double x : {-100, 0, 100}) add_tank(scenery, {x, 96}, 20, 24);
  add_paint(scenery, ribbon(at_height(arc({0, -25}, 70, 0, 360, 32), 0), 2), kSignalRed);
  const Shape barrel = lathe({{1, 0}, {1.1, 1}, {1, 1.1}, {1, 1.9}, {1.1, 2}, {1, 3}, {0, 3}}, 7);
  for (const double side : {-1, 1}) {
    // Rows of 7, 6 and 5 barrels. Since spread is centred, one barrel fewer shifts a row by half a
    // step, which seats it over the gaps below. The step of 2.3 just clears the widest rim, 2.2
    // across.
    for (int tier = 0; tier < 3; ++tier)
      scenery.block(barrel.spread(7 - tier, {2.3, 0, 0}).at(side * 52, tier * 3, -132), Color(kSignalRed),
                    Sight::kNear);
  }
}

void build_barracks(Scenery& scenery) {
  const Outline walls = enclosure({350, 260}, 44);
  add_wall(scenery, walls, 8, 1.4, 0xc8c0a0);
  // The first and last points are the wall's ends at the gate, so they get no tower. Writing i + 1
  // < size also avoids wrapping below zero on an empty outline. The factor 0.94 draws the towers
  // inside the wall.
  for (std::size_t i = 1; i + 1 < walls.size(); ++i) add_watchtower(scenery, walls[i] * 0.94);
  add_gateway(scenery, {0, -120}, 42, "پادگان", {.background = kOlive, .icon = "shield"});
  for (const double z : {-60, 0, 60}) {
    // The quarter turn lays the length of 70 along x, so sheds 60 apart in z keep 26 between them.
    for (const double side : {-1, 1}) add_shed(scenery, {side * 120, z}, {34, 70}, 0xa8b088, side * 90);
  }
  add_house(scenery, {.position = {0, 0, 100}, .size = {100, 34}, .storeys = 3, .tint = 0xe0dcb8});
  add_paint(scenery, disc(0.8, 6).facing(kUp).spread(12, {8, 0, 0}).spread(8, {0, 0, 10}), kWhite);
  scenery.put(flag_pole(), {0, 0, 66}, 0, 1.8);
}

void build_missile_city(Scenery& scenery) {
  const Outline fence = enclosure({590, 540}, 56);
  add_fence(scenery, fence, 9);
  for (std::size_t i = 1; i + 1 < fence.size(); ++i) add_watchtower(scenery, fence[i] * 0.96);
  add_gateway(scenery, {0, -270}, 54, "شهر موشکی", {.background = kOlive, .icon = "rocket"});
  for (const double side : {-1, 1}) {
    for (double z = -200; z < 100; z += 70) {
      const Vec3 lorry{side * 60, 0, z};
      scenery.add(simple_car_model(CarKind::kLorry, kOlive), lorry, side * 90, Sight::kMiddle, 1.6)
          .solid_box(lorry + kUp * 4, {24, 8, 7});
      scenery.add(Model().add(missile(36), {lorry + Vec3{-side * 12, 8, 0}, euler(0, 0, -side * 40)}));
      // Missiles grow along the row, from 37 at z = -200 to 72 at z = 80. The fins' reach repeats
      // the formula in missile(), so both must change together.
      const double length = 62 + z / 8, fins = length / 20 * 2.6;
      scenery.add(missile(length), {side * 170, 2, z})
          .block(cylinder(12, 2, 10).at(side * 170, 1, z), Color(kDarkSteel))
          .solid_box({side * 170, 25, z}, {5, 50, 5});
      // Covers the square lower part of the fins, which stick out past the body's box; the
      // missile's foot is at height 2, on top of its round base.
      scenery.solid_box({side * 170, 2 + length * 0.03, z}, {2 * fins, length * 0.06, 2 * fins});
    }
  }
  scenery.shell(dome(1, 14).roughened(0.03).scaled(260, 120, 85).faceted().at(0, -3, 195), 0xb09870);
  // The portals run from z = 100 to 160 and so reach out of the hill, whose front is near z = 110.
  // The doors at 99.7 lie just before the portals' faces.
  for (const double x : {-90, 0, 90}) {
    scenery.block(extrude(arc({}, 30, 0, 180, 8), 60).at(x, 0, 130), Color(kConcrete))
        .add(sheet(arc({}, 24, 0, 180, 8)).at(x, 0, 99.7), night_lamp(0x20242a, 0x806030));
  }
}

}  // namespace content
