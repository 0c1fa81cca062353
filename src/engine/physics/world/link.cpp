/*
 * Turns a joint of the game into a Bullet constraint with six axes, between two bodies or one body
 * and the world. `World::step` calls `find_bodies` first; on its first success that records the
 * partner's anchor and axes, which stay until `let_go` drops them. `constraint` may follow only
 * where `find_bodies` returned true, since it dereferences `own` and the recorded axes.
 */
#include "engine/physics/world/link.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/world/world.h"

namespace engine::physics {
namespace {

constexpr double kCorrection = 0.4;  ///< share of a joint's error that a step takes back

Body* in_world(const Rigidbody* component) {
  return component && Body::of(*component).in_world ? &Body::of(*component) : nullptr;
}

/// A local point of a body's object, as seen from its centre of mass.
btTransform frame_on(const Body* body, Vec3 anchor, Quat axes) {
  // The centre is subtracted after scaling: an anchor at x = 1 under a scale of 2, with the centre
  // at 0.5, lies at 1.5. Without a body the anchor is already a point of the world.
  return to_bullet(Pose{body ? anchor * body->object().scale() - body->center : anchor, axes});
}

}  // namespace

Link::Link(Joint& joint) : joint_(joint) {}

Link::~Link() = default;

Quat Link::own_axes() const {
  const Vec3 x = normalized(joint_.axis_);
  Vec3 y = normalized(project_on_plane(joint_.secondary_axis_, x));
  // A secondary axis that is zero or parallel to the main one leaves nothing after projection, so
  // some perpendicular stands in and the basis stays square.
  if (y == Vec3{}) y = perpendicular(x);
  return glm::quat_cast(Mat3(x, y, cross(x, y)));
}

Vec3 Link::natural_anchor() const {
  const Vec3 point = joint_.object().to_world(joint_.anchor_);
  return joint_.connected_ ? joint_.connected_->object().to_local(point) : point;
}

bool Link::find_bodies() {
  if (!own || !own->in_world) own = in_world(joint_.object().get<Rigidbody>());
  other = in_world(joint_.connected_.get());
  // A missing partner counts as the world only if `to_world_` says so. Otherwise a partner out of
  // the world would leave this body pinned in space.
  if (!own || own == other || (!other && !joint_.to_world_)) return false;
  if (!held_anchor) held_anchor = natural_anchor();
  // The own axes as the partner sees them at this moment. Both frames coincide now, so later turns
  // are measured from the pose in which the joint took hold.
  if (!other_axes_)
    other_axes_ = glm::conjugate(other ? other->pose.rotation : Quat{}) * own->pose.rotation * own_axes();
  return true;
}

void Link::let_go() {
  disturb();
  held_anchor.reset();
  other_axes_.reset();
}

void Link::disturb() {
  if (!joint_.running() && !own) return;
  // Asks the components, as `own` and `other` hold just what the last `find_bodies` saw.
  for (const Rigidbody* component : {joint_.object().get<Rigidbody>(), joint_.connected_.get()}) {
    if (Body* body = in_world(component)) world().wake(*body);
  }
}

void Link::set_freedom(int index, const JointAxis& freedom) {
  // Bullet measures the other body's shift from the own one, but the own body's turn against the other.
  const double unit = index < 3 ? -1 : radians(1);
  switch (freedom.motion) {
    case JointMotion::kLocked: constraint_->setLimit(index, 0, 0); break;
    // Bullet takes a lower limit above the upper one as no limit.
    case JointMotion::kFree: constraint_->setLimit(index, 1, -1); break;
    case JointMotion::kLimited:
      // A negative unit swaps the ends: a shift from -1 to 3 becomes 1 and -3, which must go in as
      // -3 and 1, or Bullet would read the axis as free.
      constraint_->setLimit(index, std::min(freedom.low * unit, freedom.high * unit),
                            std::max(freedom.low * unit, freedom.high * unit));
  }
  constraint_->enableSpring(index, freedom.motion != JointMotion::kLocked && freedom.spring + freedom.damper > 0);
  constraint_->setStiffness(index, freedom.spring);
  constraint_->setDamping(index, freedom.damper);
  constraint_->setEquilibriumPoint(index, freedom.target * unit);
  constraint_->setParam(BT_CONSTRAINT_STOP_ERP, kCorrection, index);
}

btTypedConstraint& Link::constraint() {
  btRigidBody& far_end = other ? other->proxy : btTypedConstraint::getFixedBody();
  // The proxies come first, because `setFrames` works out the joint's present state from their
  // transforms.
  own->load_proxy();
  if (other) other->load_proxy();
  const btTransform near_frame = frame_on(own, joint_.anchor_, own_axes());
  const btTransform far_frame = frame_on(other, joint_.connected_anchor(), *other_axes_);
  // Bullet binds a constraint to its two bodies for life, so another partner needs a new one.
  if (!constraint_ || &constraint_->getRigidBodyA() != &own->proxy || &constraint_->getRigidBodyB() != &far_end) {
    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(own->proxy, far_end, near_frame, far_frame);
  }
  constraint_->setFrames(near_frame, far_frame);
  for (int index = 0; index < 6; ++index) set_freedom(index, joint_.freedoms_[index]);
  return *constraint_;
}

double Link::twist() const {
  if (!other_axes_) return 0;
  const Quat far_axes = (joint_.connected_ ? joint_.connected_->object().rotation() : Quat{}) * *other_axes_;
  const Quat turn = glm::conjugate(far_axes) * joint_.object().rotation() * own_axes();
  // The x and w parts alone hold the turn about the joint's axis: 90 degrees gives 0.707 for both,
  // so 45 doubled.
  return delta_angle(0, degrees(2 * std::atan2(turn.x, turn.w)));
}

}  // namespace engine::physics
