/*
 * Stores an object's pose relative to its parent and derives the cached world pose when it is
 * read. World-space setters convert into the parent's frame and end in the local setters, which
 * count the write and mark the subtree stale. The next read climbs to the nearest fresh ancestor
 * and recalculates down from there.
 */
#include "engine/scene/object.h"

namespace engine {

Object& Object::set_local_position(Vec3 position) {
  local_position_ = position;
  return pose_written();
}

Object& Object::set_local_rotation(Quat rotation) {
  // `set_rotation` and `direction_to_local` use the conjugate as the inverse, which holds for unit
  // quaternions only.
  local_rotation_ = glm::normalize(rotation);
  return pose_written();
}

Object& Object::set_local_scale(Vec3 scale) {
  local_scale_ = scale;
  return pose_written();
}

Object& Object::set_position(Vec3 position) {
  return set_local_position(parent_ ? parent_->to_local(position) : position);
}

Object& Object::set_rotation(Quat rotation) {
  return set_local_rotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vec3 Object::scale() const { return {length(basis()[0]), length(basis()[1]), length(basis()[2])}; }

Vec3 Object::to_local(Vec3 world_point) const {
  // A zero scale on an axis leaves no inverse, so `set_position` under such a parent gives local
  // zero.
  if (glm::determinant(basis()) == 0) return {};
  return inverse(basis()) * (world_point - position());
}

void Object::rotate_around(Vec3 point, Vec3 axis, double angle) {
  const Quat turn = angle_axis(angle, axis);
  set_pose({point + turn * (position() - point), turn * rotation()});
}

void Object::look_at(Vec3 point, Vec3 up) {
  if (point != position()) set_rotation(look_rotation(point - position(), up));
}

void Object::update_world() const {
  Mat3 axes = glm::mat3_cast(local_rotation_);
  for (int i = 0; i < 3; ++i) axes[i] *= local_scale_[i];
  if (parent_) {
    const WorldPose& above = parent_->world();
    world_ = {above.position + above.basis * local_position_, above.rotation * local_rotation_, above.basis * axes};
  } else {
    world_ = {local_position_, local_rotation_, axes};
  }
  world_stale_ = false;
}

Object& Object::pose_written() {
  ++pose_writes_;
  mark_world_stale();
  return *this;
}

// Everything below a stale object is stale, so a subtree that nobody reads costs nothing to move.
void Object::mark_world_stale() {
  if (world_stale_) return;
  // Set before the hooks, so an `on_moved` that reads the pose gets the new one.
  world_stale_ = true;
  if (pose_watched_) {
    for (const auto& component : components_) component->on_moved();
  }
  for (Object* child : children_) {
    if (!child->world_stale_) child->mark_world_stale();
  }
}

}  // namespace engine
