/*
 * Defines the walled driving courses and builds the scenery around them. Centre lines are kept in
 * world coordinates, made once on first use and handed out by reference. When a place is built,
 * add_course converts a line to the scenery's space, extends it, adds walls and chequers, and
 * returns the longer line for road, lights and gateways. The index of a point in that result is
 * therefore one higher than in the course.
 */
#include "content/world/places/proving_ground.h"

#include "content/world/places/builders.h"
#include "content/world/places/parts.h"

namespace content {
namespace {

// The run-up is how far the walls start behind the first point of a course. The wall height is for
// drawing; the solid boxes are higher, at 4.
constexpr double kRunUp = 14, kWallHeight = 2.2;

// With equal heights the grading changes nothing; what matters is that it cuts the line into steps
// of at most 10, which the wall pieces are built from.
Path on_the_ground(const Outline& line) { return graded(line, kGroundLevel, kGroundLevel); }

Course straight_lane(Vec2 start, double yaw, double length, double width = 28) {
  return {width, on_the_ground({start, start + heading(yaw) * length})};
}

const std::map<int, Course>& test_lanes() {
  static const std::map<int, Course> lanes{
      {3, straight_lane({-589.4, -1431.6}, 181.6, 1100)},
      {5, straight_lane({-466.5, -1399.8}, 179.9, 700)},
      {10, straight_lane({-362.18, -1553.51}, 181.52, 600)},
      {21, straight_lane({-534.1, -1440.91}, 176.94, 560)},
      {24,
       {28, on_the_ground(rounded({{-629.58, -1451.8}, {-623, -1488}, {-668, -1760}, {-690, -2550}}, 25, 4, false))}},
      {26, straight_lane({-310.47, -1544.54}, 198.23, 50)},
  };
  return lanes;
}

void add_chequers(Scenery& scenery, Vec3 point, Vec3 way, double width) {
  const auto squares = [](Vec3 center, Vec3) {
    // Cells are 2 by 2, and black where the two indices add up to an odd number. Rounding down
    // keeps the alternation across zero, where truncation would give both neighbours index 0. A
    // negative odd sum leaves −1, which still counts as black.
    return static_cast<int>(std::floor(center.x / 2) + std::floor(center.z / 2)) % 2 ? kBlack : kWhite;
  };
  add_paint(
      scenery,
      plane(width, 4.0, static_cast<int>(width / 2), 2).faces_colored_by(squares).turned(0, yaw_of(way), 0).at(point),
      kWhite, 2);
}

/// Gives the centre line in the scenery's space, from wall's end to wall's end.
Path add_course(Scenery& scenery, const Course& course, std::string_view wall_name, double run_off) {
  Path line;
  for (const Vec3& point : course.line) line.push_back(scenery.local(point));
  // Taken before the line is extended, and from neighbouring points, so a course needs at least
  // two.
  const Vec3 first_way = normalized(line[1] - line[0]), last_way = normalized(line.back() - line.end()[-2]);
  add_chequers(scenery, line[0] + first_way * 7, first_way, course.width);
  if (run_off > 0) add_chequers(scenery, line.back(), last_way, course.width);
  // Shifts the course by one: its start is now at index 1 and its finish at index
  // `course.line.size()`.
  line.insert(line.begin(), line[0] - first_way * kRunUp);
  // Adds a point per 10 of run-off, so 40 gives four. With 0 the walls stop at the finish, and the
  // finish chequers are left out as well.
  for (double on = 0; on < run_off; on += 10) line.push_back(line.back() + last_way * 10);

  // Keeps the sides and the top; the ends, where pieces meet, and the underside on the ground are
  // dropped.
  const Shape barrier =
      extrude({{-0.8, 0}, {-0.35, kWallHeight}, {0.35, kWallHeight}, {0.8, 0}}, 1).where([](Vec3, Vec3 normal) {
        return std::abs(normal.z) < 0.5 && normal.y > -0.5;
      });
  for (const double side : {-1, 1}) {
    const auto edge = [&](std::size_t i) {
      // The direction runs from the previous point to the next, which splits the angle at a bend;
      // at either end the point itself stands in for the missing one. The extra 0.8 is half the
      // wall's base, so its inner foot lies on the course's edge.
      return line[i] + cross(kUp, normalized(line[std::min(i + 1, line.size() - 1)] - line[i - (i > 0)])) *
                           (side * (course.width / 2 + 0.8));
    };
    // Each piece spans two steps and the last may be shorter. Neighbours share an edge point, and
    // the extra 0.1 of length overlaps the joints.
    for (std::size_t i = 0; i + 1 < line.size(); i += 2) {
      const Vec3 from = edge(i), to = edge(std::min(i + 2, line.size() - 1));
      scenery.solid_box((from + to) / 2 + kUp * 2, {1.4, 4, distance(from, to) + 0.1}, yaw_of(to - from), wall_name);
      // `i` goes up by twos, so `i % 4` is 0 or 2 in turn and the pieces alternate red and white.
      scenery.add(barrier.scaled(1, 1, distance(from, to) + 0.1).turned(0, yaw_of(to - from), 0).at((from + to) / 2),
                  i % 4 ? kWhite : Color(kSignalRed), Sight::kMiddle);
    }
  }
  return line;
}

}  // namespace

// An unknown mission number throws std::out_of_range.
const Course& test_lane(int mission) { return test_lanes().at(mission); }

const Course& race_course() {
  const Outline corners{{-1278.8, -3669.7}, {-1040, -4023.7}, {-815, -3860}, {-850, -3400},
                        {-1140, -3020},     {-1090, -2620},   {-1000, -2450}};
  static const Course course{48, on_the_ground(rounded(corners, 190, 10, false))};
  return course;
}

void build_test_ground(Scenery& scenery) {
  for (const auto& [mission, lane] : test_lanes())
    add_course(scenery, lane, "Lane wall detector_e1", mission == 26 ? 0 : 40);
  add_gateway(scenery, on_map(scenery.local({-752, kGroundLevel, -1372.6})), 40, "پیست Velmora",
              {.background = kSignalRed, .icon = "flag-checkered"}, 97.5);
  add_row(scenery, floodlight(), {250, -600}, {250, 600}, 6, 90);
  add_row(scenery, floodlight(), {-250, -600}, {-250, 500}, 6, 270);
  add_house(scenery, {.position = {215, 0, 630}, .size = {50, 30}, .storeys = 3, .facade = Facade::kGlass, .yaw = 90});
}

void build_race_track(Scenery& scenery) {
  const Course& course = race_course();
  const Path line = add_course(scenery, course, "Track wall DetectorDoors", 240);
  // The road is 3 wider than the course, which carries it under the walls, and it starts 70 behind
  // the point where they begin.
  add_asphalt(scenery, ribbon(line, course.width + 3) +
                           ribbon({line[0] - normalized(line[1] - line[0]) * 70, line[0]}, course.width + 3));
  add_paint(scenery, ribbon(line, 0.5), kRoadWhite);
  for (std::size_t i = 8; i + 1 < line.size(); i += 14) {
    const Vec3 way = line[i + 1] - line[i];
    scenery.put(floodlight(), line[i] - cross(kUp, normalized(way)) * 36, yaw_of(way) - 90);
  }
  const auto span = [&](std::size_t i, std::string_view text) {
    add_gateway(scenery, on_map(line[i]), course.width + 6, text, {.background = 0x202428, .icon = "flag-checkered"},
                yaw_of(line[i + 1] - line[i]));
  };
  span(4, "شروع");
  // This index is the finish, because of the point put in front. The span also reads the point
  // after it, which the run-off provides.
  span(course.line.size(), "پایان");
}

void build_race_paddock(Scenery& scenery) {
  add_house(scenery, {.position = {-52, 0, 10}, .size = {80, 24}, .storeys = 2, .facade = Facade::kGlass, .yaw = 270});
  // Turned by 90, the row of bays runs along z, beside the long side of the house.
  add_parking_bays(scenery, {-25, 10}, 12, 90);
}

}  // namespace content
