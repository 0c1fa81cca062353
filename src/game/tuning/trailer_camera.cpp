/*
 * Pans the orbiting camera with the mouse and, while a trailer is mounted, sets its distance by
 * how nearly it looks along the target's forward direction.
 */
#include "game/tuning/trailer_camera.h"

#include "engine/device/input.h"
#include "engine/render/mesh_renderer.h"

namespace game {

bool Triler_camera_garaj::enableRearDistanceBehavior() const {
  // A mount counts only if it is set and has a mesh renderer on it or below it.
  return std::ranges::any_of(Triler,
                             [](const Ref<Object>& mount) { return mount && mount->get_in_children<MeshRenderer>(); });
}

void Triler_camera_garaj::on_frame() {
  auto& orbit = object().require<UU>();
  if (input::key_held("Mouse Middle") || input::key_held("Mouse Right")) {
    // The minus sign moves the orbit's target against the mouse, so the view seems dragged along
    // with it.
    orbit.ApplyPan((object().right() * input::axis("Mouse X") + object().up() * input::axis("Mouse Y")) * -panSpeed);
  }
  if (!target || !enableRearDistanceBehavior()) return;
  const double off_behind = angle_between(flat(object().forward()), target->forward());
  // The edges run from high to low, so the share is 1 straight behind and 0 from rearStartAngle
  // on. The hold lasts one frame and is therefore asked for again each time.
  orbit.hold_distance(lerp(rearNormalDistance, rearMaxDistance, smooth_step(rearStartAngle, 0, off_behind)),
                      rearDistanceSmooth, rearReturnSmooth);
}

}  // namespace game
