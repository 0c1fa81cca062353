/*
 * Creates the driving camera and two driving screens, one for the main car and one for city cars,
 * and returns them together. A roadside camera and a cinematic one are made along the way but not
 * returned. Everything starts inactive.
 */
#include "content/screens/driving/driving_rig.h"

#include "content/screens/driving/driving_screen.h"
#include "engine/render/camera.h"
#include "game/foundation/layers_and_tags.h"
#include "game/vehicle/camera/camera_rigs.h"
#include "game/vehicle/camera/driving_camera.h"

namespace content {
namespace {

void add_cinematic_rig() {
  Object& rig = create_object("Cinematic camera").set_active(false);
  Object& pivot = rig.add_child("Pivot");
  rig.add<Mavik_CinematicCamera>().pivot = pivot;
  // Each shot has two end points and its own field of view. The second keeps x at -14 while z goes
  // from -6 to 7, a pass along one side.
  pivot.add<Mavik_FOVForCinematicCamera>().shots = {
      {.from = {9, 0.2, -15}, .to = {-7, 0.8, -16}, .FOV = 32},
      {.from = {-14, 0.4, -6}, .to = {-14, 1.2, 7}, .FOV = 42},
      {.from = {-5, 12, 16}, .to = {6, 16, 6}, .FOV = 45},
      {.from = {8, -0.3, 14}, .to = {15, 2, -4}, .FOV = 38},
  };
}

Object& add_driving_camera() {
  Object& rig = create_object("Driving camera").set_active(false);
  auto& rules = rig.add<Mavik_Camera>();
  rules.pivot = rig.add_child("Pivot");
  rules.thisCam = rules.pivot->add_child("Lens").set_tag(kMainCameraTag).add<Camera>(Lens{.near_clip = 0.7});
  rules.TPSAutoFocus = false;
  rules.TPSDistance = 12;
  rules.TPSHeight = 3.5;
  rules.TPSPitchAngle = -3;
  rules.TPSTiltMultiplier = 0.6;
  rules.TPSMaximumFOV = 62;
  rules.hoodCameraFOV = 64;
  rules.orbitXSpeed = 280;
  rules.orbitYSpeed = 160;
  rules.occlusionLayerMask = mask_of(kWorldLayer);
  // Neither this object nor the cinematic rig gets a `Camera` here; the one lens hangs under the
  // driving rig's pivot.
  create_object("Roadside camera").set_active(false).add<Mavik_FixedCamera>().maxDistance = 100;
  add_cinematic_rig();
  return rig;
}

}  // namespace

DrivingRig add_driving_rig() {
  // The order must follow the fields of `DrivingRig`. Both screens have the same type, so swapping
  // them would still compile.
  return {add_driving_camera(), add_driving_screen(/*main_car=*/true), add_driving_screen(/*main_car=*/false)};
}

}  // namespace content
