/*
 * Keeps the true motion of a body apart from the pose that its object shows. What the game writes
 * to the object is found by comparing it with the pose last shown; the forces it asks for gather
 * until apply_forces turns them into velocity and clears them. Bullet's solver works on the
 * velocities through the proxy, and advance moves the pose by them, while pacing gives a kinematic
 * body its velocity from how it was moved.
 */
#include "engine/physics/world/body.h"

#include "engine/physics/geometry/bullet_math.h"
#include "engine/physics/world/shape.h"
#include "engine/physics/world/tyre.h"

namespace engine::physics {
namespace {

constexpr double kTopSpeed = 2000;    ///< units/s
constexpr double kQuietSpeed = 0.02;  ///< units/s, and radians a second
constexpr double kLargestNudge = 15;  ///< degrees
constexpr double kSuddenPace = 60;    ///< units/s; a kinematic body that gains more at once was teleported
constexpr double kSuddenSpin = 20;    ///< radians a second

Vec3 free_axes(Axes frozen) { return Vec3(!frozen.x, !frozen.y, !frozen.z); }

// For 1 kg: a cube of side 2 gives (4 + 4) / 12, about 0.67, on each axis.
Vec3 box_inertia(Vec3 size) {
  const Vec3 square = size * size;
  return Vec3{square.y + square.z, square.x + square.z, square.x + square.y} / 12;
}

double volume(const Bounds& bounds) { return bounds.size().x * bounds.size().y * bounds.size().z; }

bool differ(Quat a, Quat b) { return std::min(length(a - b), length(a + b)) > 1e-10; }

}  // namespace

// Bullet gives new rigid bodies a gyroscopic force by default; clearing the flags turns it off.
Body::Body(Rigidbody& component) : component(component), proxy(0, nullptr, nullptr) { proxy.setFlags(0); }

Body* Body::above(const Object& object) {
  // A body that is not in the world is passed over and the search goes on upwards.
  for (const Object* each = &object; each; each = each->parent()) {
    if (const auto* found = each->get<Rigidbody>(); found && of(*found).in_world) return &of(*found);
  }
  return nullptr;
}

Vec3 Body::spin_from(Vec3 angular) const {
  return pose.rotation * (glm::conjugate(pose.rotation) * angular * free_axes(freeze.rotation) / inertia);
}

void Body::start_at_object() {
  note_shown();
  pose = previous = at_last_step_ = at_last_frame_ = shown_;
  scale_ = object().scale();
  measured = false;
}

void Body::note_shown() {
  shown_ = object().pose();
  shown_placing_ = Placing::of(shown_);
  ++showings_;
}

bool Body::adopt_object_pose() {
  const Pose written = object().pose();
  if (!is_finite(written.position) || !std::isfinite(written.rotation.w)) {
    show(pose);
    return false;
  }
  const bool moved = distance(written.position, shown_.position) > 1e-9;
  const bool turned = differ(written.rotation, shown_.rotation);
  const bool scaled = distance(object().scale(), scale_) > 1e-9;
  if (moved) pose.position = previous.position = written.position;
  // If 10 degrees are shown, 12 are true and 11 are written, the nudge is 1 and the true pose
  // becomes 13.
  if (turned && !moved && angle_between(written.rotation, shown_.rotation) < kLargestNudge) {
    // A small turn is made from the shown pose, which lags: taken as it stands it would undo part of every step.
    const Quat nudge = written.rotation * glm::conjugate(shown_.rotation);
    pose.rotation = glm::normalize(nudge * pose.rotation);
    previous.rotation = glm::normalize(nudge * previous.rotation);
  } else if (turned) {
    pose.rotation = previous.rotation = written.rotation;
  }
  if (moved || turned) {
    note_shown();
    (written_in_step ? moved_in_step_ : moved_in_frame_) = true;
  }
  if (scaled) {
    scale_ = object().scale();
    for (Shape* shape : shapes) shape->read_object();
    measured = false;
  }
  return moved || turned || scaled;
}

bool Body::follow_shapes() {
  bool moved = false;
  for (Shape* shape : shapes) moved |= shape->follow_object();
  if (moved) measured = false;
  return moved;
}

void Body::measure() {
  measured = true;
  all_bounds = solid_bounds = {};
  largest_solid = nullptr;
  double total = 0;
  Vec3 moment;
  for (const Shape* shape : shapes) {
    const Bounds& box = shape->local_bounds();
    all_bounds.add(box);
    if (!shape->solid() || box.empty()) continue;
    solid_bounds.add(box);
    total += volume(box);
    moment += box.center() * volume(box);
    if (!largest_solid || volume(box) > volume(largest_solid->local_bounds())) largest_solid = shape;
  }
  for (const Tyre* tyre : tyres) all_bounds.add(tyre->local_bounds());

  const Vec3 middle = total > 0 ? moment / total : Vec3{};
  // Without a solid volume the spread is that of a box: 2 units a side, or all the bounds when
  // there are wheels, which is why the tyres are added first.
  Vec3 spread = total > 0 ? Vec3{} : box_inertia(tyres.empty() ? Vec3(2) : all_bounds.size());
  for (const Shape* shape : shapes) {
    const Bounds& box = shape->local_bounds();
    if (!shape->solid() || volume(box) <= 0) continue;
    // The second term is the parallel axis rule: the factor 12 undoes the division in box_inertia,
    // so an offset of 3 along x adds 0, 9 and 9.
    spread += (box_inertia(box.size()) + 12 * box_inertia(box.center() - middle)) * (volume(box) / total);
  }
  center = given_center.value_or(middle);
  // A needle would spin up about its length from the least touch.
  const double least = std::max({spread.x, spread.y, spread.z}) / 50;
  // The spread is for 1 kg, hence the mass; a given inertia is taken without it. The floor keeps
  // later divisions by the inertia finite.
  inertia = glm::max(given_inertia.value_or(glm::max(spread, least) * mass), 1e-9);
  share_weight();
}

/// The most even shares that balance about the centre of mass.
void Body::share_weight() {
  if (tyres.empty()) return;
  const auto place = [](const Tyre* tyre) {
    const Vec3 hub = tyre->local_bounds().center();
    return Vec2{hub.x, hub.z};
  };
  Vec2 middle;
  for (const Tyre* tyre : tyres) middle += place(tyre) / tyres.size();
  glm::dmat2 scatter(1e-3);
  for (const Tyre* tyre : tyres) scatter += glm::outerProduct(place(tyre) - middle, place(tyre) - middle);
  // Four wheels at z = ±1 and a centre at z = 0.2 give a lean of about 0.05, so shares near 0.3 at
  // z = 1 and 0.2 at z = -1.
  const Vec2 lean = inverse(scatter) * (Vec2{center.x, center.z} - middle);
  const double even = 1.0 / tyres.size();
  double total = 0;
  // No wheel goes below a tenth of an even share, even with the centre beyond the wheels; the next
  // loop scales the sum back to the mass.
  for (Tyre* tyre : tyres) total += tyre->sprung_mass = std::max(even + dot(place(tyre) - middle, lean), even / 10);
  for (Tyre* tyre : tyres) tyre->sprung_mass *= mass / total;
}

void Body::show(const Pose& shown) {
  object().set_pose(shown);
  // Recorded at once, so that adopt_object_pose does not take this write for one of the game's.
  note_shown();
}

void Body::pace(const Pose& from, double time) {
  const Vec3 seen = (world_center() - from.position - from.rotation * center) / time;
  Quat turn = pose.rotation * glm::conjugate(from.rotation);
  if (turn.w < 0) turn = -turn;
  const Vec3 axis{turn.x, turn.y, turn.z};
  velocity = seen;
  spin = normalized(axis) * (2 * std::atan2(length(axis), turn.w) / time);
  // last_pace_ is kept even when the velocity is dropped: a sudden 100 units/s counts as a
  // teleport once, and as motion from the next pace on if it lasts.
  if (distance(seen, std::exchange(last_pace_, seen)) > kSuddenPace || length(spin) > kSuddenSpin) velocity = spin = {};
}

void Body::pace_by_step() {
  // One more pace after the last move finds no way covered and brings the velocity to zero.
  if (moved_in_step_ || paced_by_step_) pace(at_last_step_, kStepTime);
  paced_by_step_ = std::exchange(moved_in_step_, false);
  travel = velocity == Vec3{} ? Vec3{} : pose.position - at_last_step_.position;
  at_last_step_ = previous = pose;
}

void Body::pace_by_frame() {
  if (!paced_by_step_ && frame_time() > 0) pace(moved_in_frame_ ? at_last_frame_ : pose, frame_time());
  moved_in_frame_ = false;
  at_last_frame_ = pose;
}

void Body::apply_forces() {
  if (movable()) {
    velocity += impulse / mass + velocity_change - kUp * (gravity ? kGravity * kStepTime : 0);
    spin += spin_from(angular_impulse) + spin_change;
    // The clamp lets a huge drag stop the body but not throw it backwards.
    velocity *= clamp01(1 - drag * kStepTime);
    spin *= clamp01(1 - angular_drag * kStepTime);
  }
  // Cleared for a body that cannot move too, or requests would pile up until it is freed.
  impulse = velocity_change = angular_impulse = spin_change = {};
  restrain();
}

void Body::restrain() {
  if (kinematic) return;
  if (!is_finite(velocity) || !is_finite(spin)) velocity = spin = {};
  velocity = clamp_length(velocity * free_axes(freeze.position), kTopSpeed);
  if (freeze.rotation != Axes{}) {
    spin = pose.rotation * (glm::conjugate(pose.rotation) * spin * free_axes(freeze.rotation));
  }
  spin = clamp_length(spin, max_spin);
}

void Body::advance(double share) {
  travel = velocity * (kStepTime * share);
  if (const double rate = length(spin); rate > 1e-12) {
    const Vec3 pivot = world_center();
    // The turn is about the centre of mass, so the origin is worked out again from the pivot. The
    // share shortens the way but not the turn.
    pose.rotation = glm::normalize(glm::angleAxis(rate * kStepTime, spin / rate) * pose.rotation);
    pose.position = pivot - pose.rotation * center;
  }
  pose.position += travel;
}

void Body::stop() {
  velocity = spin = travel = last_pace_ = {};
  previous = at_last_step_ = at_last_frame_ = pose;
}

bool Body::quiet() const {
  return length(velocity) < kQuietSpeed && length(spin) < kQuietSpeed && std::ranges::all_of(tyres, &Tyre::quiet);
}

void Body::load_proxy(bool spin_locked) {
  proxy.setMassProps(movable() ? mass : 0, to_bullet(inertia));
  // Must follow setMassProps, which sets its own inverse inertia; a zero here locks that axis.
  proxy.setInvInertiaDiagLocal(to_bullet(movable() && !spin_locked ? free_axes(freeze.rotation) / inertia : Vec3{}));
  proxy.setLinearFactor(to_bullet(free_axes(freeze.position)));
  proxy.setLinearVelocity(to_bullet(velocity));
  proxy.setAngularVelocity(to_bullet(spin));
  // Comes last, since Bullet works out the inertia in world axes here from the values set above.
  proxy.setCenterOfMassTransform(to_bullet(Pose{world_center(), pose.rotation}));
}

void Body::read_proxy() {
  if (!movable()) return;
  velocity = from_bullet(proxy.getLinearVelocity());
  spin = from_bullet(proxy.getAngularVelocity());
  // The solver itself moves a body out of what it has sunk into, without giving it speed.
  const Pose lifted = from_bullet(proxy.getCenterOfMassTransform());
  if (lifted.position == world_center() || !is_finite(lifted.position)) return;
  // The rotation goes first, because the origin is found back from the centre through it.
  if (freeze.rotation != kAllAxes) pose.rotation = glm::normalize(lifted.rotation);
  pose.position = lifted.position - pose.rotation * center;
}

}  // namespace engine::physics
