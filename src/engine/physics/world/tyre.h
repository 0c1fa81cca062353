#pragma once

#include "engine/physics/geometry/footing.h"
#include "engine/physics/wheel.h"
#include "engine/physics/world/solver.h"

namespace engine::physics {

class Shape;
class World;

/// A wheel as the world knows it. Spring, bump stop and both grips are rows for the solver, so they are implicit: no
/// stiffness or torque makes them unstable.
class Tyre : public Tracked {
 public:
  explicit Tyre(Wheel& wheel) : wheel(wheel) {}
  static Tyre& of(const Wheel& wheel) { return *wheel.tyre_; }

  /// All that it can reach, in its body's axes.
  Bounds local_bounds() const;
  /// Looks for the ground from where the body is now.
  void feel(World& world);
  /// The body that it stands on or is about to.
  Body* ground_body() const;
  void add_rows(std::vector<Row*>& rows);
  /// Spins the wheel by what the solver found.
  void take_impulses();
  bool quiet() const;
  /// Forgets the ground, and ends what is being interpolated.
  void lift_off();
  void hold_still();
  Pose world_pose() const;

  Wheel& wheel;
  Body* body = nullptr;
  bool queued = false;
  bool felt = false;       ///< the ground was sought from the body's present pose
  double sprung_mass = 0;  ///< kg
  double spin = 0;         ///< radians a second
  double drop = 0;         ///< units from the top of the travel
  WheelHit hit;

 private:
  Disc disc() const;
  double inertia() const;
  double resisting_torque() const;
  Vec3 ground_velocity() const;
  double slip_after_step(double ground_speed) const;
  void aim(Row& row, Vec3 direction, Vec3 point) const;
  void set_forward_grip(double ground_speed);
  void measure_slips();

  Ref<Shape> ground_;
  Footing footing_{};
  Disc disc_{};
  Vec3 point_;
  double load_ = 0;  ///< N
  Row spring_, bump_stop_, forward_, sideways_;
  double previous_drop_ = 0;
  double angle_ = 0, last_turn_ = 0;  ///< radians
};

}  // namespace engine::physics
