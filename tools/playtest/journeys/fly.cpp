/*
 * Flies airplanes and helicopters by holding and releasing their on-screen buttons. The two
 * towards functions each do one step of steering from the current position and velocity; fly_to
 * and land_airplane repeat such steps inside Driver::until. The buttons stay held between steps,
 * so whoever calls a towards function directly must release them at the end.
 */
#include "playtest/journeys/fly.h"

#include "engine/physics/wheel.h"
#include "game/player/aircraft/airplane.h"
#include "game/player/aircraft/rotor_flight.h"
#include "game/player/craft_extras.h"
#include "playtest/conditions/body.h"

namespace playtest {
namespace {

void hold_if(Driver& player, std::string_view button, bool held) {
  held ? player.hold(button) : player.release(button);
}

/// Holds one of two buttons while `wish` is beyond that far from zero.
void hold_either(Driver& player, std::string_view negative, std::string_view positive, double wish, double slack) {
  // The opposite button goes up first, so the two are never held together. With a slack of 3, a
  // wish of 5 holds the positive button and a wish of 2 holds neither.
  player.release(wish > 0 ? negative : positive);
  hold_if(player, wish > 0 ? positive : negative, std::abs(wish) > slack);
}

Object& craft() { return *Ref(controlled_body()); }

bool is_rolling() {
  const auto& airplane = craft().require<AircraftPhysics>();
  return airplane.Gear_Left->grounded() || airplane.Gear_Right->grounded();
}

void steer_airplane(Driver& player, Vec3 point) {
  const Object& airplane = craft();
  const Vec3 way = point - airplane.position(), velocity = velocity_of(airplane);
  const double speed = length(velocity);
  // Above a speed of 30 the course is where the airplane really moves; below that the velocity
  // says little, and the nose counts.
  const double off_course = delta_angle(yaw_of(speed > 30 ? velocity : airplane.forward()), yaw_of(way));
  if (is_rolling()) {
    hold_either(player, "@Left", "@Right", off_course, 1 + speed / 10);
    // On the ground it pulls up only for a point more than 5 above it.
    hold_either(player, "@Down", "@Up", way.y > 5 ? 1 : 0, 0);
    return;
  }
  const double bank = degrees(std::asin(-airplane.right().y));
  // The course error sets a bank, and the buttons close the gap to it: 10 degrees off at speed 55
  // asks for a bank of 25. The cap of 80 keeps it from rolling over.
  hold_either(player, "@Left", "@Right", clamp(off_course * speed / 22, -80, 80) - bank, 3);
  const double climb = degrees(std::atan2(velocity.y, length(flat(velocity))));
  // The distance is held between half a second and four seconds of flight. At speed 50 a point 100
  // up and 1000 away is treated as 200 away, which asks for about 27 degrees instead of 6, so
  // height is gained early.
  const double wanted = degrees(std::atan2(way.y, clamp(length(flat(way)), speed / 2, speed * 4)));
  hold_either(player, "@Down", "@Up", wanted - climb, 1);
}

}  // namespace

void fly_airplane_towards(Driver& player, Vec3 point) {
  player.hold("@Throttle");
  steer_airplane(player, point);
}

void fly_helicopter_towards(Driver& player, Vec3 point) {
  const Object& helicopter = craft();
  const auto& flight = helicopter.require<RotorFlight>();
  const Vec3 way = point - helicopter.position(), velocity = velocity_of(helicopter);
  const double away = length(flat(way)), speed = length(flat(velocity));

  const double wanted_climb = clamp(way.y * 0.6, -12, 25);
  // Gravity is balanced first, then come terms for forward speed, the wanted climb and the error
  // in climb. Hovering level at the point leaves just gravity.
  const double wanted_lift = kGravity + speed * 0.06 + wanted_climb * 1.2 + (wanted_climb - velocity.y) * 1.5;
  // Makes up for lift lost with height: at half of EffectiveHeight the force must double.
  const double wanted_force = wanted_lift / (1 - helicopter.position().y / flight.EffectiveHeight);
  hold_either(player, "@Down", "@Up", wanted_force - flight.EngineForce(), 0.4);

  // Close to the point its bearing swings wildly, so within 6 the heading is left alone.
  const double off_course = away > 6 ? delta_angle(yaw_of(helicopter.forward()), yaw_of(way)) : 0;
  hold_either(player, "@Turn left", "@Turn right", off_course, 5);
  // Forward is let go early enough to coast in: at speed 20 that is 50 away. It also waits while
  // the climb is steeper than 45 degrees.
  hold_if(player, "@Forward", std::abs(off_course) < 30 && way.y < away && away > 6 + speed * 2.2);
}

void fly_to(Driver& player, Vec3 point, double reach, double limit) {
  const bool winged = controlled_mode() == PlayerTypeSelected::airplane;
  player.until(limit, "the end of the flight", [&] {
    winged ? fly_airplane_towards(player, point) : fly_helicopter_towards(player, point);
    return distance(craft().position(), point) < reach;
  });
  player.release_all();
}

void land_helicopter(Driver& player) {
  const auto& flight = craft().require<RotorFlight>();
  player.hold("@Down");
  player.until(120, "the landing", [&] { return flight.IsOnGround && flight.EngineForce() == 0; });
  player.release_all();
}

void land_airplane(Driver& player, Vec3 threshold, Vec3 far_end) {
  constexpr double kGlideSlope = 0.1, kLookAhead = 350;
  const Vec3 along = normalized(far_end - threshold);
  const double approach_speed = 55;
  player.until(180, "the touchdown", [&] {
    // The aim point runs 350 ahead of the airplane along the runway line.
    const double past = dot(craft().position() - threshold, along) + kLookAhead;
    // The aim sinks by 1 in 10 to 20 below the threshold's height: 80 above at 1000 before it, -20
    // from the threshold on. Aiming below the ground keeps the airplane descending until a wheel
    // touches.
    steer_airplane(player, threshold + along * past + kUp * std::max(-20.0, (kLookAhead - past) * kGlideSlope - 20));
    hold_if(player, "@Throttle", past < kLookAhead && length(velocity_of(craft())) < approach_speed);
    return is_rolling();
  });
  player.release_all();
  player.hold("@Wheel brake");
  player.until(60, "the stop", [&] { return dot(velocity_of(craft()), craft().forward()) < 1; });
  player.release_all();
}

}  // namespace playtest
