/*
 * Plays the road: each frame adds to the play time, launches obstacles from a fixed pool and moves
 * them towards the cars. Once a second the play time selects a stage, which sets the spawn
 * interval and the speed. Is_Stop_game gates both the frame work and the steering, so a crash
 * freezes the road while the obstacle blinks, and only then does the round end as lost. The record
 * is taken from the play time whenever the round ends, including the end() that comes before each
 * preparation.
 */
#include "game/group_games/rounds/two_cars.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text/unicode.h"
#include "game/foundation/tools.h"
#include "game/foundation/vibration.h"
#include "game/group_games/result_panel.h"

namespace game {
namespace {

using Road = Tir_Maniger_Race2car;

struct Stage {
  int from;                        ///< seconds of play
  std::optional<double> interval;  ///< seconds; none is a breather, which keeps the speed
  double speed = 0;                ///< units/s
};

// Sorted by start time, with the first at 0; the stage lookup depends on both.
constexpr Stage kStages[] = {{0, 1.0, 38},  {20, 0.8, 41}, {30}, {35, 0.6, 50}, {45},  {50, 0.5, 60},
                             {60, 0.5, 65}, {70, 0.4, 70}, {85}, {90, 0.4, 80}, {130}, {135, 0.3, 100}};
/// Where a player begins who has played more than `kEasyGames` times.
constexpr Stage kHeadStart{49, 0.5, 60};
constexpr int kEasyGames = 10;

constexpr double kMoveTimes[] = {0.15, 0.3};  ///< seconds
constexpr double kSwerve = 20;                ///< degrees

// Summed frame times can fall just short of a whole second: ten times 0.1 adds up to slightly
// under 1, which would be cut to 0.
int whole_seconds(double time) { return static_cast<int>(time + 1e-6); }

}  // namespace

void Tir_Move_race2car::on_enable() {
  auto& looks = object().require<MeshRenderer>();
  // A crash tints its obstacle red and may be stopped while it is hidden, so a reused one gets its
  // looks back here.
  looks.set_enabled(true);
  looks.tint = {rng().real(0.5, 1), rng().real(0.5, 1), rng().real(0.5, 1)};
}

void Road::on_destroy() {
  // The road is a root object, so it would outlive this component.
  if (Space_temp_game) Space_temp_game->destroy();
}

void Road::on_prepare() {
  for (const auto& obstacle : Pool_Tirs) obstacle->object().set_active(false);
  // The side each car last chose is kept from round to round, so it is placed on that lane rather
  // than a fixed one.
  for (const int car : {0, 1}) cars[car]->set_local_position({lane_of(car), 0, 0}).set_local_euler({});
  Main_Timer_Show_Ui = 0;
  Text_Shomareshgar_race2car->text = "+";
}

void Road::Reset_game() {
  const Stage& first = Tools_projects::adad_use("enable_hard_level_R2c", true) > kEasyGames ? kHeadStart : kStages[0];
  Main_Timer_Show_Ui = first.from;
  Time_Spawn = first.interval;
  Speed_Move_Tir = first.speed;
  timer = 0;
  Is_Stop_game = false;
  call_every("Timer_Refresh_Ui_Timer", 1, 1, &Road::Timer_Refresh_Ui_Timer);
  call_every("Start_Rnd_Color", 0, 3, &Road::Start_Rnd_Color);
}

void Road::Stop_Game() {
  Is_Stop_game = true;
  cancel_calls();
}

void Road::on_end() {
  Stop_Game();
  Computing_Recored();
}

void Road::Computing_Recored() {
  RunTime_Recored = whole_seconds(Main_Timer_Show_Ui);
  Top_Recored = prefs::get_int(kRecordKey);
  // Only a longer time is stored, so running this twice for one round changes nothing.
  if (RunTime_Recored > Top_Recored) prefs::set_int(kRecordKey, Top_Recored = RunTime_Recored);
}

std::string Road::remark(bool /*won*/) const {
  return alone ? fmt::format("رکورد فعلی: {} و بیشترین رکورد: {}", persian_digits(RunTime_Recored),
                             persian_digits(Top_Recored))
               : fmt::format("رکورد فعلی : {} و بالاترین رکورد: {}", persian_digits(RunTime_Recored),
                             persian_digits(Top_Recored));
}

void Road::Timer_Refresh_Ui_Timer() {
  const int played = whole_seconds(Main_Timer_Show_Ui);
  Text_Shomareshgar_race2car->text = persian_digits(played);
  // upper_bound finds the first stage that starts later, and the one before it is current. At 32
  // seconds that is the breather from 30: spawning stops and the speed stays 41.
  const Stage& stage = std::ranges::upper_bound(kStages, played, {}, &Stage::from)[-1];
  Time_Spawn = stage.interval;
  if (stage.interval) Speed_Move_Tir = stage.speed;
}

void Road::Start_Rnd_Color() {
  const Color from = Material_Rndcolor_Land->color, to{rng().real(0, 0.2), rng().real(0, 0.1), rng().real(0, 0.2)};
  start(over(1.5, [=, this](double share) { Material_Rndcolor_Land->color = lerp(from, to, share); }));
}

void Road::on_frame() {
  if (Is_Stop_game) return;
  Main_Timer_Show_Ui += frame_time();
  // In a breather the empty interval short-circuits the test, so timer stands still too.
  if (Time_Spawn && (timer += frame_time()) >= *Time_Spawn) {
    timer = 0;
    Timer_Start_Tir();
  }
  // Dividing by the length of one repeat makes the markings pass at obstacle speed: 38 units/s is
  // 2.375 repeats a second.
  Light_12->texture_offset.y = repeat(Light_12->texture_offset.y - Speed_Move_Tir * frame_time() / kMarkingLength, 1);
  for (const auto& obstacle : Pool_Tirs) {
    // Checked again for each obstacle, because advance may have started a crash within this loop.
    if (obstacle->object().active_self() && !Is_Stop_game) advance(*obstacle);
  }
}

// When the whole pool is in use, this launch is skipped. An obstacle keeps the speed it was
// launched with, even if the stage changes on its way.
void Road::Timer_Start_Tir() {
  const auto free = std::ranges::find_if(Pool_Tirs, [](const auto& each) { return !each->object().active_self(); });
  if (free == Pool_Tirs.end()) return;
  (*free)->Speed = Speed_Move_Tir;
  (*free)->object().set_local_position({rng().pick(kLanes), 0, kFarEnd}).set_active(true);
}

// Its whole way in this frame counts, so that a long frame lets none jump over a car.
void Road::advance(Tir_Move_race2car& obstacle) {
  // At 100 units/s a frame of 0.2 seconds goes from z = 10 to -10. Neither end lies within 5.6 of
  // the cars, but the stretch between them does, so it counts.
  const Vec3 from = obstacle.object().local_position(), to = from - kForward * (obstacle.Speed * frame_time());
  const auto in_its_lane = [&](const Ref<Object>& car) {
    // This uses the car's present x, so one halfway between lanes, at -6, is 3 from both -9 and -3
    // and can be hit from either.
    return std::abs(car->local_position().x - to.x) < kTouching.x;
  };
  if (to.z < kTouching.y && from.z > -kTouching.y && std::ranges::any_of(cars, in_its_lane)) {
    // Puts the obstacle back to where it first touched, or leaves it at its old z if it was
    // already closer when the car swerved in.
    obstacle.object().set_local_position({to.x, 0, std::min(from.z, kTouching.y)});
    start(crash(obstacle.object()));
    return;
  }
  // Once past the near end it turns inactive, which returns it to the pool.
  obstacle.object().set_local_position(to).set_active(to.z > kNearEnd);
}

Routine Road::crash(Ref<Object> obstacle) {
  Stop_Game();
  Vibration::Vibrate(100);
  play_sound(crash_sound);
  obstacle->require<MeshRenderer>().tint = kPureRed;
  for (int blink = 0; blink < 6; ++blink) {
    // Odd steps show it, so the sixth and last leaves it visible.
    obstacle->require<MeshRenderer>().set_enabled(blink % 2 == 1);
    co_await seconds(0.1);
  }
  end_with(lost);
}

void Road::Move_Cars_UiClick(bool Is_Move_Car1) {
  if (Is_Stop_game) return;
  const int car = Is_Move_Car1 ? 0 : 1;
  // Flipped before the move starts, since lane_of takes the target from it: car 1 on its right
  // side heads for kLanes[3], which is 9.
  on_right_[car] = !on_right_[car];
  // An unfinished move would go on setting the same car's position.
  stop(moves_[car]);
  moves_[car] = start(Move_Lerp_To_Target_Car(car));
  play_sound(rng().pick(_audioClip_Move_Car));
}

Routine Road::Move_Lerp_To_Target_Car(int car) {
  return over(kMoveTimes[car], [this, car](double share) {
    const double yaw = share >= 0.5 ? 0 : on_right_[car] ? kSwerve : -kSwerve;
    // It blends from the current position, not the starting one, so a turn back in mid-move does
    // not jump. At share 1 the car stands exactly on its lane.
    cars[car]->set_local_position(lerp(cars[car]->local_position(), Vec3(lane_of(car), 0, 0), share));
    cars[car]->set_local_euler({0, yaw, 0});
  });
}

}  // namespace game
