#pragma once

#include <vector>

#include "engine/render/listed.h"

namespace engine {

/// Solid upright boxes in its object's space, such as houses, that hide whatever stands behind them: that is left out
/// of the picture before the renderer is handed it.
class Occluders final : public Listed<Occluders> {
 public:
  struct Box {
    Vec3 center, size;
    double yaw = 0;  ///< degrees
  };

  explicit Occluders(std::vector<Box> boxes = {}) : boxes(std::move(boxes)) {}

  /// Each must be opaque from every side and closed but for its floor.
  std::vector<Box> boxes;
};

}  // namespace engine
