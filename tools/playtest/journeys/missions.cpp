/*
 * Puts into the vocabulary what some missions need besides the guide: seeding and checking
 * progress, driving a course, pushing rocks, shooting balloons and taking the win box.
 * drive_course builds a line and gives it to a Pilot, then asks FireballWatch and the pilot again
 * on each pass of its loop. push_rocks drives with a Pilot too, while shoot_balloons works the
 * turret's buttons itself. They read the game's own objects to learn when the start has come and
 * when a result is there, so they stop for a lost mission as well as for a won one.
 */
#include <ranges>

#include "content/city/missions/test_lanes.h"
#include "content/world/places/proving_ground.h"
#include "engine/core/text.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/city/missions/mission_runner.h"
#include "game/city/missions/mission_targets.h"
#include "game/city/ride/level_list.h"
#include "game/foundation/tools.h"
#include "game/group_games/rounds/car_round.h"
#include "game/vehicle_features/weapons/turret.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/follow.h"
#include "playtest/vocabulary.h"

// What some missions ask for beyond following the guide.
namespace playtest {
namespace {

// Looked up on each call, so it follows a change of the controlled body.
Object& car() { return *Ref(controlled_body()); }

// The countdown freezes the car's body, so the end of the freeze is the start signal.
bool is_held() { return car().require<Rigidbody>().freeze() == kFreezeAll; }

bool has_result() { return Ref(find<Level_Maniger>())->status() != Statuse_Level_Game::None; }

/// Whether a fireball will hang in the car's way when the car gets to it at that speed, in units/s.
class FireballWatch {
 public:
  // Treats the swing across the gantry as a harmonic motion and works out where the ball will be
  // on arrival. With 22 units to go at 11 units/s, arrival is in 2 s and the phase is 2.2 radians:
  // a ball that now rests 5 units aside will be at 5 * cos(2.2), about -2.9, which is within 4.5
  // and so a threat.
  bool threatens(double speed) {
    bool threat = false;
    for (const Object* ball : find_all_named("Fireball detector_e1")) {
      const Object& gantry = *ball->parent()->parent();
      const double across = gantry.to_local(ball->position()).x;
      // The drift is the change since the last call divided by one frame, so this has to be called
      // once a frame. It comes before the range check below, so that a ball still far off has a
      // recent position when it comes into range.
      const double drift = (across - std::exchange(seen_at_[ball], across)) / frame_time();
      const double ahead = -gantry.to_local(car().position()).z;
      // Looks from 12 to 44 units ahead. Nearer than that the car goes on, since braking might
      // leave it standing under the ball.
      if (ahead < kNoReturn || ahead > kNoReturn + 32) continue;
      // Tries arrivals from 0.4 s early to 0.9 s late, as the speed will not hold exactly.
      for (double slack = -0.4; slack <= 0.9; slack += 0.1) {
        const double phase = kSwingRate * (ahead / speed + slack);
        threat |= std::abs(across * std::cos(phase) + drift / kSwingRate * std::sin(phase)) < 4.5;
      }
    }
    return threat;
  }

