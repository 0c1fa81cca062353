/*
 * Turns each watcher's ball into world space once a frame, tests it against the cameras and tells
 * the watcher's object when the answer has flipped. Checking and telling are two passes, with
 * `changed` carrying the watchers from one to the other as `Ref`s that are tested again before
 * use. The frustums are worked out once, before the first watcher.
 */
#include "engine/render/visibility.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/events.h"
#include "engine/scene/system.h"

namespace engine {

/// Looks at every `Visibility` once a frame.
class VisibilityCheck final : public System {
  void end_frame() override {
    std::vector<std::pair<const Camera*, Frustum>> views;
    for (const Camera* camera : Camera::all()) views.emplace_back(camera, camera->frustum());
    std::vector<Ref<Visibility>> changed;
    for (Visibility* watcher : Visibility::all()) {
      if (watcher->radius <= 0) watcher->fit();
      const Object& object = watcher->object();
      const Vec3 center = object.to_world(watcher->center);
      // The y axis stands for the scale on all axes: a radius of 2 with a basis vector 3 long
      // gives 6.
      const double radius = watcher->radius * length(object.basis()[1]);
      const bool seen = std::ranges::any_of(views, [&](const auto& view) {
        const auto& [camera, frustum] = view;
        return (camera->layer_mask >> object.layer() & 1) && frustum.touches(center, radius) &&
               distance(camera->object().position(), center) - radius < watcher->max_distance;
      });
      if (seen != watcher->visible_) changed.emplace_back(watcher);
    }
    // Told afterwards, because a listener may switch watchers on and off.
    for (const Ref<Visibility>& watcher : changed) {
      if (!watcher || !watcher->running()) continue;
      watcher->visible_ = !watcher->visible_;
      (watcher->visible_ ? Events::visible : Events::invisible)(watcher->object());
    }
  }
};

Visibility::Visibility() { system<VisibilityCheck>(); }

void Visibility::fit() {
  const Bounds box = bounds_of(object());
  const double scale = length(object().basis()[1]);
  // Set before the early return, so an object without meshes keeps a ball of 1 and is not fitted
  // again each frame.
  radius = 1;
  if (box.empty() || scale < 1e-9) return;
  center = object().to_local(box.center());
  // The floor keeps the radius above 0, which would mean "not fitted yet".
  radius = std::max(length(box.size()) / 2 / scale, 1e-3);
}

}  // namespace engine
