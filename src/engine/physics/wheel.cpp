/*
 * Holds what the game asks of a wheel, and reads contact, spin and travel back from its tyre. A
 * changed radius or travel queues the tyre with the world, while mass and damping rate are only
 * stored. The torque and spin setters also work without a body: they then have nothing to rouse.
 */
#include "engine/physics/wheel.h"

#include "engine/physics/world/tyre.h"
#include "engine/physics/world/world.h"

namespace engine {

using physics::world;

double FrictionCurve::grip(double slip) const {
  slip = std::abs(slip);
  // With the default curve a slip of 0.2 gives a rise of 0.5 and a grip of 0.5 * 1.5 = 0.75. An
  // extremum slip of 0 sends any finite slip into this branch, so the division below is not
  // reached.
  if (slip >= extremum_slip) {
    return stiffness * lerp(extremum_value, asymptote_value, smooth_step(extremum_slip, asymptote_slip, slip));
  }
  const double rise = slip / extremum_slip;
  return stiffness * extremum_value * rise * (2 - rise);
}

Wheel::Wheel(const WheelSettings& settings) : settings_(settings), tyre_(std::make_unique<physics::Tyre>(*this)) {}

Wheel::~Wheel() = default;

Wheel& Wheel::set_settings(const WheelSettings& settings) {
  if (std::exchange(settings_, settings) != settings && running()) world().queue(*tyre_);
  return *this;
}

Wheel& Wheel::set_radius(double radius) {
  WheelSettings changed = settings_;
  changed.radius = radius;
  return set_settings(changed);
}

Wheel& Wheel::set_suspension_distance(double distance) {
  WheelSettings changed = settings_;
  changed.suspension_distance = distance;
  return set_settings(changed);
}

Wheel& Wheel::set_mass(double mass) {
  settings_.mass = mass;
  return *this;
}

Wheel& Wheel::set_damping_rate(double rate) {
  settings_.damping_rate = rate;
  return *this;
}

Wheel& Wheel::set_motor_torque(double torque) {
  motor_torque_ = std::isfinite(torque) ? torque : 0;
  // Torque no greater than the brake's does not rouse the body.
  if (std::abs(motor_torque_) > brake_torque_ && tyre_->body) world().rouse(*tyre_->body);
  return *this;
}

Wheel& Wheel::set_brake_torque(double torque) {
  torque = torque > 0 ? torque : 0;
  // Only easing the brake can set a resting wheel free, so tightening it leaves the body alone.
  if (std::exchange(brake_torque_, torque) > torque && tyre_->body) world().rouse(*tyre_->body);
  return *this;
}

Wheel& Wheel::set_steer_angle(double angle) {
  steer_angle_ = std::isfinite(angle) ? angle : 0;
  return *this;
}

Rigidbody* Wheel::body() const { return object().get_in_parents<Rigidbody>(); }

bool Wheel::grounded() const { return static_cast<bool>(tyre_->hit.collider); }

const WheelHit& Wheel::hit() const { return tyre_->hit; }

// Degrees a second over 6 are turns a minute: 360 / 6 = 60.
double Wheel::rpm() const { return degrees(tyre_->spin) / 6; }

void Wheel::set_rpm(double rpm) {
  tyre_->spin = radians(rpm * 6);
  if (rpm != 0 && tyre_->body) world().wake(*tyre_->body);
}

double Wheel::compression() const { return grounded() ? 1 - inverse_lerp(0, suspension_distance(), tyre_->drop) : 0; }

Pose Wheel::world_pose() const { return tyre_->world_pose(); }

void Wheel::on_enable() { world().queue(*tyre_); }

void Wheel::on_disable() { world().remove(*tyre_); }

void Wheel::on_reparented() { world().queue(*tyre_); }

}  // namespace engine
