/*
 * The public face of a simulated body: it stores settings in Body and collects pushes for the
 * physics step. Changes to mass, centre, inertia or freedom mark the measurements as stale, and
 * getters for derived values go through `up_to_date` before they read. Pushes are not applied here
 * but added to four sums, for impulse and velocity change, linear and angular. Many setters
 * compare first, so that writing the same value again neither wakes nor remeasures the body.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/world/world.h"

namespace engine {

using physics::Body;
using physics::world;

namespace {

// Must come before reading the pose, the measured centre, the inertia or the largest solid. In the
// world, the whole world catches up; outside it nothing else would refresh the body, so it takes
// its object's pose and measures itself here.
Body& up_to_date(Body& body) {
  if (body.in_world) {
    world().catch_up();
  } else {
    body.start_at_object();
    body.measure();
  }
  return body;
}

void remeasure(Body& body) {
  body.measured = false;
  // A body outside the world is not queued; it is measured when a getter next asks.
  if (body.in_world) world().queue(body);
}

/// Changes whether it can move, from where it truly is.
void change_freedom(Body& body, const std::function<void()>& change) {
  // The object is put at the body's own pose before the flags change, so the new state starts from
  // there.
  if (body.in_world) up_to_date(body).show(body.pose);
  const bool was_movable = body.movable();
  change();
  // Stopped only when it loses its freedom to move, which is why the old state is read before the
  // change. Freezing some axes may leave it movable, so `restrain` runs either way.
  if (!body.movable() && was_movable) body.stop();
  body.restrain();
  remeasure(body);
}

void add_push(Body& body, Vec3 amount, ForceMode mode, Vec3& impulse, Vec3& velocity_change) {
  // A zero or non-finite push is dropped before it can wake the body or spoil the sums.
  if (amount == Vec3{} || !is_finite(amount) || !body.movable()) return;
  const bool lasting = mode == ForceMode::kForce || mode == ForceMode::kAcceleration;
  const bool by_mass = mode == ForceMode::kForce || mode == ForceMode::kImpulse;
  (by_mass ? impulse : velocity_change) += amount * (lasting ? kStepTime : 1);
  body.component.wake();
}

}  // namespace

Rigidbody::Rigidbody(double mass) : body_(std::make_unique<Body>(*this)) { set_mass(mass); }

Rigidbody::~Rigidbody() = default;

double Rigidbody::mass() const { return body_->mass; }

Rigidbody& Rigidbody::set_mass(double mass) {
  // Clamped before the comparison, so setting 0 twice remeasures once at most. The floor keeps the
  // mass above zero for whatever divides by it.
  mass = std::max(mass, 1e-4);
  if (std::exchange(body_->mass, mass) != mass) remeasure(*body_);
  return *this;
}

double Rigidbody::drag() const { return body_->drag; }

Rigidbody& Rigidbody::set_drag(double drag) {
  body_->drag = drag;
  return *this;
}

double Rigidbody::angular_drag() const { return body_->angular_drag; }

Rigidbody& Rigidbody::set_angular_drag(double drag) {
  body_->angular_drag = drag;
  return *this;
}

bool Rigidbody::uses_gravity() const { return body_->gravity; }

Rigidbody& Rigidbody::set_gravity(bool on) {
  if (std::exchange(body_->gravity, on) != on) wake();
  return *this;
}

bool Rigidbody::kinematic() const { return body_->kinematic; }

Rigidbody& Rigidbody::set_kinematic(bool kinematic) {
  if (body_->kinematic != kinematic) change_freedom(*body_, [&] { body_->kinematic = kinematic; });
  return *this;
}

Rigidbody& Rigidbody::set_max_angular_velocity(double most) {
  body_->max_spin = most;
  return *this;
}

Freeze Rigidbody::freeze() const { return body_->freeze; }

Rigidbody& Rigidbody::set_freeze(Freeze freeze) {
  if (body_->freeze != freeze) change_freedom(*body_, [&] { body_->freeze = freeze; });
  return *this;
}

Rigidbody& Rigidbody::set_interpolated(bool interpolated) {
  body_->interpolated = interpolated;
  return *this;
}

Vec3 Rigidbody::center_of_mass() const {
  // A centre that was given needs no measuring, so it is returned without catching up.
  return body_->given_center ? *body_->given_center : up_to_date(*body_).center;
}

Rigidbody& Rigidbody::set_center_of_mass(Vec3 local) {
  // The tolerance applies only against a centre given earlier; the first one is always taken, even
  // if it equals the measured one.
  if (body_->given_center && distance(*body_->given_center, local) < 1e-6) return *this;
  body_->given_center = local;
  remeasure(*body_);
  return *this;
}

Vec3 Rigidbody::world_center_of_mass() const { return object().position() + object().rotation() * center_of_mass(); }

Vec3 Rigidbody::inertia() const { return up_to_date(*body_).inertia; }

Rigidbody& Rigidbody::set_inertia(Vec3 inertia) {
  if (std::exchange(body_->given_inertia, inertia) != inertia) remeasure(*body_);
  return *this;
}

Pose Rigidbody::pose() const { return up_to_date(*body_).pose; }

Vec3 Rigidbody::velocity() const { return body_->velocity; }

Rigidbody& Rigidbody::set_velocity(Vec3 velocity) {
  // Ignored without notice for a body that cannot move or a value that is not finite.
  if (!body_->movable() || !is_finite(velocity)) return *this;
  if (std::exchange(body_->velocity, velocity) != velocity) wake();
  return *this;
}

Vec3 Rigidbody::angular_velocity() const { return body_->spin; }

Rigidbody& Rigidbody::set_angular_velocity(Vec3 velocity) {
  if (!body_->movable() || !is_finite(velocity)) return *this;
  if (std::exchange(body_->spin, velocity) != velocity) wake();
  return *this;
}

Vec3 Rigidbody::point_velocity(Vec3 world_point) const {
  // The spin adds its cross product with the arm from the centre of mass: 2 rad/s about y at 3
  // units along x adds (0, 0, -6).
  return velocity() + cross(angular_velocity(), world_point - world_center_of_mass());
}

void Rigidbody::add_force(Vec3 force, ForceMode mode) {
  add_push(*body_, force, mode, body_->impulse, body_->velocity_change);
}

void Rigidbody::add_torque(Vec3 torque, ForceMode mode) {
  add_push(*body_, torque, mode, body_->angular_impulse, body_->spin_change);
}

void Rigidbody::add_force_at(Vec3 force, Vec3 world_point, ForceMode mode) {
  // Both massless modes are turned into forces by the mass, so that the torque below goes by the
  // body's inertia as well. With a mass of 5, an acceleration of 2 becomes a force of 10. The
  // second call has a mode by mass, so it goes no deeper.
  if (mode == ForceMode::kAcceleration) return add_force_at(force * mass(), world_point, ForceMode::kForce);
  if (mode == ForceMode::kVelocityChange) return add_force_at(force * mass(), world_point, ForceMode::kImpulse);
  add_force(force, mode);
  add_torque(cross(world_point - world_center_of_mass(), force), mode);
}

void Rigidbody::add_relative_force(Vec3 force, ForceMode mode) { add_force(object().direction_to_world(force), mode); }

void Rigidbody::add_relative_torque(Vec3 torque, ForceMode mode) {
  add_torque(object().direction_to_world(torque), mode);
}

void Rigidbody::add_explosion_force(double force, Vec3 center, double radius, double lift, ForceMode mode) {
  // Caught up first, as the largest solid is a measured value. Without one, the push acts at the
  // centre of mass.
  const physics::Shape* core = up_to_date(*body_).largest_solid;
  // `lift` lowers the source for the direction only, which tilts the push upward; the distance
  // below still counts from the true centre.
  const Vec3 middle = world_center_of_mass(), source = center - kUp * lift;
  const Vec3 nearest = core ? core->collider.closest_point(center) : middle;
  // Falls off evenly to nothing at the radius: 4 units away with a radius of 10 leaves 0.6. A
  // radius of zero or less means full force at any distance.
  const double share = radius > 0 ? clamp01(1 - distance(nearest, center) / radius) : 1;
  const Vec3 away = normalized(middle - source);
  // A source right at the centre of mass gives no direction, so the push goes straight up. Out of
  // range the force is zero, and `add_push` drops it without waking the body.
  add_force_at((away == Vec3{} ? kUp : away) * force * share, nearest, mode);
}

bool Rigidbody::sleeping() const { return !body_->awake; }

void Rigidbody::sleep() {
  // Pending changes are taken in before the body is put to sleep. Outside the world, sleeping and
  // waking do nothing.
  if (body_->in_world) world().put_to_sleep(up_to_date(*body_));
}

void Rigidbody::wake() {
  if (body_->in_world) world().wake(*body_);
}

void Rigidbody::on_enable() {
  object().watch_pose();
  world().add(*body_);
}

void Rigidbody::on_disable() { world().remove(*body_); }

void Rigidbody::on_moved() {
  // Notes whether the move was written during a physics step or between steps, before the body is
  // queued.
  body_->written_in_step = game_clock.in_step;
  if (body_->in_world) world().queue(*body_);
}

void Rigidbody::on_reparented() { remeasure(*body_); }

}  // namespace engine
