#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>

#include "engine/physics/geometry/placing.h"
#include "engine/physics/rigidbody.h"

struct btDbvtNode;

namespace engine::physics {

class Shape;
class Tyre;

/// A rigid body as the world knows it. It keeps the true pose; its object shows that or an interpolated one.
class Body : public Tracked {
 public:
  explicit Body(Rigidbody& component);
  static Body& of(const Rigidbody& component) { return *component.body_; }
  /// The nearest one in the world at or above an object.
  static Body* above(const Object& object);

  Object& object() const { return component.object(); }
  /// Whether forces and contacts can move it.
  bool movable() const { return !kinematic && freeze != kFreezeAll; }
  Vec3 world_center() const { return pose.position + pose.rotation * center; }
  Vec3 velocity_at(Vec3 point) const { return velocity + cross(spin, point - world_center()); }
  /// The change of spin that an angular impulse makes.
  Vec3 spin_from(Vec3 angular_impulse) const;
  /// What its solid shapes have reached or may reach from `pose`, in units.
  double reach() const { return length(glm::max(solid_bounds.max - center, center - solid_bounds.min)); }

  /// Starts from where its object is.
  void start_at_object();
  /// Takes over what the game has written to its object, and tells whether there was anything.
  bool adopt_object_pose();
  /// Tells whether a shape has moved on it.
  bool follow_shapes();
  /// Works out bounds, centre of mass, inertia and the wheels' shares of the weight.
  void measure();
  void show(const Pose& shown);
  const Placing& shown_placing() const { return shown_placing_; }
  /// Counts the changes of the shown pose.
  std::uint64_t showings() const { return showings_; }

  /// A kinematic body's velocity is how the game moves it: from step to step, or else from frame to frame.
  void pace_by_step();
  void pace_by_frame();
  void apply_forces();
  /// Holds the velocities to their caps and the frozen axes.
  void restrain();
  /// Moves by a share of one step's way.
  void advance(double share);
  void stop();
  bool quiet() const;

  /// Fills and reads `proxy`, through which Bullet's solver works.
  void load_proxy(bool spin_locked = false);
  void read_proxy();

  Rigidbody& component;
  double mass = 1;
  double drag = 0, angular_drag = 0.05;
  double max_spin = 7;
  bool gravity = true, kinematic = false, interpolated = true;
  Freeze freeze;
  std::optional<Vec3> given_center, given_inertia;

  Pose pose, previous;
  Vec3 velocity, spin;
  Vec3 travel;            ///< in the last step; a teleport does not count
  Vec3 planned_velocity;  ///< before the solver
  Vec3 center, inertia{1};
  // What the game has asked for the next step.
  Vec3 impulse, velocity_change, angular_impulse, spin_change;

  std::vector<Shape*> shapes;
  std::vector<Tyre*> tyres;
  Bounds all_bounds, solid_bounds;  ///< in its own axes
  const Shape* largest_solid = nullptr;
  btDbvtNode* leaf = nullptr;
  btRigidBody proxy;

  bool in_world = false, awake = false, queued = false, measured = false;
  bool written_in_step = false;   ///< when its object was last moved
  int depth = 0;                  ///< of its object in the scene
  double quiet_time = 0;          ///< seconds
  std::uint64_t pushed_in = 0;    ///< the last step in which its forces were applied
  std::uint64_t searched_in = 0;  ///< the last step in which its contacts were sought
  std::uint64_t sensed_in = 0;    ///< the last step in which its triggers were tested
  Body* island_parent = this;
  int island = 0;

 private:
  void note_shown();
  void pace(const Pose& from, double time);
  void share_weight();

  Pose shown_;
  Placing shown_placing_;
  Vec3 scale_;
  std::uint64_t showings_ = 0;
  Pose at_last_step_, at_last_frame_;
  Vec3 last_pace_;
  bool moved_in_step_ = false, moved_in_frame_ = false, paced_by_step_ = false;
};

}  // namespace engine::physics
