/*
 * Leads the player along the route guide or to a fixed point, on foot or in a vehicle, and sets
 * routes on the phone. Both journeys run the same loop: find the goal, let Progress check that the
 * player still gets nearer, then hand the leg to Pilot. follow_guide reads the guide's target anew
 * in each round, while travel_to keeps one point and halts there.
 */
#include "playtest/journeys/follow.h"

#include "engine/scene/find.h"
#include "game/city/guide/route_guide.h"
#include "game/foundation/saved/run_time.h"
#include "game/phone_media/phone.h"
#include "playtest/conditions/body.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

constexpr double kPatience = 60;  // seconds without coming nearer

/// Fails when the player stops getting anywhere.
class Progress {
 public:
  void check(Vec3 goal) {
    const Object* body = controlled_body();
    // Without a body the distance stays as it was, so the time without one counts against the
    // patience.
    const double left = body ? distance(body->position(), goal) : nearest_;
    // The clock restarts when the goal has moved by more than 10 or the player has beaten the best
    // distance by more than 1. After a best of 50, 48.5 counts and 49.5 doesn't, so jitter can't
    // keep a stuck player going.
    if (distance(goal, goal_) > 10 || left < nearest_ - 1) {
      goal_ = goal;
      nearest_ = left;
      since_ = real_now();
    }
    if (real_now() < since_ + kPatience) return;
    throw Failure(
        fmt::format("came no nearer than {:.0f} to ({:.0f}, {:.0f}, {:.0f})", nearest_, goal.x, goal.y, goal.z));
  }

 private:
  Vec3 goal_;
  double nearest_ = 0, since_ = real_now();
};

/// A route of the phone is known as a whole; a mission shows one point at a time.
std::optional<Vec3> point_after(const Map_Maniger& guide, Vec3 target) {
  const auto route = guide.routes.find(guide.Id_Target_Mobile);
  if (SaveRuntTime::Is_Level_Run || route == guide.routes.end()) return std::nullopt;
  const auto here = std::ranges::find(route->second, target);
  // Neither the last point of a route nor a target that isn't on it has a successor: the distance
  // to the end is 1 or 0 there.
  return route->second.end() - here >= 2 ? std::optional(here[1]) : std::nullopt;
}

}  // namespace

void open_phone(Driver& player) {
  if (!find<Mobile_Maniger>()) player.tap("@Phone");
}

void navigate_to(Driver& player, int destination) {
  open_phone(player);
  if (player.reachable("@Navigation")) player.tap("@Navigation");
  // A route that is still running is cancelled before the new destination is chosen.
  if (player.reachable("@CancelRoute")) player.tap("@CancelRoute");
  player.tap(fmt::format("@Destination {}", destination));
  player.tap_when_shown("بله میروم");
}

void follow_guide(Driver& player, double top_speed, const std::function<bool()>& enough) {
  // Inactive ones are included, so the guide is found even before it shows a way.
  const Ref guide = find<Map_Maniger>(Inactive::kInclude);
  const auto guiding = [&] { return guide && guide->is_guiding() && guide->Target_Loc; };
  player.until(10, "the guide to show a way", guiding);
  Pilot pilot(player, top_speed);
  Progress progress;
  // Starts at the present target, so the first round doesn't take it for a jump.
  Pilot::Leg leg{.to = guide->Target_Loc->position()};
  // A mission names its next point a frame after the last was reached.
  const auto goes_on = [&] { return guiding() || (SaveRuntTime::Is_Level_Run && player.wait_for(0.05, guiding)); };
  while (goes_on() && !(enough && enough())) {
    const Vec3 target = guide->Target_Loc->position();
    // A target that moves by itself is chased; one that jumps begins a new leg.
    if (target != leg.to) leg.from = distance(target, leg.to) > 10 ? std::optional(leg.to) : std::nullopt;
    leg.to = target;
    leg.then = point_after(*guide, target);
    // Measured to the next corner where there is one, since a road may lead away from the target
    // for a while.
    progress.check(pilot.next_corner().value_or(target));
    pilot.head_along(leg);
  }
}

void travel_to(Driver& player, Vec3 point, double top_speed) {
  Pilot pilot(player, top_speed);
  Progress progress;
  // A walker can stop within 2 of the point, anything else within 10. Height is ignored.
  const double near_enough = controlled_mode() == PlayerTypeSelected::human ? 2 : 10;
  while (controlled_body() && length(flat(controlled_body()->position() - point)) > near_enough) {
    progress.check(pilot.next_corner().value_or(point));
    pilot.head_along({.to = point});
  }
  pilot.halt();
}

void add_follow_journeys(Vocabulary& words) {
  const auto speed_in = [](Words& line) { return line.empty() ? Pilot::kUsualSpeed : line.number(); };
  words.lines.insert({
      {"navigate", [](Driver& player, Words& line) { navigate_to(player, line.whole()); }},
      {"follow",
       [=](Driver& player, Words& line) {
         // The speed must be taken off the line before early_end reads the rest of it.
         const double speed = speed_in(line);
         follow_guide(player, speed, early_end(line));
       }},
      {"go_to",
       [=](Driver& player, Words& line) {
         const Vec3 point{line.number(), Ref(controlled_body())->position().y, line.number()};
         travel_to(player, point, speed_in(line));
       }},
      {"halt", [](Driver& player, Words&) { Pilot(player).halt(); }},
  });
}

}  // namespace playtest
