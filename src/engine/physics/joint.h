#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/physics/rigidbody.h"

namespace engine {
namespace physics {
class Link;
}

enum class JointMotion { kLocked, kLimited, kFree };

/// What a joint allows along or about one axis: units along it, degrees about it, from the pose in which it was joined.
struct JointAxis {
  JointMotion motion = JointMotion::kLocked;
  double low = 0, high = 0;  ///< when limited
  double spring = 0;         ///< N/unit or N·m/radian, towards `target`
  double damper = 0;         ///< N·s/unit or N·m·s/radian
  double target = 0;

  bool operator==(const JointAxis&) const = default;
};

/// Ties the body on its object to another body, or to the world; the two then pass through each other. It takes hold
/// at the next step, as they stand then. Everything may be changed while it holds.
class Joint : public Component {
 public:
  ~Joint() override;

  Rigidbody* connected_body() const { return connected_.get(); }
  /// Null is the world. While the other body is hidden, or once it is destroyed, the joint holds nothing.
  Joint& set_connected_body(Rigidbody* body);
  /// A local point of its own object.
  Vec3 anchor() const { return anchor_; }
  Joint& set_anchor(Vec3 anchor);
  /// A local point of the other body's object, or a point of the world. Until it is set, it is where `anchor` lay when
  /// the joint took hold or the anchor was last changed.
  Vec3 connected_anchor() const;
  Joint& set_connected_anchor(Vec3 anchor);
  /// The joint's x, and roughly its y, in its own object's axes.
  Joint& set_axis(Vec3 axis, Vec3 secondary_axis = kUp);

 protected:
  Joint();
  /// Along x, y and z, then about them.
  const JointAxis& freedom(int index) const { return freedoms_[index]; }
  void set_freedom(int index, const JointAxis& freedom);
  double twist() const;

 private:
  friend class physics::Link;

  void on_enable() final;
  void on_disable() final;

  Ref<Rigidbody> connected_;
  bool to_world_ = true;
  Vec3 anchor_;
  std::optional<Vec3> connected_anchor_;
  Vec3 axis_ = kRight, secondary_axis_ = kUp;
  std::array<JointAxis, 6> freedoms_;
  std::unique_ptr<physics::Link> link_;
};

/// Turns about its axis only.
class HingeJoint final : public Joint {
 public:
  HingeJoint();

  /// Degrees that its own body has turned against the other.
  double angle() const { return twist(); }
  HingeJoint& set_limits(double low, double high);
  HingeJoint& set_spring(double spring, double damper, double target_angle = 0);
};

/// Each of its six freedoms is locked (at first), limited or free, and may be sprung. The turn about y must stay within
/// ±85°, so give the widest turn to x.
class SixAxisJoint final : public Joint {
 public:
  /// `axis` is 0, 1 or 2 for the joint's x, y or z.
  const JointAxis& linear(int axis) const { return freedom(axis); }
  SixAxisJoint& set_linear(int axis, const JointAxis& freedom);
  const JointAxis& angular(int axis) const { return freedom(3 + axis); }
  SixAxisJoint& set_angular(int axis, const JointAxis& freedom);
};

}  // namespace engine
