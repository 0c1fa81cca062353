#pragma once

#include <map>

#include "engine/physics/world/shape.h"

namespace engine::physics {

class World;

/// Keeps track of what overlaps triggers, and tells the game. Only bodies that are awake are looked at.
class Triggers {
 public:
  explicit Triggers(World& world) : world_(world) {}

  /// After the body has moved.
  void search(Body& body);
  void tell_game();

 private:
  struct Overlap {
    ShapePair pair;
    std::uint64_t step = 0;  ///< in which it was last found
    bool told = false;
  };

  void test(Shape& own, Shape& other);
  bool meet(const Shape& mover, const Shape& other, Vec3 way_back);

  World& world_;
  std::map<ShapePair::Key, Overlap> overlaps_;
  std::vector<Shape*> near_;
  std::vector<Piece> pieces_;
};

}  // namespace engine::physics
