#pragma once

#include <array>
#include <vector>

#include "engine/physics/geometry/bounds_tree.h"
#include "engine/physics/world/body.h"
#include "engine/physics/world/contacts.h"
#include "engine/physics/world/triggers.h"
#include "engine/scene/system.h"

namespace engine::physics {

class Link;

/// Everything that physics knows. A step visits only the bodies that are awake; the scene's changes wait in queues
/// until `catch_up`.
class World final : public System {
 public:
  void add(Body& body);
  void remove(Body& body);
  void add(Shape& shape);
  void remove(Shape& shape);
  void remove(Tyre& tyre);
  void add(Link& link);
  void remove(Link& link);

  /// Its object, form or settings have changed.
  void queue(Body& body);
  void queue(Shape& shape);
  void queue(Tyre& tyre);
  void catch_up();

  /// Also starts its wait for sleep afresh.
  void wake(Body& body);
  /// Only makes sure that it takes part in this step.
  void rouse(Body& body);
  void put_to_sleep(Body& body);

  /// Fills `found` with the shapes that a box may meet on its way, of the layers asked for (one bit for each). A search
  /// of every layer may leave out the still shapes that are solid.
  void find_shapes(const Bounds& box, Vec3 motion, std::vector<Shape*>& found, const Body* except = nullptr,
                   std::uint32_t layers = ~0u, bool still_triggers_only = false);
  /// As `find_shapes`, between steps: it first takes in all that the game has changed.
  std::vector<Shape*> look_up(const Bounds& box, Vec3 motion, std::uint32_t layers = ~0u);

  void set_layers_meet(int a, int b, bool meet);
  bool layers_meet(const Object& a, const Object& b) const { return !(ignored_layers_[a.layer()] >> b.layer() & 1); }
  /// One bit for each layer that meets this one.
  std::uint32_t layers_met_by(int layer) const { return ~ignored_layers_.at(layer); }
  bool may_meet(const Shape& a, const Shape& b) const;
  /// Bodies that are joined, or of which one rides in the other's subtree, do not collide.
  bool pass_through(const Body& a, const Body* b) const;

  std::uint64_t steps() const { return steps_; }

 private:
  SystemOrder order() const override { return SystemOrder::kPhysics; }
  void before_step() override;
  void step() override;
  void after_steps() override;
  void end_frame() override;

  void refresh(Body& body);
  void refresh(Shape& shape);
  void refresh(Tyre& tyre);
  void detach(Shape& shape);
  void queue_parts_below(Object& object);
  void file(Body& body, Vec3 motion = {});
  void wake_within(const Bounds& bounds);
  void follow_shapes();
  void show_poses(double blend);

  void push(Body& body);
  void find_interactions();
  void rouse_riders(const Body& body);
  void build_islands();
  void move(Body& body);
  void let_islands_sleep();

  /// A still shape's kinds in `statics_`: a bit for its layer, and `kTrigger` for a trigger.
  static constexpr std::uint64_t kTrigger = 1ull << 32;
  static std::uint64_t kinds_of(const Shape& shape);

  BoundsTree<Shape> statics_{&World::kinds_of};
  BoundsTree<Body> bodies_;
  std::vector<Body*> awake_;
  std::vector<Link*> links_, holding_;
  std::vector<Ref<Body>> queued_bodies_;
  std::vector<Ref<Shape>> queued_shapes_;
  std::vector<Ref<Tyre>> queued_tyres_;
  std::array<std::uint32_t, 32> ignored_layers_{};

  Contacts contacts_{*this};
  Triggers triggers_{*this};
  Solver solver_;
  std::vector<Island> islands_;
  std::vector<Body*> near_bodies_;
  std::uint64_t steps_ = 0, last_shape_id_ = 0;
};

inline World& world() { return system<World>(); }

}  // namespace engine::physics
