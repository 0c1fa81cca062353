#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {
namespace physics {
class Body;
}

enum class ForceMode {
  kForce,           ///< N, for one step
  kAcceleration,    ///< units/s², for one step, whatever the mass
  kImpulse,         ///< N·s
  kVelocityChange,  ///< units/s, whatever the mass
};

struct Axes {
  bool x = false, y = false, z = false;
  bool operator==(const Axes&) const = default;
};
inline constexpr Axes kAllAxes{true, true, true};

/// The ways in which a body may not move.
struct Freeze {
  Axes position;  ///< along the world's axes
  Axes rotation;  ///< about the body's own axes
  bool operator==(const Freeze&) const = default;
};
inline constexpr Freeze kFreezeNone{};
inline constexpr Freeze kFreezeRotation{.rotation = kAllAxes};
inline constexpr Freeze kFreezeAll{kAllAxes, kAllAxes};

/// Lets physics move its object. The colliders and wheels at and below the object, down to the next body, are its own.
/// To place it, write the object's pose: that keeps the velocity. Vectors are in the world's axes.
class Rigidbody final : public Component {
 public:
  explicit Rigidbody(double mass = 1);
  ~Rigidbody() override;

  double mass() const;  ///< kg
  Rigidbody& set_mass(double mass);
  /// The share of the velocity that is lost in a second.
  double drag() const;
  Rigidbody& set_drag(double drag);
  double angular_drag() const;
  Rigidbody& set_angular_drag(double drag);
  bool uses_gravity() const;
  Rigidbody& set_gravity(bool on);
  /// A kinematic body goes only where its object is put, and pushes and carries others on the way.
  bool kinematic() const;
  Rigidbody& set_kinematic(bool kinematic);
  /// Radians a second; 7 at first.
  Rigidbody& set_max_angular_velocity(double most);
  Freeze freeze() const;
  Rigidbody& set_freeze(Freeze freeze);
  /// On at first: between steps the object shows a pose between the last two. Inside a step it shows the true one.
  Rigidbody& set_interpolated(bool interpolated);

  /// From the object's origin along its own axes, unscaled. It follows the solid colliders until it is set.
  Vec3 center_of_mass() const;
  Rigidbody& set_center_of_mass(Vec3 local);
  Vec3 world_center_of_mass() const;
  /// kg·units² about its own axes. It follows the solid colliders and the mass until it is set.
  Vec3 inertia() const;
  Rigidbody& set_inertia(Vec3 inertia);

  /// Where the last step left it, or where the game has put it since.
  Pose pose() const;
  Vec3 velocity() const;  ///< units/s
  Rigidbody& set_velocity(Vec3 velocity);
  Vec3 angular_velocity() const;  ///< radians a second
  Rigidbody& set_angular_velocity(Vec3 velocity);
  Vec3 point_velocity(Vec3 world_point) const;

  /// Forces of every mode act in the next step.
  void add_force(Vec3 force, ForceMode mode = ForceMode::kForce);
  void add_torque(Vec3 torque, ForceMode mode = ForceMode::kForce);
  void add_force_at(Vec3 force, Vec3 world_point, ForceMode mode = ForceMode::kForce);
  /// Along and about its own axes.
  void add_relative_force(Vec3 force, ForceMode mode = ForceMode::kForce);
  void add_relative_torque(Vec3 torque, ForceMode mode = ForceMode::kForce);
  /// Away from `center`, fading to nothing at `radius` (0: no fading). `lift` aims it as if from that much lower.
  void add_explosion_force(double force, Vec3 center, double radius, double lift = 0,
                           ForceMode mode = ForceMode::kForce);

  /// A body at rest falls asleep and costs nothing until something touches, pushes or moves it.
  bool sleeping() const;
  void sleep();
  void wake();

 private:
  friend class physics::Body;

  void on_enable() override;
  void on_disable() override;
  void on_moved() override;
  void on_reparented() override;

  std::unique_ptr<physics::Body> body_;
};

}  // namespace engine
