#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"

class btTypedConstraint;

namespace engine::physics {

class Body;

/// Asks that a point of `a` move along a direction at some speed against a point of `b`.
struct Row {
  Body* a = nullptr;
  Body* b = nullptr;  ///< null for what is static
  Vec3 direction;
  Vec3 on_a, on_b;
  double speed = 0;               ///< units/s
  double softness = 0;            ///< units/s by which it falls short for each N·s that it takes
  double least = 0, most = 1e30;  ///< N·s
  double impulse = 0;             ///< N·s: the first guess, then the answer
};

/// One point at which two bodies press and rub.
struct Contact {
  Row press;
  std::array<Row, 2> rub;
  double friction = 0;
  double lift = 0;  ///< units by which to part them without giving them speed
};

/// Bodies that act on each other in this step, and how.
struct Island {
  std::vector<Body*> bodies;
  std::vector<Row*> rows;
  std::vector<Contact*> contacts;
  std::vector<btTypedConstraint*> joints;

  void clear() { bodies.clear(), rows.clear(), contacts.clear(), joints.clear(); }
};

/// Finds the velocities that satisfy an island, with Bullet's sequential impulses.
class Solver {
 public:
  Solver();
  ~Solver();
  void solve(Island& island);

 private:
  class Impulses;
  std::unique_ptr<Impulses> impulses_;
};

}  // namespace engine::physics
