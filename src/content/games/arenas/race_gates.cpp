/*
 * Places eight checkpoint gates and a finish zone along the race track, and the starting grid at
 * its beginning. Positions come from on_track(), which turns a share of the centre line's length
 * into a world pose. The gates alternate between the two sides of the track, and their triggers
 * carry the component that notices a passing car.
 */
#include "content/games/arenas/arena_parts.h"
#include "content/games/arenas/arenas.h"
#include "content/world/places/proving_ground.h"
#include "engine/physics/collider.h"
#include "game/foundation/layers_and_tags.h"
#include "game/group_games/rounds/car_round.h"

namespace content {
namespace {

constexpr int kCheckpoints = 8;
constexpr double kGateWidth = 26;
constexpr Tint kGateGreen = 0x19b858;

/// On the track's centre line at that share of its length, facing along it.
Pose on_track(double share) {
  // Measures the whole line, then walks it again, using up the distance segment by segment. With
  // segments of 30 and 50 and a share of 0.5, 40 becomes 10 into the second one. The line needs at
  // least two points.
  const Path& line = race_course().line;
  double whole = 0;
  for (std::size_t i = 1; i < line.size(); ++i) whole += distance(line[i - 1], line[i]);
  double left = whole * share;
  std::size_t i = 1;
  // Stops at the last segment even if rounding leaves some distance over, so a share of 1 gives
  // the end of the line and not an index past it.
  for (; i + 1 < line.size() && left > distance(line[i - 1], line[i]); ++i) left -= distance(line[i - 1], line[i]);
  return {move_towards(line[i - 1], line[i], left), look_rotation(line[i] - line[i - 1])};
}

void build_gates(Object& race) {
  Object& checkpoints = race.add_child("Checkpoints");
  for (int number = 1; number <= kCheckpoints; ++number) {
    Object& checkpoint = checkpoints.add_child(fmt::format("Checkpoint {}", number)).set_layer(kPassedLayer);
    // Dividing by one more than the count puts the gates at 1/9 to 8/9, clear of the start and the
    // finish. The .0 avoids integer division, which would put them all at 0.
    checkpoint.set_pose(on_track(number / (kCheckpoints + 1.0)));
    // Left and right in turn, so that the line through them has to be driven.
    checkpoint.translate(kRight * ((number % 2 ? -1 : 1) * ((race_course().width - kGateWidth) / 2 - 2)));
    gate(kGateWidth, fmt::format("دروازه {}", number), kGateGreen, "flag")
        .add(quad(kGateWidth, 12.5).standing(),
             make_material(
                 {.color = kGateGreen.with_alpha(0.3), .blend = Blend::kAlpha, .unlit = true, .double_sided = true}))
        .add(sheet(arrow(12, 3, 9, 5)).facing(kUp).at(0, 0, -10).repeat(3, -kForward * 16), marking(kGateGreen, 6))
        .attach(checkpoint);
    // The box is raised by half its height so that it stands on the track and fills the gate's
    // width.
    checkpoint.add<BoxCollider>(Vec3(kGateWidth, 30, 8), kUp * 15).set_trigger();
    checkpoint.add<Detect_End_of_Raceing>();
  }
  const Pose finish = on_track(1);
  // The finish pose is in world space while add_zone() takes arena space, so both position and
  // direction are converted. Centred 6 ahead and 12 deep, the zone starts at the line.
  add_zone(race, Outcome::kWins, race.to_local(finish.position + finish.rotation * Vec3(0, 15, 6)),
           {race_course().width + 4, 30, 12}, yaw_of(race.direction_to_local(finish.rotation * kForward)));
}

}  // namespace

Arena add_race_gates() {
  Arena arena{add_arena_space("Race", on_track(0), build_gates)};
  // Six places in pairs from the middle outwards, 2 behind the line.
  for (const double x : {-4, 4, -12, 12, -20, 20}) arena.start.push_back(start_point(*arena.space, {x, 0, -2}));
  return arena;
}

}  // namespace content
