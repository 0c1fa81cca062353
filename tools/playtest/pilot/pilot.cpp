/*
 * Turns a goal into held controls, one frame a call, for a walker, a car or an aircraft. On the
 * ground head_along may swap the leg for one along the streets, plans a way round obstacles now
 * and then, and steers for a point ahead on that way. drive_on skips the planning and follows a
 * line that was given before. Aircraft aim at a raised goal instead and leave the controls to the
 * fly journeys. Ground controls go through work, which remembers what it holds.
 */
#include "playtest/pilot/pilot.h"

#include "content/world/plan/relief.h"
#include "content/world/plan/roads.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "game/player/craft_extras.h"
#include "game/vehicle/car.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/fly.h"
#include "playtest/pilot/way_finder.h"

namespace playtest {
namespace {

constexpr double kWalkerWidth = 1.4, kVehicleWidth = 3.4;  // units
constexpr double kPlanEvery = 0.4;                         // seconds
// Within kRoadReach of its line a body counts as on it, and then it plans for a point kLineAhead
// further along.
constexpr double kRoadReach = 50, kLineAhead = 150;        // units
constexpr double kFarGoal = 300, kCornerCut = 12;          // units
constexpr double kBraking = 5;                             // units/s²
// The floor and the end speed for a leg. A corner of 26 degrees allows 520 / 26 = 20 units/s, and
// from about 75 degrees on kCrawl holds.
constexpr double kCrawl = 7, kArrivalSpeed = 12;           // units/s
constexpr double kWheelbase = 4.4;                         // units
constexpr double kStuckTime = 2, kBackingTime = 2.2;       // seconds

/// In units/s, for a turn of that many degrees.
double corner_speed(double angle) { return std::max(kCrawl, 520 / std::max(std::abs(angle), 1.0)); }

double turn_at(Vec3 before, Vec3 corner, Vec3 after) {
  return delta_angle(yaw_of(corner - before), yaw_of(after - corner));
}

/// How far along the line from `from` to `to` the point lies.
double progress(Vec3 point, Vec3 from, Vec3 to) { return dot(flat(point - from), normalized(flat(to - from))); }

/// The point of the leg's line that lies that far ahead of the place.
Vec3 on_line(Vec3 place, const Pilot::Leg& leg, double ahead) {
  return move_towards(*leg.from, leg.to, std::max(0.0, progress(place, *leg.from, leg.to)) + ahead);
}

// False for a leg without a start, which has no line; on_line may be called for a place ahead only
// after this check.
bool keeps_to_line(Vec3 place, const Pilot::Leg& leg) {
  return leg.from && length(flat(on_line(place, leg, 0) - place)) < kRoadReach;
}

/// Empty if the streets would lead too far round.
std::vector<Vec3> street_way(Vec3 from, Vec3 to) {
  std::vector<Vec3> way{from};
  double whole = 0;
  for (const Vec2& corner : content::road_graph().way({from.x, from.z}, {to.x, to.z})) {
    way.emplace_back(corner.x, content::ground_height(corner), corner.y);
    whole += distance(way.back(), way.end()[-2]);
  }
  way.push_back(to);
  // A sum of 0 means that the graph gave no way. For places 400 units apart, streets of 1200 units
  // or more are refused.
  return whole > 0 && whole < 3 * distance(from, to) ? way : std::vector<Vec3>();
}

bool is_aircraft(PlayerTypeSelected mode) {
  return mode == PlayerTypeSelected::airplane || mode == PlayerTypeSelected::helecopter;
}

// Negative when the body rolls backwards, which steering and braking depend on.
double forward_speed(const Object& body) { return dot(body.require<Rigidbody>().velocity(), body.forward()); }

}  // namespace

void Pilot::head_along(const Leg& whole_leg) {
  const Object* body = controlled_body();
  if (body && is_aircraft(controlled_mode())) {
    fly(*body, whole_leg.to);
  } else if (body) {
    const Leg leg = by_the_streets(*body, whole_leg);
    const bool on_foot = controlled_mode() == PlayerTypeSelected::human;
    // Plans again when the time is up, or at once when the goal has moved by more than 10 units.
    if (now() >= next_plan_ || distance(leg.to, planned_for_) > 10)
      plan(*body, leg, on_foot ? kWalkerWidth : kVehicleWidth);
    on_foot ? walk(*body) : drive(*body, leg);
  }
  player_.frame();
}

void Pilot::drive_on(double top_speed) {
  top_speed_ = top_speed;
  // A stop on request is not being stuck. Without this the car would start to back away after
  // kStuckTime.
  if (top_speed == 0) moving_at_ = now();
  // The leg has no next point, so the car slows to kArrivalSpeed at the line's end. way_ must have
  // been filled before.
  drive(*Ref(controlled_body()), {.to = way_.back()});
  player_.frame();
}

Pilot::Leg Pilot::by_the_streets(const Object& body, const Leg& leg) {
  const Vec3 place = body.position();
  // A street way belongs to one goal, so it goes when the goal has moved.
  if (!streets_.empty() && distance(streets_.back(), leg.to) > 10) streets_.clear();
  // Looks for streets when a plan is due, the goal is far, the leg has no line nearby, and
  // something blocks the straight way.
  if (streets_.empty() && now() >= next_plan_ && !keeps_to_line(place, leg) && distance(place, leg.to) > kFarGoal &&
      !WayFinder(body, kVehicleWidth).is_straight_way(place - kUp, leg.to)) {
    streets_ = street_way(place, leg.to);
  }
  // Goes on to the next street from kCornerCut before the corner, which rounds it off: on a street
  // of 100 units that is after 88. The body must also be near the corner, and two points stay so
  // that a leg is left.
  while (streets_.size() > 2 &&
         progress(place, streets_[0], streets_[1]) > distance(streets_[0], streets_[1]) - kCornerCut &&
         distance(place, streets_[1]) < kRoadReach) {
    streets_.erase(streets_.begin());
  }
  if (streets_.empty()) return leg;
  // Passes on the corner after next, so that safe_speed can slow for the turn there.
  return {streets_[0], streets_[1], streets_.size() > 2 ? streets_[2] : leg.then};
}

void Pilot::plan(const Object& body, const Leg& leg, double width) {
  const WayFinder finder(body, width);
  // Near its line the body plans for a point on it, which brings it back to the line instead of
  // straight to the goal.
  way_ = finder.way_to(keeps_to_line(body.position(), leg) ? on_line(body.position(), leg, kLineAhead) : leg.to);
  // The way has to end at the goal, because safe_speed handles the last point by the leg and not
  // as a corner.
  if (way_.back() != leg.to) way_.push_back(leg.to);
  planned_for_ = leg.to;
  next_plan_ = now() + kPlanEvery;
}

// Drops the stretches that are behind, then measures the reach along the rest. With 5 units done
// of a stretch of 12 and a reach of 10, it gives the point 3 units into the next one. way_ needs
// two points.
Vec3 Pilot::point_ahead(Vec3 place, double reach) {
  while (way_.size() > 2 && progress(place, way_[0], way_[1]) > length(flat(way_[1] - way_[0])))
    way_.erase(way_.begin());
  double left = std::max(0.0, progress(place, way_[0], way_[1])) + reach;
  for (std::size_t i = 1; i < way_.size(); ++i) {
    const double stretch = distance(way_[i - 1], way_[i]);
    if (left < stretch) return move_towards(way_[i - 1], way_[i], left);
    left -= stretch;
  }
  return way_.back();
}

double Pilot::safe_speed(Vec3 place, const Leg& leg) const {
  constexpr double kEarly = 20;  // units before a corner, where the turn begins
  double most = top_speed_ / kKmhPerUnitSpeed;
  const auto slow_for = [&](Vec3 corner, double speed) {
    // The speed from which kBraking still gets down to the corner's speed in time. For a corner of
    // 20 units/s that is 70 units off, 50 are left to brake in, so it allows the root of 400 +
    // 500, which is 30.
    most = std::min(most, std::sqrt(speed * speed + 2 * kBraking * std::max(0.0, distance(place, corner) - kEarly)));
  };
  for (std::size_t i = 1; i + 1 < way_.size(); ++i)
    slow_for(way_[i], corner_speed(turn_at(way_[i - 1], way_[i], way_[i + 1])));
  slow_for(leg.to, leg.then ? corner_speed(turn_at(place, leg.to, *leg.then)) : kArrivalSpeed);
  return most;
}

/// Along the ring's axis, from the side that the airplane is on. Too near to line up, it first flies out again.
Vec3 Pilot::aim_through(const Object& ring, const Object& airplane) {
  constexpr double kRunIn = 900, kLead = 260, kLeastHeight = 12;  // units
  const Vec3 place = ring.to_local(airplane.position());
  const double out = std::abs(place.z), side = sign(place.z);
  // Raises the aim when the ring's centre is less than 12 units above the ground: at 5 units it
  // goes up by 7.
  const double middle =
      std::max(0.0, content::ground_height(content::on_map(ring.position())) + kLeastHeight - ring.position().y);
  // Flying towards the ring, within about 45 degrees of its axis, from whichever side it is on.
  const bool inbound = dot(airplane.forward(), ring.forward()) * side < -0.7;
  // The room for error shrinks on the way in. At 200 units out it is 84 to the side and 64 in
  // height.
  const bool in_funnel = std::abs(place.x) < 14 + out * 0.35 && std::abs(place.y - middle) < 14 + out * 0.25;
  if (out > kRunIn) going_round_ = false;
  // Nearer than 450 units and not lined up, it gives up the approach, and stays with that until it
  // is 900 out. The gap between the two keeps it from changing its mind on each frame.
  if (out < kRunIn * 0.5 && !(inbound && in_funnel)) going_round_ = true;
  if (going_round_) return ring.to_world({sign(place.x) * 200, middle + 110, side * kRunIn * 1.5});
  if (out > kRunIn * 1.5 || std::abs(place.x) > kRunIn) return ring.to_world({0, middle + 60, side * kRunIn});
  // Aims 260 units further along the axis than the airplane is, so at 200 out the aim lies 60
  // beyond the ring and it flies through. The extra height runs out at 520 units.
  return ring.to_world({0, middle + std::max(0.0, out - 2 * kLead) * 0.08, side * (out - kLead)});
}

/// On the way to a far ring, it flies over any other that stands in its way.
double Pilot::over_rings_ahead(const std::vector<Object*>& rings, const Object& airplane, const Object& goal) {
  constexpr double kOver = 90, kAhead = 700, kAside = 120, kFar = 1350;  // units
  const Vec3 place = airplane.position(), heading = normalized(flat(velocity_of(airplane)));
  // Near the goal it has to come down, so other rings no longer raise it.
  if (length(flat(goal.position() - place)) < kFar) return 0;
  double least = 0;
  for (const Object* ring : rings) {
    const Vec3 way = flat(ring->position() - place);
    const double along = dot(way, heading), aside = length(way - heading * along);
    if (ring != &goal && along > 0 && along < kAhead && aside < kAside)
      least = std::max(least, ring->position().y + kOver);
  }
  return least;
}

/// It keeps above the roofs until it is nearly there.
void Pilot::fly(const Object& body, Vec3 goal) {
  constexpr double kAboveRoofs = 150;  // y
  const bool winged = controlled_mode() == PlayerTypeSelected::airplane;
  const std::vector<Object*> rings = find_all_named("Ring");
  // A goal counts as a ring only if it equals the ring's position exactly; one slightly off is
  // flown to like a plain place.
  const auto ring = std::ranges::find(rings, goal, &Object::position);
  if (ring != rings.end()) {
    goal = aim_through(**ring, body);
    goal.y = std::max(goal.y, over_rings_ahead(rings, body, **ring));
  } else if (length(flat(goal - body.position())) > (winged ? 400 : 25)) {
    goal.y = std::max(goal.y + (winged ? 0 : 25), kAboveRoofs);
  }
  const Vec3 place = body.position();
  // Samples the ground each 100 units, up to 900 ahead, and stops 300 short of the goal so that a
  // hill beside it does not prevent the descent. For a goal 800 units off, it looks at 100 to 400.
  for (double ahead = 100; ahead < std::min(length(flat(goal - place)) - 300, 900.0); ahead += 100) {
    const double hill = content::ground_height(content::on_map(move_towards(place, goal, ahead)));
    if (hill > content::kGroundLevel + 20) goal.y = std::max(goal.y, hill + 50);
  }
  const bool taking_off = winged && place.y < content::kGroundLevel + 25 && goal.y > content::kGroundLevel + 60;
  // Climbs straight ahead first, since a turn this low could bring a wing to the ground.
  if (taking_off) goal = place + normalized(flat(body.forward())) * 300 + kUp * 80;
  if (player_.reachable("@ClosePhone")) player_.tap("@ClosePhone");
  if (!player_.reachable("@Up")) return;
  winged ? fly_airplane_towards(player_, goal) : fly_helicopter_towards(player_, goal);
}

void Pilot::walk(const Object& body) {
  constexpr double kFullPush = 120;  // pixels
  // Taken from the camera's heading, as the stick works relative to the view. Up on the screen is
  // negative, so straight ahead is (0, -120) and a right angle to the right is (120, 0).
  const double bearing =
      yaw_of(point_ahead(body.position(), 3) - body.position()) - yaw_of(main_camera()->object().forward());
  work("@WalkStick", true, Vec2(sin_degrees(bearing), -cos_degrees(bearing)) * kFullPush);
}

void Pilot::drive(const Object& body, const Leg& leg) {
  // Looks further ahead at speed, which calms the steering: 6 units at rest, 17 at 20 units/s.
  const double speed = forward_speed(body), reach = 6 + 0.55 * std::abs(speed);
  const double error =
      delta_angle(yaw_of(body.forward()), yaw_of(point_ahead(body.position(), reach) - body.position()));
  if (std::abs(speed) > 1) moving_at_ = now();
  if (now() > moving_at_ + kStuckTime) {
    back_until_ = now() + kBackingTime;
    // Set to the end of the backing, so a car that can't move back either does not start the time
    // over meanwhile.
    moving_at_ = back_until_;
  }
  const bool backing = now() < back_until_;
  const double wanted = std::min(safe_speed(body.position(), leg), corner_speed(error));
  // Gas begins 1 below the wanted speed and lasts until it is reached, and the brake comes 1.5
  // above. For 20 that means gas under 19, and braking over 21.5, without flicker between them.
  accelerating_ = !backing && speed < wanted - (accelerating_ ? 0 : 1);
  work(KeyRole::kGas, accelerating_);
  work(KeyRole::kBrake, backing || speed > wanted + 1.5);

  // The arc through the point ahead.
  const double wheel_angle = degrees(std::atan(2 * kWheelbase * sin_degrees(clamp(error, -90, 90)) / reach));
  // Builds up a steady correction for a car that pulls to one side. It learns while the car is
  // fast and nearly on course, so that corners don't spoil it, and an error of 10 degrees adds 1.5
  // in a second.
  if (speed > kCrawl && std::abs(error) < 15) pull_ = clamp(pull_ + 0.15 * error * frame_time(), -8, 8);
  // Rolling backwards, the wheels go the other way, which swings the nose towards the way.
  steer(body, speed < -0.5 ? -30 * sign(error) : wheel_angle + pull_);
}

/// The arrows ease in and out, so pressing them in pulses holds any angle.
void Pilot::steer(const Object& body, double wheel_angle) {
  constexpr double kSlack = 0.03;
  const Car* car = body.get<Car>();
  // As a share of the full lock: 15 degrees of 30 is 0.5, and the arrow is let go once the input
  // has come that far. Without a Car the input reads as 0, so the key stays down as long as a turn
  // is wanted.
  const double wanted = wheel_angle / (car ? car->steerAngle : 10), turned = car ? car->steerInput : 0;
  work("@Right", wanted > kSlack && turned < wanted);
  work("@Left", wanted < -kSlack && turned > wanted);
}

void Pilot::halt() {
  player_.release_all();
  // Must go with the release above, or work would take these controls for held and not press them
  // again.
  held_.clear();
  player_.until(30, "a standstill", [&] {
    const Object* body = controlled_body();
    const double speed = body ? forward_speed(*body) : 0;
    // Lets go of the brake below 2, as it would drive the car backwards; the handbrake does the
    // rest. That one is still held on return, so the caller releases it, as push_rocks does.
    work(KeyRole::kBrake, speed > 2);
    work(KeyRole::kHandbrake, speed < 6);
    return std::abs(speed) < 0.2;
  });
}

// Works the first button with that role, and does nothing if there is none.
void Pilot::work(KeyRole role, bool down) {
  for (const KeyedButton* button : find_all<KeyedButton>()) {
    if (button->role == role) return work("@" + button->object().name(), down);
  }
}

void Pilot::work(const std::string& control, bool down, Vec2 offset) {
  if (!down) {
    // Releases what it has pressed itself, so a control held by the script stays down.
    if (held_.erase(control)) player_.release(control);
    return;
  }
  if (!held_.contains(control) && !player_.reachable(control)) {
    // Whatever else covers it, such as a message, is for the script to deal with.
    if (player_.reachable("@ClosePhone")) player_.tap("@ClosePhone");
    return;
  }
  // A button is pressed once and then left alone, but a stick with an offset is sent again on each
  // call, because its direction changes.
  if (held_.insert(control).second || offset != Vec2()) player_.hold(control, offset);
}

}  // namespace playtest
