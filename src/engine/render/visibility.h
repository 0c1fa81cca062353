#pragma once

#include "engine/render/listed.h"
#include "engine/scene/object.h"

namespace engine {

/// Sends `on_visible` and `on_invisible` to its object's components as it enters and leaves the cameras' view, whether
/// or not frames are drawn. A component that wants them calls `object().get_or_add<Visibility>()`.
class Visibility final : public Listed<Visibility> {
 public:
  Visibility();

  /// A ball in its object's space. With radius 0, it is fitted round the subtree's meshes when first looked at.
  Vec3 center;
  double radius = 0;
  /// Farther than this from a camera counts as out of its view.
  double max_distance = 1e30;

  bool visible() const { return visible_; }

 private:
  friend class VisibilityCheck;

  void fit();

  bool visible_ = false;
};

}  // namespace engine
