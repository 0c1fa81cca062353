/*
 * Builds a two-storey school on an L-shaped plan: a main block, a wing towards the front, and in
 * the wing a stairwell open through both floors. The constants at the top hold the plan, and
 * floors, ceilings, walls, stairs and classrooms are placed from them, so a change to one moves
 * several parts. build_school lays the floors first, then closes the outline with walls around a
 * door gap, then adds the stairs, the furniture and the yard. Floor heights are given relative to
 * kGroundLevel, with 0 as the ground outside.
 */
#include "content/world/places/builders.h"
#include "content/world/places/parts.h"

namespace content {
namespace {

// The school's own space has its origin at (−600, −3900) of the map.
constexpr double kGround = 63.07 - kGroundLevel, kLanding = 69.07 - kGroundLevel, kUpper = 77.28 - kGroundLevel,
                 kRoof = kUpper + 11;
constexpr double kWest = -60, kEast = 80, kFront = 5, kBack = 135, kWingWest = 0, kWingFront = -70;
constexpr double kStairwell = 28;  ///< x beyond which the wing has no upper floor
constexpr Vec2 kPorch{-33.8, -10.6}, kStairFoot{30.5, 43.8}, kHalfway{61.9, -9.75}, kStairHead{22.7, -51.6};
constexpr Tint kFloorTiles = 0xd8d0bc, kInnerWall = 0xdcecdc, kDado = 0x78b0a0;
constexpr double kMathsClass = 58;  ///< x of the classroom whose board writes sums

// top is the surface walked on, and the slab hangs below it. A thickness equal to top reaches down
// to 0, which makes a solid plinth.
Shape level(Vec2 corner, Vec2 opposite, double top, double thickness = 0.8) {
  return box_between(at_level(corner, top - thickness), at_level(opposite, top));
}

/// Brick outside, paint inside, with a row of windows on each floor.
void add_outer_wall(Scenery& scenery, Vec2 from, Vec2 to, double bottom = 0) {
  // The pose turns the wall so that its local +z faces indoors, which holds only if the outline is
  // walked in the order build_school uses. From (-17, 5) to (0, 5) the yaw is 0 and +z points into
  // the main block; swapped ends would put the brick inside.
  const double length = distance(from, to);
  const Pose pose{flat_at((from + to) / 2), euler(0, yaw_along(to - from) - 90, 0)};
  const Shape wall = box_between({-length / 2, bottom, -0.5}, {length / 2, kRoof + 2, 0.5});
  scenery.solid_box(pose.position + kUp * wall.bounds().center().y, wall.bounds().size(), yaw_along(to - from) - 90);
  scenery.add(
      wall.where([](Vec3, Vec3 normal) { return normal.z < 0.5; }).uv_tiled(7, 7).colored(kSandstone).posed(pose),
      brickwork());
  scenery.add(wall.where([](Vec3, Vec3 normal) { return normal.z > 0.5; }).posed(pose), floodlit(kInnerWall));
  // One window for each full 14 units, spread evenly: a wall of 75 gets 5, placed 15 apart. A wall
  // shorter than 14 gets none, and the test for 0 below also keeps length / count from dividing by
  // zero.
  const int count = static_cast<int>(length / 14);
  for (const double floor : {kGround, kUpper}) {
    if (floor >= bottom)
      scenery.add(slab(length - 1, 2.2, 0.2).at(0, floor, 0.6).posed(pose), Color(kDado), Sight::kNear);
    if (floor < bottom || count == 0) continue;
    const auto row = [&](const Shape& shape) {
      return shape.spread(count, {length / count, 0, 0}).at(0, floor + 5.4, 0).posed(pose);
    };
    scenery.add(row(box(9, 6, 1.2)), Color(kMarble))
        .add(row(box(3.8, 5, 1.4).spread(2, {4.2, 0, 0})), night_lamp(0x78a8cc));
  }
}

/// Steps to the eye, a slope to the feet.
void add_stairs(Scenery& scenery, Vec3 from, Vec3 to, double width) {
  // The step height is fitted to the flight: a rise of 6 gives 15.8, rounded to 16 steps of 0.375.
  // The rise must round to at least one step, as the next line divides by it.
  const int steps = round_to_int((to.y - from.y) / 0.38);
  const Vec3 step = (to - from) / steps;
  scenery.solid_floor(ribbon({from, to}, width).geometry(), kAsphalt);
  const Shape tread = box(width, 0.8, length(flat(step))).faces_colored_by([](Vec3, Vec3 normal) {
    return kFloorTiles.shaded(normal.y > 0.5 ? 1 : 0.75);
  });
  // Half a step forward and 0.4 down puts the top of the first tread level with the smooth slope
  // at the tread's middle, so feet and eye agree.
  scenery.add(tread.turned(0, yaw_of(step), 0).at(from + step / 2 - kUp * 0.4).repeat(steps, step), floodlit(kWhite));
  for (const double side : {-1, 1}) {
    const Vec3 aside = cross(kUp, normalized(flat(step))) * (side * width / 2);
    scenery.add(rod(from + aside + kUp * 2, to + aside + kUp * 2, 0.15, 5) +
                    post(0.1, 2, 4).at(from + aside).repeat(5, (to - from) / 4),
                Color(kDarkSteel), Sight::kNear);
    // The rail keeps walkers on the flight and the flight's side keeps them from under it, a step at a time.
    for (int i = 0; i < steps; ++i) {
      // Each box stands on the level of the flight's foot and ends 2.2 above the slope at its own
      // step, so the boxes grow taller as the flight climbs.
      const Vec3 middle = from + aside + step * (i + 0.5);
      const double height = middle.y - from.y + 2.2;
      scenery.solid_box(at_level(on_map(middle), from.y + height / 2), {0.3, height, length(flat(step))}, yaw_of(step));
    }
  }
}

/// Desks in rows before a blackboard on the back wall. Without a lesson the blackboard is a live one, which the town
/// puts there.
void add_classroom(Scenery& scenery, double x, double floor, std::string_view lesson = {}) {
  const Shape desk =
      box(5, 0.2, 1.6).at(0, 1.5, 0) + box(5, 0.2, 1).at(0, 0.9, -1.7) + slab(0.2, 1.4, 3).at(2.3, 0, -0.7).mirror_x();
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 4; ++row)
      scenery.block(desk.at(x + (column - 1) * 9, floor, kBack - 28 + (row - 1.5) * 7), wood(0xc09058), Sight::kNear);
  }
  scenery.block(slab(6, 1.7, 2.6).at(x + 9, floor, kBack - 8), wood(), Sight::kNear);
  scenery.solid_box({x, floor + 4.6, kBack - 1}, {16, 5, 1});
  if (!lesson.empty())
    scenery.add(sign_board(lesson, 16, 5, {.background = 0x244838}), {x, floor + 4.6, kBack - 1.4}, 0, Sight::kNear);
  // The partition stands 19 to one side of the room's middle. With rooms at x = 20 and 58, 38
  // apart, the second room's partition also closes the first.
  scenery.block(slab(0.8, 10, 50).at(x - 19, floor, kBack - 25).gradient(kDado, kInnerWall), floodlit(kWhite));
}

}  // namespace

