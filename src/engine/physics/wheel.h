#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {
namespace physics {
class Tyre;
}

class Rigidbody;

/// Grip against slip: it rises from zero to the extremum, eases to the asymptote, then stays flat.
struct FrictionCurve {
  double extremum_slip = 0.4;
  double extremum_value = 1;
  double asymptote_slip = 0.8;
  double asymptote_value = 0.5;
  double stiffness = 1;

  /// Force for each newton of load, stiffness included.
  double grip(double slip) const;
};

struct WheelSettings {
  double radius = 0.5;               ///< units, times the object's scale on y
  double mass = 20;                  ///< kg; it only resists spinning
  double damping_rate = 1;           ///< N·m for each radian a second
  double suspension_distance = 0.2;  ///< units of travel, down from the object's origin
  double spring = 40000;             ///< N/unit
  double damper = 1500;              ///< N·s/unit
  double target_position = 0.5;      ///< where it rests under the body's weight: 0 stretched, 1 compressed
  double force_height = 0;           ///< units above the ground at which the tyre pushes: higher leans the body less
  double max_spin_lead = 25;         ///< units/s by which the motor can make the tread outrun the ground

  bool operator==(const WheelSettings&) const = default;
};

/// What a wheel stands on; all zero in the air.
struct WheelHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  int surface = 0;
  double load = 0;           ///< N
  double forward_slip = 0;   ///< −1..1: positive when the tread turns forward faster than the ground passes
  double sideways_slip = 0;  ///< −1..1: positive when the tyre slides to its right
};

/// A sprung wheel with a tyre, on the nearest body above it. Its object is the hub at the top of the travel, facing
/// forward. It is no collider: casts and triggers miss it and it raises no contact event.
class Wheel final : public Component {
 public:
  explicit Wheel(const WheelSettings& settings = {});
  ~Wheel() override;

  FrictionCurve forward_friction;
  FrictionCurve sideways_friction{.extremum_slip = 0.2, .asymptote_slip = 0.5, .asymptote_value = 0.75};

  const WheelSettings& settings() const { return settings_; }
  Wheel& set_settings(const WheelSettings& settings);
  double radius() const { return settings_.radius; }
  Wheel& set_radius(double radius);
  double suspension_distance() const { return settings_.suspension_distance; }
  Wheel& set_suspension_distance(double distance);
  Wheel& set_mass(double mass);
  Wheel& set_damping_rate(double rate);

  /// Torques are N·m, and last until they are rewritten.
  double motor_torque() const { return motor_torque_; }
  Wheel& set_motor_torque(double torque);
  double brake_torque() const { return brake_torque_; }
  Wheel& set_brake_torque(double torque);
  /// Degrees, positive to the right.
  double steer_angle() const { return steer_angle_; }
  Wheel& set_steer_angle(double angle);

  Rigidbody* body() const;
  bool grounded() const;
  const WheelHit& hit() const;
  /// Signed: positive when it rolls forward.
  double rpm() const;
  void set_rpm(double rpm);
  /// 0 stretched (and in the air), 1 at the bump stop.
  double compression() const;
  /// For the visible wheel: the hub in the world, sprung, steered and spun, as smooth as the body's own pose.
  Pose world_pose() const;

 private:
  friend class physics::Tyre;

  void on_enable() override;
  void on_disable() override;
  void on_reparented() override;

  WheelSettings settings_;
  double motor_torque_ = 0;
  double brake_torque_ = 0;
  double steer_angle_ = 0;
  std::unique_ptr<physics::Tyre> tyre_;
};

}  // namespace engine
