/*
 * Lays out the driving tests: gates to pass, a causeway over a pool, swinging fireballs, banners
 * and finish lines. A static table describes each lane, and everything is placed by distance along
 * the course's centre line plus an offset to its right. One blended curve through the gates gives
 * the painted way, the causeway's bends and the path handed out to others, so these agree. Finish
 * lines exist from the start, while the scenery is built only when someone is near.
 */
#include "content/city/missions/test_lanes.h"

#include "content/city/missions/props.h"
#include "content/kit/effects.h"
#include "content/world/places/parts.h"
#include "content/world/places/proving_ground.h"
#include "content/world/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "game/city/missions/cut_scene.h"
#include "game/city/missions/mission_targets.h"
#include "game/city/missions/scene_switches.h"
#include "game/foundation/layers_and_tags.h"

namespace content {
namespace {

constexpr std::string_view kObstacle = "Obstacle detector_e1";

/// What stands across a lane, on both sides of a gap.
enum class Bar { kNothing, kCones, kBarriers, kBarrels, kTyres };

// Without a bar, as in the lane of mission 5, a gate stands for nothing solid and only bends the
// way.
struct Gate {
  double along, offset;  ///< from the start, and to the right of the lane's middle
  Bar bar = Bar::kNothing;
  double gap = 11;
};

// The mission picks the course and the finish is the id given to the win or lose detectors. They
// can differ: mission 3 has finish 1.
struct Lane {
  int mission, finish;
  std::string_view name;
  std::vector<Gate> gates;
};

// Gates must be listed by rising distance, because point_of stops at the first one ahead. The
// table is static, so the references that the build callbacks keep stay valid.
const std::vector<Lane>& lanes() {
  using enum Bar;
  static const std::vector<Lane> all{
      {3,
       1,
       "آزمون رانندگی",
       {{70, 0, kCones, 13},
        {160, -6, kCones, 13},
        {250, 6, kCones, 13},
        {340, -7, kBarriers, 12},
        {430, 7, kBarriers, 12},
        {520, 0, kTyres},
        {560, 0, kTyres},
        {600, 0, kTyres},
        {690, -7, kBarrels},
        {770, 7, kBarrels},
        {850, -7, kBarrels},
        {940, 5, kBarriers, 10},
        {1030, 0, kCones, 9}}},
      {5, 2, "چالش تعادل", {{50, 0}, {190, 0}, {290, 4}, {400, -4}, {500, 0}, {660, 0}}},
      {10,
       10,
       "عبور از موانع",
       {{70, 0, kBarriers},
        {160, 5, kBarrels},
        {250, -4, kTyres},
        {345, 5, kBarriers},
        {440, -4, kBarrels},
        {530, 0, kCones, 10}}},
      {21,
       21,
       "مسابقه سرعت",
       {{80, 0, kTyres, 10},
        {170, 1.5, kBarriers, 10},
        {270, 3, kTyres, 10},
        {380, 0, kBarriers, 9},
        {490, -2, kTyres, 9}}},
      {24,
       24,
       "توپ‌های آتشین",
       {{110, 0, kBarriers},
        {190, 6, kBarrels, 10},
        {270, -5, kTyres, 10},
        {380, 6, kBarriers, 10},
        {450, -6, kBarriers, 10},
        {520, 6, kBarrels, 9},
        {590, -6, kTyres, 9},
        {670, 0, kCones, 8},
        {720, 0, kCones, 8}}},
  };
  return all;
}

double length_of(const Path& line) {
  double whole = 0;
  for (std::size_t i = 1; i < line.size(); ++i) whole += distance(line[i - 1], line[i]);
  return whole;
}

/// On a course's centre line, facing the finish.
Pose pose_along(const Path& line, double along) {
  std::size_t i = 1;
  // Uses up whole segments until the rest fits, but never leaves the last one, so a distance past
  // the end runs straight on. With segments of 100 and 50, 120 is 20 into the second and 170 is 20
  // beyond the finish. The line needs at least two points.
  for (; i + 1 < line.size() && along > distance(line[i - 1], line[i]); ++i) along -= distance(line[i - 1], line[i]);
  const Vec3 way = normalized(line[i] - line[i - 1]);
  return {line[i - 1] + way * along, look_rotation(way)};
}

Vec3 point_of(const Lane& lane, double along) {
  Gate before{0, 0}, after{along + 1, lane.gates.back().offset};
  for (const Gate& gate : lane.gates) {
    if (gate.along > along) {
      after = gate;
      break;
    }
    before = gate;
  }
  const Pose middle = pose_along(test_lane(lane.mission).line, along);
  // In mission 3 the gates at 70 and 160 have offsets 0 and -6, so at 115, half way, the way lies
  // 3 to the left of the middle.
  return middle.position +
         middle.rotation * kRight * lerp(before.offset, after.offset, smooth_step(before.along, after.along, along));
}

Path way_between(const Lane& lane, double from, double to) {
  Path way;
  for (double along = from; along <= to; along += 5) way.push_back(point_of(lane, along));
  return way;
}

/// One piece of a bar, two units wide.
const Model& piece_of(Bar bar) {
  if (bar == Bar::kCones) return traffic_cone();
  // The name carries the kind's number, so each kind gets a shared model of its own.
  return shared_model(fmt::format("lane bar {}", static_cast<int>(bar)), [bar] {
    if (bar == Bar::kBarrels) {
      return Model(cylinder(0.85, 2.4, 8).standing().bottomless(), 0x1c64c8)
          .add(post(0.88, 0.35, 8).at(0, 0.6, 0).repeat(2, kUp), kWhite);
    }
    if (bar == Bar::kTyres) {
      const Shape tyre = lathe({{0.7, 0}, {0.95, 0.15}, {0.95, 0.45}, {0.7, 0.6}, {0.4, 0.5}}, 7);
      return Model(tyre.repeat(2, kUp * 1.2), 0x26262a)
          .add(tyre.at(0, 0.6, 0).repeat(2, kUp * 1.2), Color(kSignalYellow));
    }
    const Shape board = box(1, 0.7, 0.2).at(0, 1.1, 0).repeat(2, kUp * 1.1);
    return Model(board.at(-0.5, 0, 0), Color(kSignalRed))
        .add(board.at(0.5, 0, 0), kWhite)
        .add(slab(0.2, 2.4, 0.9).at(0, 0, 0.6), Color(kDarkSteel));
  });
}

void add_gate(Object& root, const Lane& lane, const Gate& gate) {
  const Course& course = test_lane(lane.mission);
  Object& bar = root.add_child("Gate").set_pose(pose_along(course.line, gate.along));
  Model model;
  for (const double side : {-1, 1}) {
    // From the edge of the gap out to the edge of the course. With offset -6 and gap 13 the left
    // bar starts at -12.5 and the right one at 0.5, so the right bar is 12 wider.
    const double inner = gate.offset + side * gate.gap / 2, width = course.width / 2 - side * inner;
    for (double x = 1; x < width; x += 2) model.add(piece_of(gate.bar), {inner + side * x, 0, 0});
    // One box stands for the whole row. It is shifted outwards by 0.3, so it begins that much
    // behind the drawn edge of the gap.
    bar.add_child(kObstacle, {inner + side * (width / 2 + 0.3), 1.2, 0}).add<BoxCollider>(Vec3{width, 2.4, 1.2});
  }
  model.attach(bar);
}

/// A causeway that narrows and winds over a pool; to fall in loses.
void add_causeway(Object& root, const Lane& lane) {
  constexpr double kFrom = 70, kTo = 640, kRamp = 45, kHeight = 3.2;
  const Path& middle = test_lane(lane.mission).line;
  const auto edge = [&](double along, double side) {
    // Takes the nearer end of the causeway, so the deck climbs over the first 45 units and comes
    // down over the last 45.
    const double rise = smooth_step(0, kRamp, std::min(along - kFrom, kTo - along));
    const double width = lerp(9, 5.6, smooth_step(kFrom, 420, along));
    const Vec3 across = pose_along(middle, along).rotation * kRight;
    // In the root's space. The 0.02 sinks the two ends just under the ground, so that no lip is
    // left to drive against.
    return root.to_local(point_of(lane, along) + across * (side * width / 2) + kUp * (kHeight * rise - 0.02));
  };
  // 570 units in 114 steps make 5 a step, the same spacing as the rails below, so rails and deck
  // bend at the same distances.
  const Shape deck = surface(1, 114, [&](double u, double v) { return edge(lerp(kTo, kFrom, v), 2 * u - 1); });
  const Geometry solid = deck.geometry();
  std::vector<Vec3> points;
  for (const Geometry::Point& point : solid.points) points.push_back(point.position);
  // Ground to drive on, with the posts of its edge below it.
  root.add_child("Causeway").set_tag(kLandTag).add<MeshCollider>(points, solid.indices);

  Model model(deck.two_sided().faces_colored_by(
                  [](Vec3 center, Vec3) { return rgb(static_cast<int>(-center.z / 5) % 2 ? 0xc89a5c : 0xb4864c); }),
              kWhite);
  Path posts;
  for (const double side : {-1, 1}) {
    Path rail;
    for (double along = kFrom; along <= kTo; along += 5) rail.push_back(edge(along, side));
    model.add(tube(rail, 0.14, 3), Color(kSignalYellow));
    // Rail points are 5 apart, so posts start 30 units in, stop short of the far end and come
    // every 15.
    for (std::size_t i = 6; i + 6 < rail.size(); i += 3) {
      model.add(rod(rail[i], flat(rail[i]), 0.25, 4), wood(0x80582e));
      posts.push_back(rail[i]);
    }
  }
  Object& planks = model.attach_child(root, "Planks");
  for (const Vec3& top : posts) {
    if (top.y > 0.3) planks.add<BoxCollider>(Vec3{0.5, top.y, 0.5}, Vec3{top.x, top.y / 2, top.z});
  }

  // Without both ramps 480 units are left, centred at 355, so the water lies only where the deck
  // has its full height. Its trigger ends at 1.6, below the deck at about 3.2, so a car on the
  // deck does not touch it.
  const double pool_length = kTo - kFrom - 2 * kRamp;
  Object& pool = Model(plane(27, pool_length), marking(0x2c9cd8, 2)).attach_child(root, "Pool");
  pool.set_pose(pose_along(middle, (kFrom + kTo) / 2));
  pool.add<BoxCollider>(Vec3{28, 1.6, pool_length}, kUp * 0.8).set_trigger();
  pool.add<Detect_R_GameoverOrWin>(false, lane.finish);
}

/// It swings across the lane on a chain from a gantry.
void add_fireball(Object& root, const Pose& pose, double phase) {
  // The ball's centre hangs at 30 - 27.2 = 2.8, so at its lowest it clears the ground by 0.6. At
  // 25 degrees it has swung about 11.5 to the side, which keeps it between the posts at 17.
  constexpr double kHeight = 30, kChain = 27.2, kRadius = 2.2;
  Object& gantry =
      Model(slab(1, kHeight, 1).at(17, 0, 0).mirror_x() + box(35, 1.2, 1.2).at(0, kHeight, 0), Color(kDarkSteel))
          .attach_child(root, "Gantry");
  gantry.set_pose(pose);
  for (const double side : {-1, 1}) gantry.add<BoxCollider>(Vec3{1, kHeight, 1}, Vec3{side * 17, kHeight / 2, 0});
  Object& pivot = Model(rod({}, -kUp * kChain, 0.12, 4), metal()).attach_child(gantry, "Chain", kUp * kHeight);
  Object& ball = Model(boulder(Vec3(2 * kRadius), 3).gradient(0xffd040, 0xe83808), lamp(kWhite))
                     .attach_child(pivot, "Fireball detector_e1", -kUp * kChain);
  ball.add<SphereCollider>(kRadius);
  // Kinematic, so it is moved by the turning pivot alone and a collision does not push it off its
  // path.
  ball.add<Rigidbody>(500).set_kinematic(true);
  ParticleStyle flames = kFlames;
  flames.size = 4;
  flames.rate = 24;
  add_particles(ball, "Flames", flames, kUp);
  gantry.add<Choreography>().arrange = [&pivot, phase](double time) {
    pivot.set_local_euler({0, 0, 25 * std::sin(time * 1.1 + phase)});
  };
}

void add_banner(Object& root, const Pose& pose, std::string_view text, Tint color) {
  constexpr double kPostHeight = 14;
  Object& banner =
      Model(post(0.4, kPostHeight).at(15.8, 0, 0).mirror_x(), Color(kDarkSteel))
          .add(sign_board(text, 31, 3.6, {.background = color, .icon = "flag-checkered", .depth = 0.3}), {0, 12.2, 0})
          .attach_child(root, "Banner")
          .set_pose(pose);
  for (const double side : {-1, 1})
    banner.add<BoxCollider>(Vec3{0.8, kPostHeight, 0.8}, Vec3{side * 15.8, kPostHeight / 2, 0});
}

void build_lane(Object& root, const Lane& lane) {
  const Path& middle = test_lane(lane.mission).line;
  const double whole = length_of(middle);
  add_banner(root, pose_along(middle, 40), lane.name, 0x14509c);
  add_banner(root, pose_along(middle, whole), "پایان", 0x202428);
  // The causeway replaces the gates and the painted way, so nothing below is built for this lane.
  if (lane.mission == 5) return add_causeway(root, lane);

  Shape dashes;
  // Dashes of 5 with gaps of 5. The margin of 6 ends the last one before the finish.
  for (double along = 14; along < whole - 6; along += 10) dashes += ribbon(way_between(lane, along, along + 5), 0.5);
  // The way is in world space and the root is placed without a turn, so taking off its position is
  // enough to make it local.
  Model(dashes.at(-root.position()), marking(0x38c8f0, 2)).attach_child(root, "Way");
  for (const Gate& gate : lane.gates) add_gate(root, lane, gate);
  if (lane.mission != 24) return;
  // At 820, 895, 970 and 1045, beyond the last gate, each 1.9 radians further on in its swing than
  // the one before.
  for (int i = 0; i < 4; ++i) add_fireball(root, pose_along(middle, 820 + 75 * i), 1.9 * i);
}

void add_finish(const Course& course, int id) {
  Object& finish = create_object("Finish", pose_along(course.line, length_of(course.line)));
  finish.add<BoxCollider>(Vec3{course.width, 20, 2}, kUp * 10).set_trigger();
  finish.add<Detect_R_GameoverOrWin>(true, id);
}

/// By the gate; it has other advice each time that somebody walks up to it.
void build_advice_board(Object& board) {
  Model(box(20, 6, 0.4).at(0, 7, 0), 0x14402c)
      .add(post(0.3, 5).at(8, 0, 0).mirror_x(), Color(kDarkSteel))
      .attach(board);
  // Apart from the trigger before it.
  Object& posts = board.add_child("Posts").set_layer(kPropLayer);
  for (const double side : {-1, 1}) posts.add<BoxCollider>(Vec3{0.6, 5, 0.6}, Vec3{side * 8, 2.5, 0});
  // Reaches from 27 in front of the board to 3 behind it.
  board.add<BoxCollider>(Vec3{30, 6, 30}, Vec3{0, 3, -12}).set_trigger();
  auto& advice = board.add<text_show_rnd_single>();
  advice.Text = {"سرعت فقط داخل پیست", "قبل از پیچ ترمز کن، نه وسط پیچ", "خط آبی بهترین مسیر است",
                 "روی برف آرام گاز بده"};
  // Shows the first advice until another is picked, so Text has to be filled before this.
  advice.sign =
      board.add_child("Advice", {0, 7, -0.3}).add<TextMesh>(advice.Text[0], TextMeshStyle{.size = 2, .box = {18, 5}});
}

}  // namespace

void add_test_lanes() {
  // The callback below captures this reference and may run much later, which holds because the
  // lanes are static.
  for (const Lane& lane : lanes()) {
    const Course& course = test_lane(lane.mission);
    add_finish(course, lane.finish);
    add_while_near("Test lane", {(course.line.front() + course.line.back()) / 2}, 1000,
                   [&lane](Object& root) { build_lane(root, lane); });
  }
  // The race course gets a finish line only; it has no entry among the lanes.
  add_finish(race_course(), 7);
  add_while_near("Advice board", {at_level({-700, -1352}), euler(0, 50, 0)}, 500, build_advice_board);
}

// The mission must be one of the lanes, as the search result is dereferenced at once. The path has
// a point every 5 units from the start and goes on for up to 40 past the finish, where the last
// segment is simply extended.
Path way_through_lane(int mission) {
  return way_between(*std::ranges::find(lanes(), mission, &Lane::mission), 0, length_of(test_lane(mission).line) + 40);
}

}  // namespace content
