/*
 * Switches the cameras behind mirrors and the reversing monitor on and off by polling whether
 * their surface is in view. The seat mirror and the monitor also need the local driver in
 * first-person view; the monitor needs the car to be backing up as well.
 */
#include "game/vehicle_features/aids/view_aids.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/tools.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"
#include "game/vehicle_features/aids/reverse_aids.h"

namespace game {
namespace {

bool seen_from_the_seat(const MeshRenderer& surface) {
  const Car* car = surface.object().get_in_parents<Car>();
  const Mavik_Camera* camera = Tools_projects::_Get_MavikCamera();
  return car && camera && camera->playerCar == car && car->enabled() && car->driven_here() &&
         camera->cameraMode == CameraMode::FPS && surface.is_visible();
}

}  // namespace

void MirrorAinehBaqal::chek_revers() { _Camera->set_active(seen_from_the_seat(*_meshRenderer)); }

void Mirror_work_free::CheckReverse() { _Camera->set_active(_meshRenderer->is_visible()); }

void ReversCamera::on_enable() {
  Dont_Acces = true;
  call_every("chek_revers", 1, 1, &ReversCamera::chek_revers);
}

void ReversCamera::on_disable() {
  cancel_calls();
  if (!object().being_destroyed()) Statuse_Camera(false);
}

void ReversCamera::chek_revers() {
  const Car& car = *Ref(object().get_in_parents<Car>());
  // The old flag, inverted, tells `is_backing_up` the former state, so it must be read before it
  // is overwritten.
  Dont_Acces = !Force_Work_Without_RevesrGear && !is_backing_up(car, !Dont_Acces, /*forward_rpm=*/70);
  Statuse_Camera(!Dont_Acces && seen_from_the_seat(object().require<MeshRenderer>()));
}

void ReversCamera::Statuse_Camera(bool on) {
  // Without this exit a second switch-on would save the camera's picture as the monitor's default
  // material, and the original would be lost.
  if (_Camera->active_self() == on) return;
  _Camera->set_active(on);
  MeshRenderer& monitor = object().require<MeshRenderer>();
  if (on) Defult_Texture_monitor = monitor.material();
  monitor.set_material(on ? make_material({.texture = _Camera->require<Camera>().target, .unlit = true})
                          : Defult_Texture_monitor);
}

}  // namespace game