 private:
  static constexpr double kSwingRate = 1.1;  // radians a second
  static constexpr double kNoReturn = 12;    // units before it
  std::map<const Object*, double> seen_at_;
};

/// The group race's gates that this car has still to pass, in their order, and on to the finish.
content::Path through_the_gates() {
  constexpr double kApproach = 24;  // units before and after a gate, to go through it straight
  std::vector<const Object*> gates;
  for (const auto* gate : find_all<Detect_End_of_Raceing>()) gates.push_back(&gate->object());
  // Compares the last word of the name as a number, so 10 comes after 2. A name without a number
  // counts as 0 and comes first.
  const auto number = [](const Object* gate) { return parse_real(split(gate->name(), " ").back()).value_or(0); };
  std::ranges::sort(gates, {}, number);
  content::Path line{car().position()};
  for (const Object* gate : gates) {
    line.push_back(gate->position() - gate->forward() * kApproach);
    line.push_back(gate->position() + gate->forward() * kApproach);
  }
  line.push_back(content::race_course().line.back());
  return line;
}

/// After the countdown, along the mission's lane or round the race track, or through the group race's gates, until it
/// is won or lost.
void drive_course(Driver& player, double top_speed, const std::function<bool()>& enough) {
  constexpr double kPatience = 200;  // seconds; the others may be slow to start
  // Empty outside a group race, and that decides both the line and what counts as the end.
  const Ref<CarRound> group_race = find<CarRound>();
  content::Path line;
  if (group_race) {
    player.until(kPatience, "the start", [&] { return group_race->is_on() && !is_held(); });
    line = through_the_gates();
  } else {
    const int mission = WhatherSetUI::LE_A.number;
    // These missions have a lane of their own; the others go round the race track.
    const bool in_lane = mission == 3 || mission == 5 || mission == 10 || mission == 21 || mission == 24;
    line = in_lane ? content::way_through_lane(mission) : content::race_course().line;
    player.until(10, "the start", [] { return !is_held(); });
  }
  // Lengthens the line by 200 units in its last direction. The loop below ends 150 units before
  // the new end, which is 50 past the true one, so the car crosses the finish without slowing for
  // it. The line needs two points for this.
  line.push_back(line.back() + normalized(line.back() - line.end()[-2]) * 200);
  const auto ended = [&] { return group_race ? !group_race->is_on() : has_result(); };
  Pilot pilot(player, top_speed);
  pilot.take_line(line);
  FireballWatch fireballs;
  for (const double end = now() + 120; !ended() && !enough() && distance(car().position(), line.back()) > 150;) {
    if (now() > end) throw Failure("the course did not end");
    // From km/h to units/s, and not below half the top speed. A car that waits for a fireball
    // would otherwise divide by zero in the watch; with a top speed of 72 it reckons with at least
    // 10 units/s.
    const double speed = std::max(speed_of(car()), top_speed / 2) / 3.6;
    // A top speed of 0 makes the pilot brake and wait without taking the car for stuck.
    pilot.drive_on(fireballs.threatens(speed) ? 0 : top_speed);
  }
}

/// From the cliff's side, one after the other.
void push_rocks(Driver& player) {
  const Ref pad = find<Detect_level_rock>();
  const Vec3 to_pad = pad->object().right();
  // The number goes up when the pad has counted the rock, so a rock that was missed is tried
  // again. The tries are counted over all six rocks together.
  for (int number = 1, tries = 0; number <= 6;) {
    const Object& rock = *Ref(find_named(fmt::format("R{}", number)));
    if (pad->has_counted(rock)) {
      ++number;
      continue;
    }
    if (++tries > 20) throw Failure(fmt::format("rock {} stays on the road", number));
    const Vec3 from = rock.position();
    // Travels to the run-up place before the first try; later tries start from where the way back
    // ended.
    if (tries == 1) travel_to(player, from - to_pad * 36 - pad->object().forward() * 25, 30);
    Pilot pilot(player);
    pilot.take_line({from - to_pad * 60, from + to_pad * 200});
    // Ends too when the car has passed the rock, as it can't push it from there.
    const auto pushing = [&] { return !pad->has_counted(rock) && dot(rock.position() - car().position(), to_pad) > 0; };
    for (const double end = now() + 30; pushing() && now() < end;) pilot.drive_on(16);
    pilot.halt();
    player.release_all();
    // Holding the brake drives the car backwards, and letting go at 20 keeps that slow. It ends 76
    // units before the pad, or at once when the last rock has decided the mission.
    player.until(40, "the way back", [&] {
      if (has_result()) return true;
      speed_of(car()) < 20 ? player.hold("@Brake") : player.release("@Brake");
      return dot(car().position() - pad->object().position(), to_pad) < -76;
    });
    player.release_all();
  }
}

void shoot_balloons(Driver& player, int most) {
  constexpr double kShellSpeed = 250;  // units/s
  player.until(10, "the start", [] { return !is_held(); });
  if (!player.reachable("@Shoot_tank")) player.tap("@OptionsTray");
  const Object& turret = Ref(car().get_in_children<Rotate_Tank>())->object();
  for (const Ballon_targets* balloon : find_all<Ballon_targets>() | std::views::take(most)) {
    // Holds the button for the side that the error is on until less than 0.4 degrees are left. An
    // overshoot changes the sign of the product and ends it too, so the turret does not hunt to
    // and fro.
    const auto turn = [&](std::string_view less, std::string_view more, auto&& error) {
      const double side = sign(error());
      player.hold(side > 0 ? more : less);
      player.until(15, "the aim", [&] { return error() * side < 0.4; });
      player.release_all();
      player.frame();
    };
    // Aims above the balloon by the shell's fall on the way. At 125 units the flight takes 0.5 s,
    // so the aim goes up by kGravity / 8.
    const auto way = [&] {
      const Vec3 straight = balloon->object().position() - turret.position();
      return straight + kUp * (kGravity / 2 * std::pow(length(straight) / kShellSpeed, 2));
    };
    // Aims afresh before each of up to three shots.
    for (int shot = 0; shot < 3 && !balloon->Kiled; ++shot) {
      turn("@Set_Tank_Rotatel", "@Set_Tank_Rotater",
           [&] { return delta_angle(yaw_of(turret.forward()), yaw_of(way())); });
      // The difference of the two directions' heights, read as radians, is near enough to the
      // angle while the barrel is fairly level.
      turn("@Set_Tank_Rotated", "@Set_Tank_Rotateu", [&] { return degrees(normalized(way()).y - turret.forward().y); });
      player.tap("@Shoot_tank");
      player.wait(1);
    }
  }
}

/// Waits for the win box, and takes it back to the garage.
void accept_win(Driver& player) {
  // The box is known by its Persian text, so a change of that text in the game has to be made here
  // too.
  player.until(90, "the win", [&] { return player.holds("text \"تبریک موفق شدی\""); });
  player.wait(0.5);
  player.tap("باشه");
  player.until(30, "the garage", Tools_projects::IS_MENU_SCENE);
  player.wait(0.5);
}

}  // namespace

void add_mission_journeys(Vocabulary& words) {
  words.seeds["reach"] = [](Driver&, Words& line) {
    WhatherSetUI::Set_1_L(protected_progress(MissionId::from_decimal(line.number())), true);
  };
  // Asks for exactly this mission, so progress beyond it does not count as reached.
  words.conditions["reached"] = [](Words& line) {
    return WhatherSetUI::Get_1_L() == MissionId::from_decimal(line.number());
  };
  words.lines.insert({
      {"drive_course",
       [](Driver& player, Words& line) {
         // Read before early_end, because the words of a line are taken in their order.
         const double speed = line.number();
         drive_course(player, speed, early_end(line));
       }},
      {"push_rocks", [](Driver& player, Words&) { push_rocks(player); }},
      {"shoot_balloons", [](Driver& player, Words& line) { shoot_balloons(player, line.whole()); }},
      {"accept_win", [](Driver& player, Words&) { accept_win(player); }},
  });
}

}  // namespace playtest
