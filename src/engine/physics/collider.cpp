/*
 * Holds the settings and form of each collider and tells the physics world when they change. A
 * change of form drops the one that the Shape holds and queues the Shape; `describe` supplies the
 * new one through `Shape::become`. Queries let the world catch up first, so that they see changes
 * still waiting in its queue.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision.h"
#include "engine/physics/geometry/triangle_mesh.h"
#include "engine/physics/world/world.h"

namespace engine {

using physics::Shape;
using physics::world;

namespace {

double largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

/// A collider that is out of the world is measured on the spot.
const Shape& up_to_date(const Collider& collider) {
  Shape& shape = Shape::of(collider);
  world().catch_up();
  if (!collider.running()) shape.read_object();
  // Even a query on a const collider can leave the world work to do, by queueing the body here.
  if (shape.body && shape.body->follow_shapes()) world().queue(*shape.body);
  return shape;
}

}  // namespace

// The derived part does not exist yet and `describe` is still pure virtual, so the Shape's
// constructor must not ask for the form.
Collider::Collider() : shape_(std::make_unique<Shape>(*this)) {}

Collider::~Collider() = default;

Collider& Collider::set_trigger(bool trigger) {
  if (std::exchange(settings_.trigger, trigger) == trigger || !running()) return *this;
  // Removed and added again so that the world files it by its new kind. The setting has already
  // changed when `remove` runs.
  world().remove(*shape_);
  world().add(*shape_);
  return *this;
}

Collider& Collider::set_friction(double friction) {
  settings_.friction = std::max(friction, 0.0);
  return *this;
}

Collider& Collider::set_bounce(double bounce) {
  settings_.bounce = clamp01(bounce);
  return *this;
}

Collider& Collider::set_surface(int surface) {
  settings_.surface = surface;
  return *this;
}

Rigidbody* Collider::body() const {
  // A reparented or disabled collider's link to its body may be out of date, so the parents are
  // searched instead.
  if (shape_->homeless || !running()) return object().get_in_parents<Rigidbody>();
  return shape_->body ? &shape_->body->component : nullptr;
}

Bounds Collider::bounds() const {
  const Shape& shape = up_to_date(*this);
  return shape.is_mesh() || shape.local_bounds().empty() ? shape.bounds() : shape.convex().bounds();
}

Vec3 Collider::closest_point(Vec3 world_point) const {
  const Shape& shape = up_to_date(*this);
  // With no points there is nothing to measure: `gap_between` reads the first point of both
  // solids.
  if (shape.local_bounds().empty()) return object().position();
  if (shape.is_mesh()) return glm::clamp(world_point, shape.bounds().min, shape.bounds().max);
  // The point is measured as a solid of one point and no radius. From (3, 0, 0) to a ball of
  // radius 1 at the origin, the normal is (1, 0, 0) and the distance 2, which gives (1, 0, 0).
  // Inside, the distance is negative and counts as 0, so the point comes back unchanged.
  const physics::Gap gap = gap_between({.points = {&world_point, 1}}, shape.convex());
  return world_point - gap.normal * std::max(gap.distance, 0.0);
}

void Collider::reshape() {
  shape_->forget_form();
  if (running()) world().queue(*shape_);
}

void Collider::copy_settings_to(Collider& copy) const {
  // Settings go over before `set_enabled`, so that whatever it sets off sees them. Ignored pairs
  // are not copied.
  copy.settings_ = settings_;
  copy.set_enabled(enabled());
}

void Collider::on_enable() {
  object().watch_pose();
  world().add(*shape_);
}

void Collider::on_disable() { world().remove(*shape_); }

void Collider::on_moved() {
  if (!running()) return;
  if (!shape_->body) return world().queue(*shape_);
  if (!shape_->body->awake) world().queue(*shape_->body);
}

void Collider::on_reparented() {
  // Set even while disabled, so that `body()` does not rely on the old link.
  shape_->homeless = true;
  if (running()) world().queue(*shape_);
}

// The still shapes' branches know the layers below them.
void Collider::on_relayered() {
  if (running()) world().queue(*shape_);
}

BoxCollider& BoxCollider::set_size(Vec3 size) {
  // `exchange` stores the new value and returns the old one, so setting an equal size costs no
  // rebuild.
  if (std::exchange(size_, size) != size) reshape();
  return *this;
}

BoxCollider& BoxCollider::set_center(Vec3 center) {
  if (std::exchange(center_, center) != center) reshape();
  return *this;
}

void BoxCollider::describe(Shape& shape, Vec3) const { shape.become(physics::box_polytope(size_, center_)); }

void BoxCollider::clone_to(Object& copy) const { copy_settings_to(copy.add<BoxCollider>(size_, center_)); }

SphereCollider& SphereCollider::set_radius(double radius) {
  if (std::exchange(radius_, radius) != radius) reshape();
  return *this;
}

SphereCollider& SphereCollider::set_center(Vec3 center) {
  if (std::exchange(center_, center) != center) reshape();
  return *this;
}

void SphereCollider::describe(Shape& shape, Vec3 scale) const {
  shape.become({.points = {center_}}, radius_ * largest(scale));
}

void SphereCollider::clone_to(Object& copy) const { copy_settings_to(copy.add<SphereCollider>(radius_, center_)); }

CapsuleCollider& CapsuleCollider::set_radius(double radius) {
  if (std::exchange(radius_, radius) != radius) reshape();
  return *this;
}

CapsuleCollider& CapsuleCollider::set_height(double height) {
  if (std::exchange(height_, height) != height) reshape();
  return *this;
}

CapsuleCollider& CapsuleCollider::set_center(Vec3 center) {
  if (std::exchange(center_, center) != center) reshape();
  return *this;
}

void CapsuleCollider::describe(Shape& shape, Vec3 scale) const {
  // The radius is given in world units, but the points in the object's own, hence the division by
  // the scale along the axis. With radius 0.5, height 2, axis up and scale (1, 3, 2), the radius
  // is 1 and `half` is 1 - 1/3; scaled by 3 that is 2, and with the radius 3, half of the scaled
  // height 6. A capsule too short for its radius becomes a ball.
  const double radius = radius_ * largest(scale * (1.0 - axis_));
  const Vec3 half = axis_ * std::max(0.0, height_ / 2 - radius / std::max(dot(scale, axis_), 1e-9));
  shape.become({.points = {center_ - half, center_ + half}}, radius);
}

void CapsuleCollider::clone_to(Object& copy) const {
  copy_settings_to(copy.add<CapsuleCollider>(radius_, height_, center_, axis_));
}

ConvexCollider::ConvexCollider(std::span<const Vec3> points)
    : hull_(std::make_shared<physics::Polytope>(physics::convex_hull(points))) {}

void ConvexCollider::describe(Shape& shape, Vec3) const { shape.become(hull_); }

// The copy shares the hull, so it is not computed again.
void ConvexCollider::clone_to(Object& copy) const { copy_settings_to(copy.add<ConvexCollider>(hull_)); }

CollisionMesh make_collision_mesh(std::vector<Vec3> points, std::vector<std::uint32_t> indices,
                                  std::vector<int> surfaces) {
  return std::make_shared<physics::TriangleMesh>(std::move(points), std::move(indices), std::move(surfaces));
}

void MeshCollider::describe(Shape& shape, Vec3) const { shape.become(mesh_); }

void MeshCollider::clone_to(Object& copy) const { copy_settings_to(copy.add<MeshCollider>(mesh_)); }

void ignore_collision(Collider& a, Collider& b, bool ignore) {
  for (const auto& [own, other] : {std::pair(&Shape::of(a), &Shape::of(b)), std::pair(&Shape::of(b), &Shape::of(a))}) {
    // Dead references and any earlier entry for the other shape go first, so repeated calls add no
    // duplicates, and with `ignore` false this alone ends the ignoring.
    std::erase_if(own->ignored, [gone = other](const Ref<Shape>& each) { return !each || each.get() == gone; });
    if (ignore) own->ignored.emplace_back(other);
    if (own->body) world().wake(*own->body);
  }
}

void ignore_layer_collision(int layer_a, int layer_b, bool ignore) {
  world().set_layers_meet(layer_a, layer_b, !ignore);
}

Object& Collision::other_object() const {
  const Rigidbody* body = other.body();
  return body ? body->object() : other.object();
}

}  // namespace engine
