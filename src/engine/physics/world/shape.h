#pragma once

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/geometry/convex.h"
#include "engine/physics/geometry/polytope.h"

struct btDbvtNode;

namespace engine::physics {

class Body;

/// A collider as the world knows it.
class Shape : public Tracked {
 public:
  explicit Shape(Collider& collider) : collider(collider) {}
  static Shape& of(const Collider& collider) { return *collider.shape_; }

  // The forms that a collider may take, in its object's space. A round one's radius is in the world's units.
  void become(Polytope polytope, double radius = 0);
  void become(std::shared_ptr<const Polytope> polytope);
  void become(std::shared_ptr<const TriangleMesh> mesh);

  void forget_form() { described_scale_.reset(); }
  /// Takes over the collider's form and the object's place afresh.
  void read_object();
  /// For a shape on a body: follows its object there, and tells whether that has moved.
  bool follow_object();
  /// Ends the motion that `follow_object` saw.
  void hold_still() { was_placed_.reset(), slide_time_ = 0; }
  /// A motion that is made in frames took their time, not a step's.
  void count_frame() { slide_time_ += was_placed_ ? frame_time() : 0; }

  bool solid() const { return !collider.is_trigger(); }
  bool is_mesh() const { return mesh_ != nullptr; }
  /// In its body's unscaled axes; in the world if it has no body. Empty if it has no size.
  const Bounds& local_bounds() const { return local_bounds_; }
  Bounds bounds() const;
  double thickness() const { return thickness_; }
  /// Not for a mesh.
  Convex convex() const;
  /// Its form in its object's space, and where that lies: in its body's unscaled axes, or in the world if it has no
  /// body. Null for a mesh.
  const Polytope* polytope() const { return polytope_.get(); }
  double radius() const { return radius_; }
  const Placing& placing() const { return placing_; }
  /// Adds the pieces that a box may meet on its way.
  void collect(const Bounds& box, Vec3 motion, std::vector<Piece>& pieces) const;
  /// Of its surface: its body's motion, and its own on that body.
  Vec3 velocity_at(Vec3 point) const;

  Collider& collider;
  Body* body = nullptr;
  std::uint64_t id = 0;  ///< new with every enabling; 0 while out of the world
  btDbvtNode* leaf = nullptr;
  bool queued = false;
  bool homeless = true;  ///< which body it belongs to is not known
  std::vector<Ref<Shape>> ignored;

 private:
  std::uint32_t count_pose_writes() const;
  void place_in_world() const;

  std::shared_ptr<const Polytope> polytope_;
  std::shared_ptr<const TriangleMesh> mesh_;
  double radius_ = 0;
  double thickness_ = 0;
  Placing placing_;
  std::optional<Placing> was_placed_;
  double slide_time_ = 0;  ///< seconds
  Bounds local_bounds_;
  std::uint32_t pose_writes_ = 0;
  std::optional<Vec3> described_scale_;

  mutable std::optional<std::uint64_t> placed_for_;  ///< the showing of its body for which the rest holds
  mutable Placing to_world_, from_world_;
  mutable std::vector<Vec3> points_, normals_;
};

/// Two shapes that touch or overlap, remembered from step to step.
class ShapePair {
 public:
  using Key = std::pair<std::uint64_t, std::uint64_t>;

  ShapePair(Shape& a, Shape& b) : a(a), b(b), key_(key_of(a, b)) {}
  static Key key_of(const Shape& a, const Shape& b) { return std::minmax(a.id, b.id); }
  /// Neither has left the world since.
  bool stands() const { return a && b && key_of(*a, *b) == key_; }

  Ref<Shape> a, b;

 private:
  Key key_;
};

/// Calls `tell` with the shape's object, then with its body's if that is another.
void for_each_listener(const Shape& shape, const std::function<void(Object&)>& tell);

}  // namespace engine::physics
