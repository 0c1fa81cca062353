#pragma once

#include <array>
#include <vector>

#include "engine/render/drawing/view.h"

namespace engine {

/// A coarse picture of the view that holds, for each of its cells, how deep the nearest occluder that covers the whole
/// cell reaches. A box that lies wholly behind that in every cell that it touches cannot show. Boxes are given with the
/// camera at the origin, along the world's axes.
class OcclusionMap {
 public:
  /// Empty, and hiding nothing, for a view that is not in perspective.
  explicit OcclusionMap(const View& view);

  /// Adds the solid between these corners, ordered as the bits of x, y and z.
  void add_solid(const std::array<Vec3, 8>& corners);
  bool hides(const Bounds& box) const;

 private:
  /// Along the view: x right, y up, z ahead.
  Vec3 into_view(Vec3 point) const;
  /// In cells, from the top left.
  Vec2 on_map(Vec3 in_view) const;

  Quat from_world_;
  double slope_x_ = 0, slope_y_ = 0, nearest_ = 0;
  int columns_ = 0, rows_ = 0;
  bool any_ = false;
  std::vector<float> depth_;          ///< of each cell, row by row
  std::vector<Vec2> outline_, hull_;  ///< kept from box to box, for their memory
};

}  // namespace engine
