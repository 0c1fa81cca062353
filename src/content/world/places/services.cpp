/*
 * Builds the town's service buildings and yards: showrooms, a hospital, police, fire and fuel
 * stations, a repair shop, a lorry depot, a fruit shop and a road camera. A builder mostly sets
 * down a ready-made house or hall and dresses its front with signs, canopies, lamps and bays, at
 * coordinates worked out by hand from the house's position and size. The fronts face towards
 * negative z, so a part at a smaller z stands nearer the street. Showroom is a callable object
 * whose name, color and icon make one design serve for several shops. Where cars are parked, the
 * random numbers come from a seed set on the spot, so the same cars return on each build.
 */
#include "content/world/places/builders.h"
#include "content/world/places/parts.h"

namespace content {
namespace {

void add_pennants(Scenery& scenery, Vec2 from, Vec2 to, int count, Tint color) {
  const Shape banner = facet({{0, 15, 0}, {2.6, 14, 0}, {2.2, 6, 0}, {0, 5, 0}}).two_sided();
  for (int i = 0; i < count; ++i) {
    // i / (count - 1.0) runs from 0 to 1, so poles stand on both end points. count must be at
    // least 2, as 1 would divide zero by zero.
    const Vec3 foot = flat_at(lerp(from, to, i / (count - 1.0)));
    scenery.block(post(0.15, 15.5, 4).at(foot), Color(kMarble), Sight::kNear)
        .add(banner.at(foot), i % 2 ? kWhite : Color(color), Sight::kNear);
  }
}

void add_shutters(Scenery& scenery, Vec3 middle_foot, int count, Vec2 size, Tint color) {
  const Shape shutter = quad(size.x, size.y).at(0, size.y / 2, -0.2);
  scenery.add(shutter.spread(count, {size.x + 6, 0, 0}).at(middle_foot), floodlit(color));
  // The slats sit 0.1 before the shutters and must be spread with the same count and pitch, size.x
  // + 6, to stay on them.
  const Shape slats = quad(size.x, 0.15).at(0, 1, -0.3).repeat(size.y / 1.2, kUp * 1.2);
  scenery.add(slats.spread(count, {size.x + 6, 0, 0}).at(middle_foot), color.shaded(0.6), Sight::kNear);
}

/// A glass porch before a door, and the lit desk and floor that show through it.
void add_lobby(Scenery& scenery, Vec3 foot, Vec3 size) {
  scenery.block(slab(size.x, size.y, size.z).at(foot), glass(0x88b8d8, 0.25));
  // Floor and light are kept a little smaller than the glass, so they stay inside it. The desk is
  // placed from size.z, near the back of the porch, and the light looks down from 0.1 below the
  // top.
  scenery.add(plane(size.x - 0.4, size.z - 0.4).at(foot + kUp * 0.05), night_lamp(0xd8d0c0, 0x907c60), Sight::kShort)
      .add(slab(size.x * 0.4, 2.4, 0.9).at(foot + Vec3{0, 0, size.z / 2 - 0.7}), 0x6c4a30, Sight::kShort)
      .add(quad(size.x * 0.6, 0.8).facing(-kUp).at(foot + kUp * (size.y - 0.1)), lamp(0xfff4e0), Sight::kShort);
}

// half is half the width, front and back are z values. The fields are of one type and are filled
// by position in Showroom, so a change of their order would still compile and distort the hall.
struct Hall {
  double half, front, back, height;
};

/// What a showroom's glass front shows of its hall: a tiled floor whose joints run away into it, lights in rows
/// under the ceiling, a stand under each car and a desk before the back wall.
void add_showroom_hall(Scenery& scenery, const Hall& hall, Color color) {
  constexpr double kTile = 8;  // units
  Shape joints;
  // Joints are laid from one side and the front, so a last, narrower tile takes up what is left.
  // With half = 62 they run from -54 to 58 and the last tile is 4 wide. At 0.02 they lie just over
  // the floor.
  for (double x = -hall.half + kTile; x < hall.half; x += kTile)
    joints += plane(0.15, hall.back - hall.front).at(x, 0.02, (hall.front + hall.back) / 2);
  for (double z = hall.front + kTile; z < hall.back; z += kTile) joints += plane(2 * hall.half, 0.15).at(0, 0.02, z);
  scenery.add(joints, marking(0xb8b0a4, 2), Sight::kShort);
  const Shape lights =
      quad(10, 1.4).facing(-kUp).at(0, hall.height - 0.05, 0).spread(5, {24, 0, 0}).spread(3, {0, 0, 12});
  scenery.add(lights.at(0, 0, (hall.front + hall.back) / 2), lamp(0xfff4e0), Sight::kShort);
  // The stands have the same x values and z = 24 as the cars that Showroom parks, so the two lists
  // must change together.
  for (const double x : {-48, -26, 26, 48})
    scenery.add(cylinder(11, 0.2, 20).at(x, 0, 24), glossy(0x2c2e34, 0.8), Sight::kShort);
  scenery.block(slab(16, 3.2, 3).at(0, 0, hall.back - 14), 0xf2eee6, Sight::kShort)
      .add(slab(17, 0.3, 3.6).at(0, 3.2, hall.back - 14), Color(color), Sight::kShort);
  for (const double side : {-1, 1})
    scenery.put(plant(Plant::kBush), {side * (hall.half - 5), 0, hall.back - 6}, 0, 0.6);
}

}  // namespace

void Showroom::operator()(Scenery& scenery) const {
  constexpr double kFront = 10, kBack = 54, kHalf = 62, kHeight = 15;
  scenery.block(box_between({-kHalf, 0, kBack - 2}, {kHalf, kHeight, kBack}), night_lamp(kMarble, 0xb0a890));
  for (const double side : {-1, 1}) {
    scenery.block(box_between({side * kHalf, 0, kFront}, {side * (kHalf + 3), kHeight, kBack}), Color(color));
    // The glass begins 10 from the middle on either side, which leaves a doorway 20 wide. The
    // posts on the next line start at its edge and go outwards, 13 apart: 10, 23, 36 and 49.
    scenery.block(box_between({side * 10, 0, kFront}, {side * kHalf, kHeight, kFront + 0.2}), glass(0x88b8d8, 0.15),
                  Sight::kNear);
    scenery.add(slab(0.6, kHeight, 0.8).at(side * 10, 0, kFront).repeat(4, {side * 13, 0, 0}), Color(kDarkSteel));
    add_pennants(scenery, {side * 72, -40}, {side * 72, 40}, 5, color);
    scenery.put(street_lamp(), {side * 70, 0, -20}, side * 90);
  }
  scenery.block(box_between({-kHalf - 5, kHeight, kFront - 6}, {kHalf + 5, kHeight + 4, kBack + 1}), floodlit(kMarble));
  scenery.add(box(2 * kHalf + 10.4, 1.2, 0.4).at(0, kHeight + 1.2, kFront - 6.1), night_lamp(color, color));
  scenery.cast_shadow(Area::between({-kHalf, kFront}, {kHalf, kBack}), kHeight + 4);
  Finish polished = marking(0xe4e0d8);
  polished.glow = rgb(0x807860, 0);
  scenery.add(plane(2 * kHalf, kBack - kFront).at(0, 0, (kFront + kBack) / 2), polished);
  add_showroom_hall(scenery, {kHalf, kFront, kBack, kHeight}, color);
  add_name(scenery, {0, kHeight + 8.4, kFront - 4}, {66, 9}, name, {.background = color, .icon = std::string(icon)});
  scenery.add(sign_board("", 11, 11, {.background = color, .icon = std::string(icon), .border = false}),
              {0, 8, kBack - 2.1});
  // Its back is seen from the street behind.
  scenery.add(box(2 * kHalf, 3, 0.4).at(0, 1.5, kBack) + slab(1.6, kHeight, 0.8).at(0, 0, kBack).spread(4, {36, 0, 0}),
              Color(color));
  scenery.add(box(28, 5, 0.3).at(36, 9, kBack).mirror_x(), glass(0x88b8d8, 0.3));
  scenery.add(sign_board(name, 30, 6, {.background = color, .icon = std::string(icon)}), {0, 9, kBack + 0.2}, 180);
  add_parking_bays(scenery, {0, -8}, 18);
  // Showrooms with another icon end here and keep their stands empty. A part meant for all of them
  // has to go above this line.
  if (icon != "car" && icon != "car-connected") return;
  // The seed mixes the length of the name with the red of the colour, so showrooms tend to differ
  // from one another while each keeps its own cars. The two on the left are turned to 145 degrees
  // and the two on the right to 215.
  Random random(name.size() + color.r * 255);
  for (const double x : {-48, -26, 26, 48}) add_parked_car(scenery, {x, 0, 24}, 180 + sign(x) * 35, random);
}

void build_award_lot(Scenery& scenery) {
  // The wall has three sides; the one at z = -30 stays open.
  add_wall(scenery, {{-73, -30}, {-73, 48}, {73, 48}, {73, -30}}, 4, 1.2, kMarble);
  add_gateway(scenery, {0, 44}, 50, "ماشین‌های جایزه", {.background = 0xa87810, .icon = "trophy"});
  add_pennants(scenery, {-68, 44}, {68, 44}, 8, kSignalYellow);
  add_paint(scenery, plane(130, 50).at(0, 0, 10), 0x8c2830);
  add_row(scenery, street_lamp(), {-50, 46}, {50, 46}, 2);
}

void build_police_station(Scenery& scenery) {
  add_house(scenery, {.position = {0, 0, 32}, .size = {96, 40}, .storeys = 3, .facade = Facade::kStone});
  // The green band is 1 larger than the house both ways, so it stands out by 0.5 all round. The
  // lobby after it reaches z = 12.5, half a unit into the front at 12, which leaves no slit
  // between them.
  scenery.add(box(97, 2, 41).at(0, 8.4, 32), 0x14683c);
  add_lobby(scenery, {0, 0, 10}, {18, 8, 5});
  add_name(scenery, {0, 27.5, 12}, {44, 7}, "کلانتری ۱۱۰", {.background = 0x14683c, .icon = "security"});
  add_row(scenery, flag_pole(), {-52, 4}, {52, 4}, 2);
  add_parking_bays(scenery, {0, -8}, 14);
}

void build_hospital(Scenery& scenery) {
  add_house(scenery, {.position = {0, 0, 50}, .size = {66, 50}, .storeys = 8, .tint = 0xf4fcff});
  // The wings are 40 wide around x = 53, so they start at 33, where the middle block of 66 ends.
  // Their backs are in line with it at z = 75, while their fronts come 12 further forward.
  for (const double side : {-1, 1})
    add_house(scenery, {.position = {side * 53, 0, 44}, .size = {40, 62}, .storeys = 5, .facade = Facade::kGlass});
  // The canopy's underside is at 11, the height of its two posts, and its back edge at z = 25
  // touches the front of the middle block. The lobby of 9 fits under it.
  scenery.block(slab(44, 1.6, 22).at(0, 11, 14), floodlit(kMarble));
  add_lobby(scenery, {0, 0, 24}, {22, 9, 2});
  for (const double side : {-1, 1}) scenery.block(post(0.8, 11).at(side * 20, 0, 5), Color(kMarble));
  add_name(scenery, {0, 14.6, 3.6}, {26, 4}, "اورژانس", {.background = kSignalRed, .icon = "ambulance"});
  add_name(scenery, {0, 63.5, 25.6}, {56, 9}, "بیمارستان",
           {.background = kWhite, .ink = kSignalRed, .icon = "hospital-building"});
  add_parking_bays(scenery, {0, -30}, 18);
  add_row(scenery, street_lamp(), {-60, 8}, {60, 8}, 2);
}

void build_fuel_station(Scenery& scenery) {
  // The canopy starts at 16, which is also the height of the columns on the four islands. Raising
  // one means raising the other.
  scenery.block(slab(96, 3, 50).at(0, 16, 12), night_lamp(kMarble, 0xc0c0b0));
  scenery.add(box(97, 1.6, 51).at(0, 17.6, 12), night_lamp(kSignalRed, 0xc02018))
      .add(light_pool(60, 0xf0f4ff, 0.4), {0, 0, 12});
  add_name(scenery, {0, 22.4, -12}, {40, 6.6}, "پمپ بنزین", {.background = kSignalRed, .icon = "gas-station"});
  for (const double x : {-38, -16, 16, 38}) {
    scenery.block(slab(3.6, 0.6, 34).at(x, 0, 12), Color(kSignalYellow))
        .block(slab(1.6, 16, 1.6).at(x, 0, 12), Color(kMarble));
    // Two pumps on each island, 11 to either side of its column at z = 12. The lit display is 0.1
    // wider than the pump, so it shows on both flanks.
    for (const double z : {1, 23}) {
      scenery.block(slab(1.8, 4.6, 3).at(x, 0, z), Color(kSignalRed), Sight::kNear);
      scenery.add(box(1.9, 1.3, 2.2).at(x, 3.5, z), night_lamp(0xd8e8e0, 0x80c0a0), Sight::kNear);
      scenery.block(tube({{0, 4, 1.5}, {0, 1.4, 2.3}, {0, 2.8, 1.5}}, 0.12, 4).at(x, 0, z), Color(kDarkSteel),
                    Sight::kNear);
    }
  }
  add_house(scenery, {.position = {20, 0, 66}, .size = {66, 22}, .storeys = 1, .on_street = kFrontOnly, .shops = 1});
}

void build_fire_station(Scenery& scenery) {
  add_house(scenery, {.position = {-10, 0, 20}, .size = {120, 48}, .storeys = 3, .facade = Facade::kRedBrick});
  add_house(scenery, {.position = {64, 0, 20}, .size = {24, 24}, .storeys = 7, .facade = Facade::kRedBrick});
  // The marble front fills z from -6 to -4, where the house begins, and the shutters hang just
  // before it. Five of 17 with gaps of 6 take 109 of its 120.
  scenery.block(slab(120, 16, 2).at(-10, 0, -5), floodlit(kMarble));
  add_shutters(scenery, {-10, 0, -6}, 5, {17, 13}, kSignalRed);
  add_name(scenery, {-10, 28, -4}, {64, 9}, "آتش‌نشانی ۱۲۵", {.background = kSignalRed, .icon = "fire"});
  scenery.put(flag_pole(), {78, 0, -20});
}

void build_fire_yard(Scenery& scenery) {
  add_paint(scenery, ribbon(at_height(arc({0, 30}, 50, 0, 360, 32), 0), 1), kRoadYellow);
  add_parking_bays(scenery, {0, 132}, 36);
  add_row(scenery, floodlight(), {-110, 139}, {110, 139}, 3);
}

void build_repair_shop(Scenery& scenery) {
  add_hall(scenery, {0, 16}, {64, 17, 50}, {40, 13}, 0xd8dce0, 0x2c5c9c);
  add_name(scenery, {0, 19.4, -10}, {46, 7}, "تعمیرگاه", {.background = 0x2c5c9c, .icon = "wrench"});
  Random random(5);
  // The car is set 5 above the floor, between the two yellow posts of a lift. Those are placed
  // around the same x = 23 and z = 26.
  add_parked_car(scenery, {23, 5, 26}, 0, random);
  scenery.block(slab(0.8, 9, 1.2).at(2.6, 0, 0).mirror_x().at(23, 0, 26), Color(kSignalYellow));
  scenery.block(slab(22, 3, 3).at(-14, 0, 38), Color(kSignalRed), Sight::kNear);
  // A stack of five tyres: one is 0.7 thick, twice the tube's 0.35, so steps of 0.7 let them rest
  // on each other and the lowest touches the ground.
  for (const double x : {-29, -25, 27})
    scenery.block(torus(0.8, 0.35, 8, 4).at(x, 0.35, -12).repeat(5, kUp * 0.7), rubber(), Sight::kNear);
  scenery.add(light_pool(26, 0xf0f4ff), {0, 0, 10});
}

void build_lorry_depot(Scenery& scenery) {
  add_house(scenery, {.position = {10, 0, 48},
                      .size = {160, 50},
                      .storeys = 3,
                      .facade = Facade::kSheetMetal,
                      .tint = 0xe8c070,
                      .roof = Roof::kPitched});
  add_shutters(scenery, {10, 0, 23}, 6, {18, 14}, 0x3868a8);
  add_name(scenery, {10, 20, 23}, {64, 8}, "کامیون‌های شهرک", {.background = 0xc86810, .icon = "truck"});
  add_paint(scenery, plane(0.4, 26).spread(12, {12, 0, 0}).at(20, 0, -6), kRoadYellow);
  add_row(scenery, floodlight(), {-90, 20}, {96, 20}, 2);
}

void build_fruit_shop(Scenery& scenery) {
  add_hall(scenery, {0, 22}, {76, 11, 36}, {64, 9}, 0xf0e4b8, 0x3c8c34);
  add_name(scenery, {0, 15.6, 4}, {50, 7}, "میوه‌فروشی", {.background = 0x3c8c34, .icon = "food-apple"});
  constexpr Tint kFruit[] = {0xd82820, 0xf89018, 0xf0d830, 0x68b030, 0x782878, 0xa81830};
  // A heap is three rows of four fruits, each row 0.35 higher than the one before it, so that the
  // crate seems to slope towards the customer.
  const Shape heap = sphere(0.62, 5).spread(4, {1.15, 0, 0}).spread(3, {0, 0.35, 1});
  for (int i = 0; i < 12; ++i) {
    // The jump from -38 to -30 leaves a way into the shop: crate 5 is at x = -7 and crate 6 at
    // 7.2, while others are 6.2 apart. The six colours come round twice.
    const Vec3 crate{(i < 6 ? -38 : -30) + i * 6.2, 0, -2};
    scenery.block(slab(5.4, 1.8, 4).at(crate), wood(0xc09860), Sight::kNear)
        .block(heap.at(crate + kUp * 2.3), Color(kFruit[i % 6]), Sight::kNear);
  }
  for (int i = 0; i < 5; ++i) scenery.put(awning(), {i * 14.5 - 29, 9.4, 4}, 0, 1, kFruit[i]);
  // A pile of layers of 4 by 3, 3 by 2 and 2 by 1, twenty pieces in all. Every layer is one
  // shorter each way and 1.3 higher.
  for (int layer = 0; layer < 3; ++layer)
    scenery.block(ellipsoid(2.4, 1.8, 1.8, 7)
                      .spread(4 - layer, {2.3, 0, 0})
                      .spread(3 - layer, {0, 0, 1.8})
                      .at(48, 0.9 + layer * 1.3, -4),
                  0x2c7030, Sight::kNear);
  scenery.add(light_pool(34), {0, 0, 4});
}

void build_road_camera(Scenery& scenery) {
  add_house(scenery, {.position = {-12, 0, 16}, .size = {30, 20}, .storeys = 1, .tint = 0xe8f0ff});
  add_name(scenery, {-12, 12.6, 6.6}, {26, 5}, "دوربین راه", {.icon = "camcorder"});
  // The arm is 130 long around z = -74, so it begins at -9, over the post at -10, and ends at
  // -139. The cameras at -70, -100 and -130 therefore all hang along it.
  scenery.block(post(0.7, 21).at(24, 0, -10), Color(kMarble)).add(box(0.9, 0.9, 130).at(24, 20.5, -74), Color(kMarble));
  const Shape camera = box(3.4, 1.7, 1.8) + cylinder(0.6, 1, 8).along_x().at(2, 0, 0).colored(0x202428);
  scenery.add(camera.turned(0, 0, -15).at(24, 22, -70).repeat(3, {0, 0, -30}), Color(kSignalYellow));
}

}  // namespace content
