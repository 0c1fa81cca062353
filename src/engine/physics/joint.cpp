/*
 * Holds a joint's settings and tells its link when they change. Setters store the value and then
 * either disturb the link or make it let go; enabling and disabling add the link to the world and
 * remove it. The hinge and the six-axis joint are only different ways to fill the same six
 * freedoms.
 */
#include "engine/physics/joint.h"

#include "engine/physics/world/link.h"
#include "engine/physics/world/world.h"

namespace engine {
namespace {

constexpr int kTwist = 3;  ///< the freedom about x

}  // namespace

Joint::Joint() : link_(std::make_unique<physics::Link>(*this)) {}

Joint::~Joint() = default;

Joint& Joint::set_connected_body(Rigidbody* body) {
  // Lets go first, while `connected_` still names the old body.
  link_->let_go();
  connected_ = body;
  // Remembers that null was chosen, which a reference to a body since destroyed could not tell.
  to_world_ = !body;
  link_->disturb();
  return *this;
}

Joint& Joint::set_anchor(Vec3 anchor) {
  anchor_ = anchor;
  // The held point belonged to the old anchor; one set by hand stays.
  link_->held_anchor.reset();
  link_->disturb();
  return *this;
}

Vec3 Joint::connected_anchor() const {
  if (connected_anchor_) return *connected_anchor_;
  return link_->held_anchor ? *link_->held_anchor : link_->natural_anchor();
}

Joint& Joint::set_connected_anchor(Vec3 anchor) {
  connected_anchor_ = anchor;
  link_->disturb();
  return *this;
}

Joint& Joint::set_axis(Vec3 axis, Vec3 secondary_axis) {
  axis_ = axis;
  secondary_axis_ = secondary_axis;
  link_->let_go();
  return *this;
}

void Joint::set_freedom(int index, const JointAxis& freedom) {
  // Only a real change disturbs the link. An index outside 0 to 5 throws, so `set_angular(3, ...)`
  // does, as 3 + 3 is 6.
  if (std::exchange(freedoms_.at(index), freedom) != freedom) link_->disturb();
}

double Joint::twist() const { return link_->twist(); }

void Joint::on_enable() { physics::world().add(*link_); }

void Joint::on_disable() { physics::world().remove(*link_); }

HingeJoint::HingeJoint() { set_freedom(kTwist, {.motion = JointMotion::kFree}); }

HingeJoint& HingeJoint::set_limits(double low, double high) {
  const JointAxis now = freedom(kTwist);
  // Setting limits also switches a free hinge to limited, and keeps its spring; `set_spring` in
  // turn keeps motion and limits.
  set_freedom(kTwist, {JointMotion::kLimited, low, high, now.spring, now.damper, now.target});
  return *this;
}

HingeJoint& HingeJoint::set_spring(double spring, double damper, double target_angle) {
  const JointAxis now = freedom(kTwist);
  set_freedom(kTwist, {now.motion, now.low, now.high, spring, damper, target_angle});
  return *this;
}

SixAxisJoint& SixAxisJoint::set_linear(int axis, const JointAxis& freedom) {
  set_freedom(axis, freedom);
  return *this;
}

SixAxisJoint& SixAxisJoint::set_angular(int axis, const JointAxis& freedom) {
  set_freedom(kTwist + axis, freedom);
  return *this;
}

}  // namespace engine
