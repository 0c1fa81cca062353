/*
 * Lays a flat, solid ground and sets up a main camera that looks just above a given point.
 */
#include "content/kit/model.h"
#include "content/scenes/scenes.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/foundation/layers_and_tags.h"

namespace content {

void add_bare_ground(Vec3 center) {
  constexpr double kWidth = 8000, kDepth = 10;
  Object& ground = create_object("Ground", {center}).set_tag(kLandTag);
  Model(plane(kWidth, kWidth, 16, 16), 0x77797c).attach(ground);
  // The box is centred 5 below the ground's origin and is 10 deep, so its top lies level with the
  // drawn plane.
  ground.add<BoxCollider>(Vec3{kWidth, kDepth, kWidth}, Vec3{0, -kDepth / 2, 0});
}

void add_bare_camera(Vec3 target) {
  Object& camera = create_object("Camera", {target + Vec3{6, 4, -11}}).set_tag(kMainCameraTag);
  camera.look_at(target + kUp);
  camera.add<Camera>().depth = -10;
}

}  // namespace content
