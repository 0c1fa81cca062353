/*
 * Finds the ground under a wheel, turns suspension and grip into solver rows, and turns the
 * solver's impulses back into spin. `feel` lowers the wheel's disc onto nearby solid shapes and
 * stores the footing, which `add_rows` needs to aim its rows. Once the solver has filled in their
 * impulses, `take_impulses` moves the spin on, using the load that `add_rows` worked out. The
 * impulses outlive the step, because the next `add_rows` estimates the load from them. While
 * `felt` is false, `world_pose` shows the wheel at its rest height.
 */
#include "engine/physics/world/tyre.h"

#include "engine/physics/world/world.h"

namespace engine::physics {
namespace {

constexpr double kRollingResistance = 0.008;  ///< of the load
constexpr double kSlowForward = 4;            ///< units/s; slips are measured against at least these speeds
constexpr double kSlowSideways = 2;
constexpr double kBumpRecovery = 10;    ///< share of the depth in a second
constexpr double kFastestRecovery = 1;  ///< units/s
constexpr double kHeaviestLoad = 5;     ///< times the weight that it carries at rest
constexpr int kSpinSubsteps = 4;

// Positive when the tread outruns the ground. The floor of 4 tames the slip near standstill: a
// tread at 1 over still ground slips by 1/4, while 6 over ground at 5 slips by 1/6.
double forward_slip(double tread_speed, double ground_speed) {
  const double against = std::max({std::abs(tread_speed), std::abs(ground_speed), kSlowForward});
  return clamp((tread_speed - ground_speed) / against, -1, 1);
}

double sideways_slip(double side_speed, double ground_speed) {
  return side_speed / std::max(std::hypot(side_speed, ground_speed), kSlowSideways);
}

/// Makes `row` follow the curve about `slip`. Up to the extremum the tyre gives way in proportion to `speed`, so at
/// rest it holds fast; beyond that it slides.
void follow_curve(Row& row, const FrictionCurve& curve, double slip, double speed, double load) {
  const double gripping = clamp(std::abs(slip), 1e-4, curve.extremum_slip);
  // The speed already holds this step's gravity.
  const double rolling = std::max(0.0, speed - kGravity * kStepTime);
  // Softness is sliding speed for each unit of impulse: at the impulse that the curve gives for
  // `gripping`, the contact slides at `rolling * gripping`. The floor avoids a division by zero
  // when there is no load.
  row.softness = rolling * gripping / std::max(curve.grip(gripping) * load * kStepTime, 1e-9);
  row.most = curve.grip(std::max(std::abs(slip), curve.extremum_slip)) * load * kStepTime;
  row.least = -row.most;
}

}  // namespace

Disc Tyre::disc() const {
  const Object& object = wheel.object();
  const Mat3 axes = glm::mat3_cast(object.rotation() * angle_axis(wheel.steer_angle(), kUp));
  // The floor on the radius keeps later divisions by it finite, even if the object is scaled to
  // nothing.
  return {object.position(), axes[0], axes[1], axes[2], std::max(wheel.radius() * length(object.basis()[1]), 1e-3)};
}

Bounds Tyre::local_bounds() const {
  const Disc own = disc();
  const Object& holder = body->object();
  return around(holder.direction_to_local(own.hub - holder.position()), Vec3(own.radius + wheel.suspension_distance()));
}

// A solid disc, half of mass times radius squared: 20 kg at a radius of 0.4 gives 1.6.
double Tyre::inertia() const { return std::max(wheel.settings().mass, 0.1) * disc_.radius * disc_.radius / 2; }

double Tyre::resisting_torque() const { return wheel.brake_torque() + kRollingResistance * load_ * disc_.radius; }

Body* Tyre::ground_body() const { return ground_ ? ground_->body : nullptr; }

Vec3 Tyre::ground_velocity() const {
  return body->velocity_at(point_) - (ground_ ? ground_->velocity_at(point_) : Vec3{});
}

void Tyre::feel(World& world) {
  static std::vector<Shape*> shapes;
  static std::vector<Piece> pieces;
  disc_ = disc();
  const double travel = wheel.suspension_distance();
  // It looks as far as it may fall in a step, so that the bump stop catches a hard landing in time.
  double reach = travel + std::max(0.0, -dot(body->velocity_at(disc_.hub), disc_.up)) * kStepTime;
  // Half extents of a flat disc; the small margin gives it some thickness along the axle.
  const Vec3 half = (glm::abs(disc_.forward) + glm::abs(disc_.up)) * disc_.radius;
  const Bounds space = swept(around(disc_.hub, half + 1e-3), -disc_.up * reach);

  Shape* ground = nullptr;
  int surface = 0;
  world.find_shapes(space, {}, shapes, body);
  for (Shape* shape : shapes) {
    if (!shape->solid() || !world.layers_meet(wheel.object(), shape->collider.object()) ||
        world.pass_through(*body, shape->body)) {
      continue;
    }
    pieces.clear();
    shape->collect(space, {}, pieces);
    for (const Piece& piece : pieces) {
      const auto footing = lower_onto(disc_, piece.convex(), reach);
      if (!footing) continue;
      footing_ = *footing;
      // Later pieces need only be sought down to the nearest footing so far. After the loops this
      // is the ground's drop, or the whole search length if nothing was found, and `point_` is
      // built from it.
      reach = footing->drop;
      ground = shape;
      surface = piece.surface();
    }
  }

  const bool first = !std::exchange(felt, true);
  ground_ = ground;
  drop = ground ? std::min(footing_.drop, travel) : travel;
  // With no earlier reading to blend from, the wheel starts at its new drop instead of sliding
  // there from a stale one.
  if (first) previous_drop_ = drop;
  // The rim touches where the normal, less its part along the axle, points back at the hub. For an
  // upright wheel on level ground, a hub at height 1, a drop of 0.3 and a radius of 0.5 put the
  // point at 0.2.
  const Vec3 to_hub = ground ? normalized(project_on_plane(footing_.normal, disc_.axle)) : disc_.up;
  point_ = disc_.hub - disc_.up * reach - to_hub * disc_.radius;
  hit = {};
  // Ground beyond the travel but within reach stays in `ground_` for the bump stop, while the
  // empty `hit` keeps spring and grips out.
  if (!ground || footing_.drop > travel) return;
  hit = {.collider = ground->collider, .point = point_, .normal = footing_.normal, .surface = surface, .load = load_};
  measure_slips();
}

void Tyre::measure_slips() {
  const Vec3 velocity = ground_velocity(), ahead = normalized(cross(disc_.axle, footing_.normal));
  hit.forward_slip = forward_slip(spin * disc_.radius, dot(velocity, ahead));
  hit.sideways_slip = sideways_slip(dot(velocity, cross(footing_.normal, ahead)), dot(velocity, ahead));
}

void Tyre::aim(Row& row, Vec3 direction, Vec3 point) const {
  const Vec3 slide = ground_->body ? ground_->velocity_at(point) - ground_->body->velocity_at(point) : Vec3{};
  // Only the impulse survives; the other fields start afresh. Limits, softness and additions to
  // `speed` must therefore come after `aim`.
  row = {.a = body,
         .b = ground_->body,
         .direction = direction,
         .on_a = point,
         .on_b = point,
         .speed = dot(slide, direction),
         .impulse = row.impulse};
}

void Tyre::add_rows(std::vector<Row*>& rows) {
  disc_ = disc();
  previous_drop_ = drop;
  // An id of 0 means that the shape has left the world since it was felt.
  if (ground_ && ground_->id == 0) lift_off();
  // The last impulses, as forces, must be read before the lines below clear them.
  const double bump_load = bump_stop_.impulse / kStepTime, sprung_load = spring_.impulse / kStepTime;
  load_ = 0;
  if (!ground_ || !hit.collider) spring_.impulse = forward_.impulse = sideways_.impulse = 0;
  if (!ground_) return void(bump_stop_.impulse = 0);

  const Vec3 normal = footing_.normal;
  const double room = footing_.drop * dot(normal, disc_.up);
  aim(bump_stop_, normal, point_);
  // While there is room, the wheel may close in just fast enough to use it up in one step. Once
  // too deep it is pushed out gently: a depth of 0.05 gives 0.5 units/s, and 0.3 would give 3 but
  // is held to 1.
  bump_stop_.speed += room > 0 ? -room / kStepTime : std::min(-room * kBumpRecovery, kFastestRecovery);
  if (body->movable()) rows.push_back(&bump_stop_);
  if (!hit.collider) return;

  const WheelSettings& settings = wheel.settings();
  const double weight = sprung_mass * kGravity;
  const double rest = settings.suspension_distance * (1 - settings.target_position);
  // The spring bears exactly the weight at the target position: with 0.3 of travel and a target of
  // 0.5, that is a drop of 0.15. A smaller drop pushes harder.
  const double push = weight + settings.spring * (rest - std::max(drop, 0.0));
  // Counting the spring's growth over one step as damping is what makes it implicit.
  const double damping = std::max(settings.damper + settings.spring * kStepTime, 1.0);
  aim(spring_, normal, point_);
  spring_.speed += push / damping;
  spring_.softness = 1 / (damping * kStepTime);
  // The cap keeps a hard landing from lending the tyre unbounded grip. A body that cannot move has
  // no bump row in the solver, so its plain weight is used.
  load_ = body->movable() ? std::min(std::max(push, sprung_load) + bump_load, kHeaviestLoad * weight) : weight;

  const Vec3 ahead = normalized(cross(disc_.axle, normal)), side = cross(normal, ahead);
  const Vec3 velocity = ground_velocity(), grip_point = point_ + disc_.up * settings.force_height;
  const double ground_speed = dot(velocity, ahead), side_speed = dot(velocity, side);
  aim(forward_, ahead, grip_point);
  set_forward_grip(ground_speed);
  aim(sideways_, side, grip_point);
  follow_curve(sideways_, wheel.sideways_friction, sideways_slip(side_speed, ground_speed), std::abs(ground_speed),
               load_);
  rows.insert(rows.end(), {&spring_, &forward_, &sideways_});
}

/// Where on its curve the tyre will be, if the ground keeps its speed.
double Tyre::slip_after_step(double ground_speed) const {
  const double radius = disc_.radius, time = kStepTime / kSpinSubsteps, lead = wheel.settings().max_spin_lead;
  const double mass = inertia() / (radius * radius);
  double tread = spin * radius;
  for (int i = 0; i < kSpinSubsteps; ++i) {
    const double sliding = std::max(std::abs(tread - ground_speed), 1e-3);
    const double slip = forward_slip(ground_speed + sliding * sign(tread - ground_speed), ground_speed);
    // Friction is treated as a drag on the difference in speed and solved for the new tread speed,
    // so strong grip draws the tread to the ground's speed without overshooting.
    const double drag = wheel.forward_friction.grip(slip) * load_ / sliding * time;
    const double momentum = mass * tread + wheel.motor_torque() / radius * time + drag * ground_speed;
    // Brake and rolling resistance can use up the momentum but not reverse it.
    tread = move_towards(momentum, 0, resisting_torque() / radius * time) / (mass + drag);
    // With the ground at 10 and a lead of 3, the tread stays between -3 and 13.
    tread = clamp(tread, std::min(ground_speed, 0.0) - lead, std::max(ground_speed, 0.0) + lead);
  }
  return forward_slip(tread, ground_speed);
}

void Tyre::set_forward_grip(double ground_speed) {
  const double radius = disc_.radius;
  const double momentum = inertia() * spin + wheel.motor_torque() * kStepTime;
  const double brake = resisting_torque() * kStepTime;

  // The brake holds the wheel if it can stop the spin and also bear all that the ground then does to the tyre.
  follow_curve(forward_, wheel.forward_friction, forward_slip(0, ground_speed), 0, load_);
  // The impulse that would stop the carried mass, as far as a locked tyre can grip. Its reaction
  // is what the brake has to bear.
  const double stopping = clamp(-ground_speed * sprung_mass, forward_.least, forward_.most);
  const double unbraked = momentum - stopping * radius;
  const bool standing = spin == 0 && std::abs(ground_speed) < 2 * kGravity * kStepTime && std::abs(momentum) <= brake;

  if (std::abs(unbraked) <= brake || standing) {
    // The ground can push no harder than the held wheel passes on: without momentum, a brake
    // impulse of 100 at a radius of 0.5 allows 200 either way, or less if the grip gives out
    // first.
    forward_.least = clamp((momentum - brake) / radius, forward_.least, forward_.most);
    forward_.most = clamp((momentum + brake) / radius, forward_.least, forward_.most);
    return;
  }

  const double speed = std::max(std::abs(ground_speed), std::abs(spin * radius));
  const double sluggishness = inertia() + wheel.settings().damping_rate * kStepTime;
  follow_curve(forward_, wheel.forward_friction, slip_after_step(ground_speed), speed, load_);
  // Adds the tread speed that motor and brake would give without the ground and, as softness, how
  // much each unit of impulse changes it. Both must come after `follow_curve`, which overwrites
  // the softness.
  forward_.speed += (momentum - brake * sign(unbraked)) / sluggishness * radius;
  forward_.softness += radius * radius / sluggishness;
}

void Tyre::take_impulses() {
  const WheelSettings& settings = wheel.settings();
  const double radius = disc_.radius;
  const auto spin_with = [&](double motor) {
    const double momentum = inertia() * spin + motor * kStepTime - forward_.impulse * radius;
    return move_towards(momentum, 0, resisting_torque() * kStepTime) / (inertia() + settings.damping_rate * kStepTime);
  };
  const double ground_speed = dot(ground_velocity(), disc_.forward), coasting = spin_with(0);
  // The motor may drive the tread only so far ahead of the ground, but a wheel that coasts faster
  // than that is not slowed by the limit. At a ground speed of 10, a lead of 5 and a radius of 0.5
  // the limit is 30, or 40 if it coasts at 40.
  const double fastest = std::max((std::max(ground_speed, 0.0) + settings.max_spin_lead) / radius, coasting);
  const double slowest = std::min((std::min(ground_speed, 0.0) - settings.max_spin_lead) / radius, coasting);
  spin = clamp(spin_with(wheel.motor_torque()), slowest, fastest);
  last_turn_ = spin * kStepTime;
  // The angle wraps, so `world_pose` steps back from it by `last_turn_` instead of blending two
  // angles across the seam.
  angle_ = repeat(angle_ + last_turn_, 2 * kPi);
}

bool Tyre::quiet() const { return std::abs(spin) < 0.1; }

void Tyre::lift_off() {
  ground_ = nullptr;
  hit = {};
  felt = false;
  previous_drop_ = drop = wheel.suspension_distance();
}

// With equal drops and no last turn, every blend in `world_pose` gives the same pose.
void Tyre::hold_still() {
  previous_drop_ = drop;
  spin = last_turn_ = hit.forward_slip = hit.sideways_slip = 0;
}

Pose Tyre::world_pose() const {
  const Object& object = wheel.object();
  const double blend = game_clock.in_step ? 1 : game_clock.step_blend;
  const double rest = wheel.suspension_distance() * (1 - wheel.settings().target_position);
  // A blend of 0.25 between drops of 0.1 and 0.2 hangs the wheel at 0.125.
  const double hang = felt ? lerp(previous_drop_, drop, blend) : rest;
  return {object.position() - object.up() * hang,
          object.rotation() * euler(degrees(angle_ - last_turn_ * (1 - blend)), wheel.steer_angle(), 0)};
}

}  // namespace engine::physics
