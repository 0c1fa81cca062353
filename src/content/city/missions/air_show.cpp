/*
 * Stages an air show as a function of time: three jets fly a fixed programme over a stand of
 * onlookers. The Choreography calls back with the seconds elapsed, and from these alone the pose
 * of the formation, the places of the jets within it and the camera's framing are worked out. The
 * show is returned switched off for the caller to start, while the stand is separate and appears
 * whenever someone is near.
 */
#include "content/city/missions/film_set.h"
#include "content/city/missions/props.h"
#include "content/kit/effects.h"
#include "content/sounds/aircraft.h"
#include "content/vehicles/aircraft/airplanes.h"
#include "content/vehicles/craft_parts.h"
#include "content/world/places/parts.h"
#include "content/world/world.h"
#include "engine/audio/audio_source.h"

namespace content {
namespace {

constexpr Vec3 kStand{-2300.9, kGroundLevel, -1279.1};
constexpr Pose kEntry{{-2480, kGroundLevel + 45, -1830}};
constexpr double kSpeed = 100;  // units/s
// The first ten figures add up to 60 s, so the burst starts with the last one, the climb that
// follows a loop and a quarter. If a duration changes, this has to change with it.
constexpr double kBurstTime = 60;

/// Its turns are in degrees.
struct Figure {
  double duration;
  double pull = 0, turn = 0, roll = 0;
};

constexpr Figure kProgramme[] = {
    {5.5},
    {.duration = 10, .pull = 360},
    {3},
    {.duration = 6, .turn = -180},
    {.duration = 6, .roll = 720},
    {.duration = 6, .turn = -180},
    {.duration = 3, .roll = 360},
    {.duration = 12, .turn = -360},
    {1.5},
    {.duration = 7, .pull = 450},
    {.duration = 30, .roll = 540},
};

/// Of the leader.
Pose formation_at(double time) {
  constexpr double kStep = 0.05;
  Pose path = kEntry;
  double bank = 0;
  for (const Figure& figure : kProgramme) {
    const double flown = std::min(time, figure.duration), share = flown / figure.duration;
    for (double done = 0; done < flown; done += kStep) {
      const double step = std::min(kStep, flown - done);
      // The step is flown along the direction halfway through its turn, with one half applied
      // before the move and the other after. This keeps curves true: a 360 degree pull over 10 s
      // closes into a loop some 1000 long.
      const Quat half_turn =
          euler(-figure.pull * step / figure.duration / 2, figure.turn * step / figure.duration / 2, 0);
      path.position += path.rotation * half_turn * kForward * (kSpeed * step);
      path.rotation = path.rotation * half_turn * half_turn;
    }
    // The lean of 65 degrees into a turn comes on during the figure's first second and goes off
    // during its last.
    const double leaning = smooth_step(0, 1, std::min(flown, figure.duration - flown));
    // Each figure sets the bank afresh. A roll that another figure follows must therefore be a
    // multiple of 360, or the jets would snap upright between the two.
    bank = figure.roll * smooth_step(0, 1, share) - (figure.turn == 0 ? 0 : sign(figure.turn) * 65 * leaning);
    if ((time -= figure.duration) <= 0) break;
  }
  // The bank is applied to the result and not to the path, since a tilted path would make later
  // turns and pulls go off in other directions.
  return {path.position, path.rotation * euler(0, 0, bank)};
}

Object& add_show_jet(Object& formation, Color color) {
  Object& jet = formation.add_child("Jet");
  add_airplane_looks(jet, AirplaneKind::kJet, color);
  for (const char* gear : {"Nose gear", "Main gear"}) jet.descendant(gear).set_active(false);
  // 45 puffs a second that last 5 s make 225 at once, which stays under the limit of 240.
  add_particles(jet, "Smoke",
                {.rate = 45,
                 .max_particles = 240,
                 .lifetime = 5,
                 .speed = 2,
                 .size = 4,
                 .color = color.with_alpha(0.7),
                 .growth = 3},
                -kForward * 12, -kForward);
  return jet;
}

void build_stand(Object& stand) {
  Model model(box(0.2, 0.2, 70).at(-22, 2.2, 0) + post(0.15, 2.2).at(-22, 0, 0).spread(11, {0, 0, 7}),
              Color(kSignalRed));
  model.add(sign_board("نمایش هوایی", 22, 4, {.icon = "airplane", .depth = 0.3}), {-23, 9, 24}, -90)
      .add(post(0.25, 8).at(-23.3, 0, 14).repeat(2, {0, 0, 20}), Color(kDarkSteel));
  for (const double z : {-36, 38}) model.add(flag_pole().model, {20, 0, z});
  model.attach(stand);
  add_onlookers(stand, {kStand + Vec3{-17, 0, 0}, euler(0, 270, 0)}, 10);
}

}  // namespace

Object& add_air_show() {
  add_while_near("Air show stand", {kStand}, 600, build_stand);
  Object& show = create_object("Air show").set_active(false);
  Object& formation = show.add_child("Formation");
  // The order matters: the choreography finds a jet by its side plus one, so these are left,
  // leader and right, and the camera's labels pick the first and the last.
  const std::array jets{&add_show_jet(formation, rgb(0x1fb050)), &add_show_jet(formation, kWhite),
                        &add_show_jet(formation, rgb(0xe8281e))};
  AudioSource& roar = add_craft_sound(formation, sounds::jet_engine().Work_Engin_Sound, true);
  roar.play_on_enable = true;
  roar.min_distance = 220;
  roar.max_distance = 2500;
  roar.doppler = 1;

  auto& view =
      add_film_camera(show, kStand + Vec3{6, 5, 0}, "نمایش هوایی",
                      {{formation, "airplane", "گروه"}, {*jets[0], "airplane", "سبز"}, {*jets[2], "airplane", "قرمز"}});
  show.add<Choreography>().arrange = [&formation, jets, &view](double time) {
    formation.set_pose(formation_at(time));
    // Zero until the burst and then growing with the square of the time: at 65 s it is 25, so the
    // outer jets are 47 from the leader instead of 22.
    const double burst = std::pow(std::max(0.0, time - kBurstTime), 2);
    for (int side = -1; side <= 1; ++side) {
      jets[side + 1]->set_local_position({side * (22 + burst), 0, -14 * std::abs(side)});
    }
    // It opens on the crowd, and widens again for the burst.
    view.framing = lerp(420, 120, smooth_step(4, 9, time)) + 1.6 * burst;
  };
  return show;
}

}  // namespace content
