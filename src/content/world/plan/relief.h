#pragma once

#include "content/world/plan/area.h"

namespace content {

/// The shape of one cell's ground: a grid of squares, each split along the diagonal on which x and z grow together.
struct Relief {
  Vec2 corner;
  int squares = 0;           ///< along each side
  std::vector<float> rises;  ///< above the ground level, row by row
  bool level = true;

  double step() const { return kCellSize / squares; }
  Vec2 point(int column, int row) const { return corner + Vec2{column, row} * step(); }
  double rise(int column, int row) const { return rises[row * (squares + 1) + column]; }
  double rise_at(Vec2 point) const;
};

const Relief& relief_of(glm::ivec2 cell);
/// The y of the open ground, with the roads on it but without what is built there.
double ground_height(Vec2 point);

}  // namespace content
