#pragma once

#include "playtest/driver.h"

namespace playtest {

/// Finds a way over the ground and round whatever stands on it, as far as a player could see.
class WayFinder {
 public:
  /// For that body, which is that wide.
  WayFinder(const Object& body, double width) : body_(body), width_(width) {}

  /// Corners on the ground, the first under the body. It ends at the goal, or at the horizon on the way there.
  std::vector<Vec3> way_to(Vec3 goal) const;
  /// Up to the horizon.
  bool is_straight_way(Vec3 from, Vec3 to) const;

 private:
  std::optional<Vec3> ground_near(Vec3 point, double climb) const;
  bool is_blocked(Vec3 from, Vec3 to, double width) const;
  std::vector<Vec3> search(Vec3 start, Vec3 goal) const;

  const Object& body_;
  double width_;
};

}  // namespace playtest
