/*
 * Builds a flyover, two car parks, a basement hall and a road tunnel from simple shapes added to
 * the Scenery passed in. Each builder fixes its main dimensions as local constants and derives the
 * other positions from them, in the place's own coordinates, with what lies below the origin at
 * negative y. The small helpers are shared and their sizes depend on one another: a deck is 1
 * thick below its stated height, so the columns under decks are made 1 shorter than the storey.
 */
#include "content/world/places/builders.h"
#include "content/world/places/parts.h"

namespace content {
namespace {

// Drops the first point of second, which is taken to repeat the last point of first and would
// leave a road segment of no length. second needs at least one point.
Path joined(Path first, const Path& second) {
  first.insert(first.end(), second.begin() + 1, second.end());
  return first;
}

/// A flat ceiling light with its pool on the floor below.
void add_ceiling_light(Scenery& scenery, Vec3 floor, double height) {
  scenery.add(box(1.2, 0.3, 7).at(floor + kUp * (height - 0.2)), lamp(0xf4f8ff), Sight::kNear);
  scenery.add(light_pool(22, 0xe0e8ff, 0.3), floor, 0, Sight::kNear);
}

void add_column(Scenery& scenery, Vec3 foot, double height) {
  scenery.block(slab(2.4, height, 2.4).at(foot), Color(kConcrete), Sight::kMiddle);
  scenery.add(slab(2.5, 2.6, 2.5).at(foot), Color(kSignalYellow), Sight::kNear);
}

Shape deck(Vec2 corner, Vec2 opposite, double y) { return box_between(at_level(corner, y - 1), at_level(opposite, y)); }

/// A slope along z between two decks.
void add_ramp(Scenery& scenery, double x, double width, Vec2 from, Vec2 to) {
  // from and to are not map points here: x holds the z along the slope and y the height there. The
  // underside is the same ribbon turned over, so the slope can be seen from beneath.
  const Path path = graded({{x, from.x}, {x, to.x}}, from.y, to.y, 0.35);
  add_asphalt(scenery, ribbon(path, width));
  scenery.add(ribbon(path, width).inside_out().at(0, -0.3, 0), Color(kConcrete));
}

}  // namespace

void build_flyover(Scenery& scenery) {
  constexpr double kTop = 90.67 - kGroundLevel, kPlatform = 46, kWidth = 28;
  const auto at = [&](double x, double z) { return on_map(scenery.local({x, 0, z})); };
  const Vec2 start = at(-2083.4, -3406.35), apex = at(-2412.1, -3599.4), bend = at(-1286.6, -3904.6),
             end = at(-1164.6, -4063);
  const Vec2 up = normalized(apex - start), away = normalized(bend - apex), crest = apex + away * 560;
  // The climb stops 42 short of the apex, 4 inside the platform's radius of 46, so deck and disc
  // overlap without a gap.
  add_viaduct(scenery, graded({start + up * 125, apex - up * (kPlatform - 4)}, 0, kTop, 0.35), kWidth);
  add_viaduct(scenery,
              joined(graded({apex + away * (kPlatform - 4), crest}, kTop, kTop),
                     graded(rounded({crest, bend, end}, 30, 5, false), kTop, 0)),
              kWidth);

  const Vec3 top = at_level(apex, kTop);
  add_asphalt(scenery, disc(kPlatform, 24).facing(kUp).at(top));
  scenery.add(lathe({{0, -4}, {kPlatform - 8, -4}, {kPlatform + 1, -0.2}}, 24).at(top), Color(kConcrete));
  // The parapet covers 275 degrees of the rim and leaves 85 open for the two roads. A road 28 wide
  // takes about 35 degrees at radius 46, so a larger kWidth needs a larger opening.
  scenery.shell(sweep(moved(rectangle(1, 2.6), {0, 1}), at_height(arc(apex, kPlatform, 50, 325, 20), kTop)),
                Color(kMarble));
  // A ring of twelve posts, less those whose foot would come on or near a road below. The asphalt
  // is looked up by map position, hence the way back from local to world.
  for (double yaw = 0; yaw < 360; yaw += 30) {
    const Vec3 foot = flat_at(apex + heading(yaw) * (kPlatform - 4));
    if (is_off_the_asphalt(on_map(scenery.root().to_world(foot)), 3))
      scenery.block(post(2.2, kTop - 1, 8).at(foot), Color(kConcrete));
  }
}

void build_multi_storey_car_park(Scenery& scenery) {
  constexpr int kDecks = 7;
  constexpr double kTop = 134.7 - kGroundLevel, kRise = kTop / kDecks, kSide = 60, kEdge = 84, kEnd = 110,
                   kRampEnd = 55;
  add_viaduct(scenery, graded({{0, -860}, {0, -kEnd}}, 0, kTop, 0.2), 28);
  Random random(7);
  // Level 0 is the ground and level 7 the roof: eight surfaces for seven storeys. The ground gets
  // no ramp, slab or parapet, and the roof no columns or light.
  for (int level = 0; level <= kDecks; ++level) {
    const double y = level * kRise;
    for (double z = -kEnd + 4; z < kEnd && level < kDecks; z += 53) {
      for (const double x : {-kSide + 2, kSide - 2}) add_column(scenery, {x, y, z}, kRise - 1);
    }
    if (level < kDecks) add_ceiling_light(scenery, {0, y, 0}, kRise - 1);
    for (const double side : {-1, 1}) {
      add_paint(scenery, plane(11, 0.35).spread(17, {0, 0, 6.5}).at(side * 48, y, 0), kRoadWhite);
      // Lines are 6.5 apart and a car stands half a pitch off them: a draw of 3 gives 19.5 - 3.25
      // = 16.25, between the lines at 13 and 19.5.
      if (random.chance(0.7)) add_parked_car(scenery, {side * 48, y, 6.5 * random.whole(1, 8) - 3.25}, 90, random);
    }
    if (level == 0) continue;
    // The ramps climb in the side aisles, by turns to the back and to the front.
    const double aisle = level % 2 ? 1 : -1;
    // Level 1 has its ramp at x = 72, climbing from z = -55 to 55; level 2 at x = -72, from 55
    // back to -55. So the top of one ramp and the foot of the next lie at the same end of a deck.
    add_ramp(scenery, aisle * (kSide + kEdge) / 2, kEdge - kSide, {-aisle * kRampEnd, y - kRise},
             {aisle * kRampEnd, y});
    // The middle part and the two end strips leave the side aisles open between z = -55 and 55. A
    // full rectangle would shut the ramps in.
    scenery.floor(
        deck({-kSide, -kRampEnd}, {kSide, kRampEnd}, y) + deck({-kEdge, kRampEnd}, {kEdge, kEnd}, y).mirror_z(),
        0x9c9c9c);
    const Color band = level % 2 ? kMarble : Tint(0x3878c0);
    const auto parapet = [&](Vec2 corner, Vec2 opposite) {
      scenery.block(box_between(at_level(corner, y - 1.5), at_level(opposite, y + 2.6)), floodlit(band));
    };
    parapet({-kEdge, kEnd}, {kEdge, kEnd + 1});
    for (const double side : {-1, 1}) {
      parapet({side * kEdge, -kEnd - 1}, {side * (kEdge + 1), kEnd + 1});
      // On the top deck the two halves start 15 from the middle, a gap of 30 for the approach road
      // of 28. Lower down they meet at 0.
      parapet({side * (level == kDecks ? 15 : 0), -kEnd - 1}, {side * kEdge, -kEnd});
    }
  }
  add_name(scenery, {-48, kTop + 8, -kEnd}, {58, 10}, "پارکینگ عمومی", {.icon = "parking"});
  add_name(scenery, {0, kTop + 6.6, kEnd}, {24, 7}, "طبقه ۷");
}

void build_underground_car_park(Scenery& scenery) {
  constexpr double kDepth = 12, kSlot = 13, kRampEnd = 5;
  constexpr Vec2 kHalf{90, 100};
  add_ramp(scenery, 0, 2 * kSlot, {-kHalf.y, 0}, {kRampEnd, -kDepth});
  add_asphalt(scenery, plane(2 * kHalf.x, 2 * kHalf.y).at(0, -kDepth - 0.01, 0));
  // The ground above is two side slabs and a middle strip from z = -15 on. The part left out, 26
  // wide, is the opening the ramp goes down through.
  scenery.floor(deck({kSlot, -kHalf.y}, kHalf, 0).mirror_x() + deck({-kSlot, kRampEnd - 20}, {kSlot, kHalf.y}, 0),
                Color(kPavingBeige));
  scenery.shell(box_between(at_level(-kHalf, -kDepth - 1), at_level(kHalf, -0.05))
                    .where([](Vec3, Vec3 normal) { return std::abs(normal.y) < 0.5; })
                    .inside_out()
                    .gradient(0x2c5c9c, kMarble),
                {});
  Random random(3);
  for (const double side : {-1, 1}) {
    scenery.block(box_between({side * kSlot, -kDepth, -kHalf.y}, {side * (kSlot + 1), 2.4, kRampEnd - 20}),
                  Color(kConcrete));
    add_paint(scenery, plane(11, 0.35).spread(27, {0, 0, 6.5}).at(side * 83, -kDepth, 0), kRoadWhite);
    for (double z = -78; z < 90; z += 39) {
      add_column(scenery, {side * 52, -kDepth, z}, kDepth - 1);
      add_ceiling_light(scenery, {side * 36, -kDepth, z}, kDepth - 1);
      if (random.chance(0.6)) add_parked_car(scenery, {side * 83, -kDepth, z + 3.25}, 90, random);
    }
    add_row(scenery, plant(Plant::kCypress), {side * 70, -80}, {side * 70, 80}, 5);
  }
  scenery.block(slab(2 * kSlot + 2, 2.4, 1).at(0, 0, kRampEnd - 19.5), Color(kConcrete));
  add_gateway(scenery, {0, -92}, 38, "پارکینگ زیرزمینی", {.icon = "parking"});
}

void build_basement(Scenery& scenery) {
  // The place's origin is the bottom of a hollow in the ground; the block above stands on columns.
  constexpr double kCeiling = 15;
  const Area hall = Area::between({-52, -30}, {4, 40});
  const Vec3 middle = at_level(hall.center(), kCeiling);
  add_house(scenery, {.position = middle + kUp,
                      .size = hall.high() - hall.low() + Vec2{20, 0},
                      .storeys = 5,
                      .facade = Facade::kYellowBrick});
  scenery.block(slab(78, 1, 72).at(middle), Color(kConcrete));
  scenery.block(box_between({-62, 0, -30}, {-60, kCeiling, 40}), Color(kConcrete))
      .block(box_between({-62, 0, 38}, {4, kCeiling, 40}), Color(kConcrete));
  for (const double x : {-58, -32}) add_column(scenery, {x, 0, -28}, kCeiling);
  add_ceiling_light(scenery, {}, kCeiling);
  add_paint(scenery, rim(rectangle(10, 14), 0.5, 0.02).turned(90, 0, 0), kSignalYellow);
  add_name(scenery, {-20, kCeiling - 1, -31}, {34, 4.6}, "پارکینگ شهرک", {.icon = "parking"});
}

void build_tunnel(Scenery& scenery) {
  constexpr double kHalfWidth = 22, kHalfLength = 430, kMouth = 250, kDepth = 22, kHeight = 17;
  // The bottom is reached at z = -230, 20 inside the mouth at -250, so the slope runs on a little
  // under the roof. Neighbouring parts share their end point and its height, as joined expects.
  const Path road = joined(joined(graded({{0, -kHalfLength}, {0, -kMouth + 20}}, 0, -kDepth),
                                  graded({{0, -kMouth + 20}, {0, kMouth - 20}}, -kDepth, -kDepth)),
                           graded({{0, kMouth - 20}, {0, kHalfLength}}, -kDepth, 0));
  add_asphalt(scenery, ribbon(road, 2 * kHalfWidth));
  add_paint(scenery, ribbon(road, 0.5), kRoadYellow);
  scenery.floor(box_between({-kHalfWidth, kHeight - kDepth, -kMouth}, {kHalfWidth, 0, kMouth})
                    .faces_colored_by([](Vec3, Vec3 normal) { return normal.y > 0.5 ? rgb(0x84a050) : rgb(0x686460); }),
                {}, kGrass);
  for (const double side : {-1, 1}) {
    scenery.block(
        box_between({side * (kHalfWidth - 1), -kDepth - 1, -kHalfLength}, {side * (kHalfWidth + 0.5), 2.4, kHalfLength})
            .gradient(0xf0c880, kConcrete),
        floodlit(kWhite));
    scenery.add(box(0.3, 1, 2 * kMouth).at(side * (kHalfWidth - 1.1), 4 - kDepth, 0), Color(kTurquoise));
    scenery.add(box(1.6, 0.4, 8).at(side * 12, kHeight - kDepth - 0.2, 0).spread(20, {0, 0, 25}), lamp(0xffc060));
    scenery.block(slab(2 * kHalfWidth, 2.4, 1).at(0, 0, side * (kMouth - 0.5)), Color(kConcrete));
    add_gateway(scenery, {0, side * (kHalfLength - 12)}, 48, "تونل زیرزمینی", {.icon = "highway"});
  }
  for (double z = -kMouth + 30; z < kMouth; z += 55) scenery.add(light_pool(24, 0xffb050), {0, -kDepth, z});
}

}  // namespace content