// y is the classroom floor, not the height of the board. x must stay that of the room built
// without a lesson, or the live board hangs in the wrong place.
Vec3 school_sums_board() { return {kMathsClass, kGround, kBack - 1.6}; }

void build_school(Scenery& scenery) {
  const Finish tiles = floodlit(coat_material(Coat::kPaving));
  const auto lay = [&](const Shape& shape) {
    scenery.floor(shape.uv_tiled(kCoatTile, kCoatTile).colored(kFloorTiles), tiles);
  };
  const auto storey = [&](double top, double thickness) {
    return level({kWest, kFront}, {kEast, kBack}, top, thickness) +
           level({kWingWest, kWingFront}, {kEast, kFront}, top, thickness);
  };
  lay(storey(kGround, kGround) + level({kWest, -20}, {kWingWest, kFront}, kGround, kGround));
  // The three parts leave out x from 28 to 80 in front of z = 24. The stairs rise through that
  // opening.
  lay(level({kWest, 24}, {kEast, kBack}, kUpper) + level({kWest, kFront}, {kStairwell, 24}, kUpper) +
      level({kWingWest, kWingFront}, {kStairwell, kFront}, kUpper));
  scenery.floor(storey(kRoof, 0.8), floodlit(kMarble));
  // The ceilings lie 0.1 under the slabs they belong to, so the lit faces are not in one plane
  // with the slabs' undersides.
  const Shape ceiling = level({kWest, 24}, {kEast, kBack}, kUpper - 0.1) +
                        level({kWest, kFront}, {kStairwell, 24}, kUpper - 0.1) + storey(kRoof - 0.1, 0.8);
  scenery.add(ceiling.where([](Vec3, Vec3 normal) { return normal.y < -0.5; }), lamp(kWhite, 0.7), Sight::kNear);
  scenery.cast_shadow(Area::between({kWest, kFront}, {kEast, kBack}), kRoof);
  scenery.cast_shadow(Area::between({kWingWest, kWingFront}, {kEast, kFront}), kRoof);

  constexpr double kDoorLeft = -42, kDoorRight = -17;
  // The outline starts at the right of the door, runs round the building and ends at the left of
  // it, so the loop leaves the door open. The last side is added apart with its bottom 9 above the
  // floor, which makes a lintel and skips the ground floor's windows.
  const Outline walls{{kDoorRight, kFront}, {kWingWest, kFront}, {kWingWest, kWingFront}, {kEast, kWingFront},
                      {kEast, kBack},       {kWest, kBack},      {kWest, kFront},         {kDoorLeft, kFront}};
  for (std::size_t i = 1; i < walls.size(); ++i) add_outer_wall(scenery, walls[i - 1], walls[i]);
  add_outer_wall(scenery, walls.back(), walls.front(), kGround + 9);
  add_name(scenery, {-30, kGround + 12, kFront - 0.6}, {36, 5.4}, "دبستان دانش", {.icon = "school"});

  // A ramp gentle enough for a car leads up to the porch.
  const Vec2 approach = normalized(kPorch - Vec2{-85, -134});
  scenery.floor(ribbon(graded({kPorch - approach * 75, kPorch - approach * 4}, 0, kGround + 0.01), 20),
                Color(kPavingBeige));
  const Vec2 first = normalized(kHalfway - kStairFoot), second = normalized(kStairHead - kHalfway);
  add_stairs(scenery, at_level(kStairFoot + first * 28, kGround), at_level(kHalfway - first * 9, kLanding), 11);
  lay(cylinder(11, 0.8, 12).at(at_level(kHalfway, kLanding - 0.4)) + post(1.5, kLanding - 1).at(flat_at(kHalfway)));
  add_stairs(scenery, at_level(kHalfway + second * 9, kLanding), at_level(kStairHead - second * 15, kUpper), 11);
  // A bridge from the top of the stairs over the edge of the upper floor. Its top is 0.01 lower
  // than that floor, so the two do not share a plane where they overlap.
  lay(box(11, 0.8, 15).turned(0, yaw_along(second), 0).at(at_level(kStairHead - second * 7.5, kUpper - 0.41)));

  add_classroom(scenery, 20, kGround, "بابا آب داد");
  add_classroom(scenery, kMathsClass, kGround);
  add_classroom(scenery, 20, kUpper, "الف ب پ ت");
  add_classroom(scenery, 58, kUpper, "علوم تجربی");
  for (const double floor : {kGround, kUpper}) {
    for (int i = 0; i < 12; ++i)
      scenery.block(slab(2, 4.4, 2.4).at(kWest + 1.8, floor, 40 + i * 2.5), hsv(i * 0.08, 0.55, 0.9), Sight::kNear);
    for (const double x : {-38, 10, 50}) scenery.put(bench(), {x, floor, 70});
    for (const double x : {-45, 3, 57}) scenery.put(plant(Plant::kCypress), {x, floor, 70}, 0, 0.25);
  }
  scenery.add(sign_board("توانا بود هر که دانا بود", 30, 5), {-28, kUpper + 5, kBack - 1.4}, 0, Sight::kNear);
  scenery.solid_box({-28, kUpper + 5, kBack - 1}, {30, 5, 1});

  add_wall(scenery, {{-66, -150}, {125, -150}, {125, 165}, {-125, 165}, {-125, -150}, {-116, -150}}, 6, 1.2,
           kSandstone);
  add_gateway(scenery, {-89, -150}, 44, "مدرسه", {.icon = "school"});
  add_paint(scenery,
            ribbon(at_height({{-20, -138}, {100, -138}, {100, -84}, {-20, -84}, {-20, -138}}, 0), 0.5) +
                plane(0.5, 54).at(40, 0, -111),
            kWhite);
  scenery.put(flag_pole(), {-10, 0, -78});
  add_row(scenery, plant(Plant::kPlane), {-110, -60}, {-110, 150}, 6);
}

}  // namespace content
