#pragma once

#include <map>

#include "engine/physics/geometry/patch.h"
#include "engine/physics/world/shape.h"
#include "engine/physics/world/solver.h"

namespace engine::physics {

class World;

/// Finds where solid shapes touch or will within the step, and tells the game. A contact is made ahead of time, from a
/// sweep, and only keeps its bodies from closing more than the room between them: so nothing tunnels.
class Contacts {
 public:
  /// Two shapes and their contacts. `a` is on a movable body.
  struct Touch {
    ShapePair pair;
    std::vector<Contact> contacts, last_contacts;
    Vec3 relative_velocity;  ///< of `b` to `a`, before the solver
    double room = 0;         ///< the least
    std::uint64_t step = 0;  ///< in which it was last found
    bool told = false;       ///< the game has had its enter
  };

  explicit Contacts(World& world) : world_(world) {}

  void begin_step() { found_.clear(); }
  void search(Body& body);
  /// In this step.
  const std::vector<Touch*>& found() const { return found_; }
  void tell_game();

 private:
  /// A piece of another shape that may be in the way.
  struct Obstacle {
    Shape* shape;
    Piece piece;
    Gap gap;
  };

  void search(Shape& shape, double margin);
  void meet(Shape& shape, const Obstacle& obstacle, double margin);
  Vec3 gentlest_normal(const Convex& own, const Convex& other, Vec3 normal, Vec3 motion, double skin) const;
  void add_contact(Touch& touch, Shape& shape, Shape& other, Vec3 normal, const PatchPoint& at, Vec3 shift);
  Touch& touch_of(Shape& shape, Shape& other);
  bool rests(const Touch& touch) const;

  World& world_;
  std::map<ShapePair::Key, Touch> touches_;
  std::vector<Touch*> found_;

  std::vector<Shape*> near_;
  std::vector<Piece> pieces_;
  std::vector<Obstacle> obstacles_;
  std::vector<PatchPoint> patch_;
  std::vector<Vec3> met_normals_;  ///< of what the shape being searched has met so far
  Vec3 deflection_;                ///< how that changes its motion
};

}  // namespace engine::physics
