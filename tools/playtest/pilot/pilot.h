#pragma once

#include <set>

#include "game/foundation/controls/key_controls.h"
#include "playtest/driver.h"

namespace playtest {

/// Works the on-screen controls of whatever the player walks, drives or flies. It lets go of them when it ends.
class Pilot {
 public:
  static constexpr double kUsualSpeed = 130;  ///< km/h

  /// A stretch of a journey.
  struct Leg {
    std::optional<Vec3> from;  ///< it keeps to the line from here, as to a road
    Vec3 to;
    std::optional<Vec3> then;  ///< where it will turn to; without it, it arrives slowly
  };

  explicit Pilot(Driver& player, double top_speed = kUsualSpeed) : player_(player), top_speed_(top_speed) {}
  ~Pilot() { player_.release_all(); }

  /// Sets the controls for one frame, and lets it pass.
  void head_along(const Leg& leg);
  /// For a car that must keep to a line whatever stands on it: `drive_on` then does a frame of that, at most that fast.
  void take_line(std::vector<Vec3> line) { way_ = std::move(line); }
  void drive_on(double top_speed);
  /// While it goes round by the streets.
  std::optional<Vec3> next_corner() const { return streets_.empty() ? std::nullopt : std::optional(streets_[1]); }
  /// Brakes until the vehicle stands.
  void halt();

 private:
  /// The next stretch of a way by the streets, where houses stand between the body and a far goal; or else that leg.
  Leg by_the_streets(const Object& body, const Leg& leg);
  void plan(const Object& body, const Leg& leg, double width);
  /// The point of the way that lies that far ahead of the body.
  Vec3 point_ahead(Vec3 place, double reach);
  /// In units/s: what still lets it brake for every corner.
  double safe_speed(Vec3 place, const Leg& leg) const;
  void fly(const Object& body, Vec3 goal);
  Vec3 aim_through(const Object& ring, const Object& airplane);
  static double over_rings_ahead(const std::vector<Object*>& rings, const Object& airplane, const Object& goal);
  void walk(const Object& body);
  void drive(const Object& body, const Leg& leg);
  void steer(const Object& body, double wheel_angle);
  void work(const std::string& control, bool down, Vec2 offset = {});
  void work(KeyRole role, bool down);

  Driver& player_;
  double top_speed_;
  std::vector<Vec3> way_;
  std::vector<Vec3> streets_;  ///< from the corner last passed to the goal
  Vec3 planned_for_;
  double next_plan_ = 0;  ///< seconds, as are the two below
  double moving_at_ = now(), back_until_ = 0;
  double pull_ = 0;  ///< degrees of steering that it has learnt to hold against a car that pulls to one side
  bool accelerating_ = false;
  bool going_round_ = false;  ///< for a new run at a ring
  std::set<std::string> held_;
};

}  // namespace playtest
