#pragma once

#include "engine/physics/joint.h"

class btGeneric6DofSpring2Constraint;
class btTypedConstraint;

namespace engine::physics {

/// A joint as the world knows it.
class Link {
 public:
  explicit Link(Joint& joint);
  ~Link();

  /// Finds the two bodies and takes hold if it has not yet. False while either is missing.
  bool find_bodies();
  /// Brought up to date for this step.
  btTypedConstraint& constraint();
  /// Takes hold afresh at the next step.
  void let_go();
  /// Wakes both bodies.
  void disturb();
  /// Where the own anchor lies for the other body.
  Vec3 natural_anchor() const;
  double twist() const;

  Body* own = nullptr;
  Body* other = nullptr;  ///< null for the world
  std::optional<Vec3> held_anchor;

 private:
  Quat own_axes() const;
  void set_freedom(int index, const JointAxis& freedom);

  Joint& joint_;
  std::optional<Quat> other_axes_;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
};

}  // namespace engine::physics
