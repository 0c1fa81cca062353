#include "game/city/scenery/horizon.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void Horizon::after_frame() {
  constexpr double kRadius = 6000;
  const Camera* camera = main_camera();
  if (!camera) return;
  // From the air the mountains sink, though not so fast that they would leave the horizon.
  const Vec3 eye = camera->object().position();
  object().set_position({eye.x, lerp(ground_level, eye.y, 0.35), eye.z}).set_local_scale(kRadius);
  const Fog& haze = environment().fog;
  MeshRenderer& renderer = object().require<MeshRenderer>();
  renderer.tint.a = (haze.on ? inverse_lerp(700, 1500, haze.end) : 1) * inverse_lerp(1, 0.7, environment().sky.clouds);
  renderer.set_enabled(renderer.tint.a > 0);
}

}  // namespace game
