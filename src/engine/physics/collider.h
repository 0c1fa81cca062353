#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
namespace physics {
class Shape;
class TriangleMesh;
struct Polytope;
}  // namespace physics

class Rigidbody;

/// A shape that follows its object's pose and scale. It belongs to the nearest body at or above its object; with none
/// it is static, and may still be moved. `set_enabled(false)` takes it out of the world, and sends no exit.
class Collider : public Component {
 public:
  ~Collider() override;

  /// A trigger stops nothing, and reports what overlaps it, so long as one of the two has a body.
  bool is_trigger() const { return settings_.trigger; }
  Collider& set_trigger(bool trigger = true);
  /// Two colliders rub with the geometric mean of theirs, so 0 slides on anything. 0.6 at first.
  double friction() const { return settings_.friction; }
  Collider& set_friction(double friction);
  /// 0..1; the greater of the two counts.
  double bounce() const { return settings_.bounce; }
  Collider& set_bounce(double bounce);
  /// The game's own number for what this is made of; wheels and casts report it.
  int surface() const { return settings_.surface; }
  Collider& set_surface(int surface);

  /// Null for a static collider.
  Rigidbody* body() const;
  /// In the world.
  Bounds bounds() const;
  /// The point itself if it lies inside. For a mesh, the nearest point of its bounds.
  Vec3 closest_point(Vec3 world_point) const;

 protected:
  Collider();
  /// After a change of form or kind.
  void reshape();
  void copy_settings_to(Collider& copy) const;

 private:
  friend class physics::Shape;

  struct Settings {
    bool trigger = false;
    double friction = 0.6;
    double bounce = 0;
    int surface = 0;
  };

  /// Tells `shape` its form, for an object of that size in the world.
  virtual void describe(physics::Shape& shape, Vec3 scale) const = 0;

  void on_enable() final;
  void on_disable() final;
  void on_moved() final;
  void on_reparented() final;
  void on_relayered() final;

  Settings settings_;
  std::unique_ptr<physics::Shape> shape_;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : size_(size), center_(center) {}

  Vec3 size() const { return size_; }
  BoxCollider& set_size(Vec3 size);
  Vec3 center() const { return center_; }
  BoxCollider& set_center(Vec3 center);

 private:
  void describe(physics::Shape& shape, Vec3 scale) const override;
  void clone_to(Object& copy) const override;

  Vec3 size_, center_;
};

/// It stays round: the largest axis of the scale counts.
class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(double radius = 0.5, Vec3 center = {}) : radius_(radius), center_(center) {}

  double radius() const { return radius_; }
  SphereCollider& set_radius(double radius);
  Vec3 center() const { return center_; }
  SphereCollider& set_center(Vec3 center);

 private:
  void describe(physics::Shape& shape, Vec3 scale) const override;
  void clone_to(Object& copy) const override;

  double radius_;
  Vec3 center_;
};

/// Its height runs from tip to tip along `axis`, which is `kRight`, `kUp` or `kForward`.
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(double radius = 0.5, double height = 2, Vec3 center = {}, Vec3 axis = kUp)
      : radius_(radius), height_(height), center_(center), axis_(axis) {}

  double radius() const { return radius_; }
  CapsuleCollider& set_radius(double radius);
  double height() const { return height_; }
  CapsuleCollider& set_height(double height);
  Vec3 center() const { return center_; }
  CapsuleCollider& set_center(Vec3 center);

 private:
  void describe(physics::Shape& shape, Vec3 scale) const override;
  void clone_to(Object& copy) const override;

  double radius_, height_;
  Vec3 center_, axis_;
};

/// The convex hull of some points. Any number will do: only a few dozen outermost ones are kept.
class ConvexCollider final : public Collider {
 public:
  explicit ConvexCollider(std::span<const Vec3> points);
  explicit ConvexCollider(std::shared_ptr<const physics::Polytope> hull) : hull_(std::move(hull)) {}

 private:
  void describe(physics::Shape& shape, Vec3 scale) const override;
  void clone_to(Object& copy) const override;

  std::shared_ptr<const physics::Polytope> hull_;
};

/// Triangles, ready for any number of colliders to share.
using CollisionMesh = std::shared_ptr<const physics::TriangleMesh>;

/// Three indices to a triangle, in either winding. `surfaces` is empty, or has one surface for each triangle.
CollisionMesh make_collision_mesh(std::vector<Vec3> points, std::vector<std::uint32_t> indices,
                                  std::vector<int> surfaces = {});

/// Triangles that are solid from both sides. For what is static or kinematic: two meshes never meet.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(CollisionMesh mesh) : mesh_(std::move(mesh)) {}
  MeshCollider(std::vector<Vec3> points, std::vector<std::uint32_t> indices, std::vector<int> surfaces = {})
      : mesh_(make_collision_mesh(std::move(points), std::move(indices), std::move(surfaces))) {}

 private:
  void describe(physics::Shape& shape, Vec3 scale) const override;
  void clone_to(Object& copy) const override;

  CollisionMesh mesh_;
};

/// Makes two colliders, or everything on two layers, pass through each other, unseen by triggers and wheels too.
void ignore_collision(Collider& a, Collider& b, bool ignore = true);
void ignore_layer_collision(int layer_a, int layer_b, bool ignore = true);

}  // namespace engine
