/*
 * Moves the cameras that show a car from outside. The roadside and cinematic rigs move when
 * `track` is called, while the cinematic pivot and the showroom camera run from their own frame
 * hooks. The pivot works in the cinematic rig's space and hands it each shot's lens through
 * `targetFOV`.
 */
#include "game/vehicle/camera/camera_rigs.h"

#include "engine/core/random.h"
#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "game/vehicle/car.h"

namespace game {
namespace {

constexpr double kCinematicDistance = 10;  ///< units from the rig to the car

}  // namespace

double Mavik_FixedCamera::track(Car& car) {
  const Object& vehicle = car.object();
  if (distance(object().position(), vehicle.position()) > maxDistance) ChangePosition(car);
  object().translate(-vehicle.forward() * car.speed / 50 * frame_time());
  const double away = distance(object().position(), vehicle.position());
  // Leading the car by more than a part of its distance would lose it from the picture as it passes.
  object().look_at(vehicle.position() + vehicle.forward() * std::min(car.speed * 0.05, away / 4));
  // With the defaults, 20 units away gives 60 - 40 * 0.6 = 36 degrees; within 5 units the scale
  // starts from 70 instead.
  return lerp(away > maxDistance / 10 ? maximumFOV : 70, minimumFOV, away * 1.5 / maxDistance);
}

void Mavik_FixedCamera::ChangePosition(Car& car) {
  const Object& vehicle = car.object();
  const double angle = rng().real(-15, 15);
  const Vec3 way = angle_axis(angle, vehicle.up()) * vehicle.forward();
  if (const auto hit = raycast(vehicle.position(), way, maxDistance, {.skip = &vehicle})) {
    object().set_position(hit->point).look_at(vehicle.position() + kUp * clamp(angle, 0.5, 5));
    object().translate(kForward * 5);
  } else {
    // The angle doubles as the height: 3 gives 3 units, a negative one none. At most 45 + 5 units
    // off by default, the rig stays within `maxDistance`.
    object().set_position(vehicle.position() + kUp * clamp(angle, 0, 5) + way * maxDistance * 0.9);
  }
}

void Mavik_CinematicCamera::track(Car& car) {
  const Quat facing_car = euler(0, car.object().euler().y + 180, 0);
  object().set_rotation(lerp(object().rotation(), facing_car, 3 * frame_time()));
  // Placed after the turn, so that the car stays straight ahead of the rig while the rotation
  // still eases.
  object().set_position(car.object().position() - object().forward() * kCinematicDistance);
}

void Mavik_FOVForCinematicCamera::on_frame() {
  time_ = repeat(time_ + frame_time(), shot_time * shots.size());
  // With three shots of 5 seconds, 12 seconds falls in shot 2, at 0.4 of its glide.
  const Shot& shot = shots[static_cast<std::size_t>(time_ / shot_time) % shots.size()];
  const Vec3 from_car = lerp(shot.from, shot.to, repeat(time_, shot_time) / shot_time);
  object().set_local_position(kForward * kCinematicDistance + from_car).set_local_rotation(look_rotation(-from_car));
  object().get_in_parents<Mavik_CinematicCamera>()->targetFOV = shot.FOV;
}

void Change_ViewCam_Car_WithOnenable::on_enable() {
  auto* record = object().get_in_parents<playertypeobj>();
  record->HightCameera = HightCameera;
  record->DistanceCameera = DistanceCameera;
  record->Fixed__MaxDistanceCameera = Fixed__MaxDistanceCameera;
  record->use_CinematicCameraMode = use_CinematicCameraMode;
}

void Camobjectkrook::Chek_camera() {
  const bool inside = object().require<Camera>().enabled();
  Isactive_intrnalcamera->set_active(inside);
  Isactive_widecamera->set_active(!inside);
}

void Mavik_CameraCarSelection::on_start() {
  x = object().euler().y;
  // Signed, so that a pitch of 350 counts as -10; the clamp in `after_frame` would otherwise throw
  // it to `yMaxLimit`.
  y = delta_angle(0, object().euler().x);
}

void Mavik_CameraCarSelection::OnDrag(Vec2 delta) {
  x += delta.x * xSpeed * 0.02;
  y -= delta.y * ySpeed * 0.02;
  selfTurnTime = 0;
}

void Mavik_CameraCarSelection::after_frame() {
  if (!target) return;
  if (selfTurnTime >= 1) x += xSpeed / 2 * frame_time();
  selfTurnTime += frame_time();
  // The stored pitch itself is limited, so a drag past the end leaves no excess to undo.
  y = clamp(y, yMinLimit, yMaxLimit);
  const Quat facing = euler(y, x, 0);
  object().set_pose({target->position() - facing * kForward * distance, facing});
}

}  // namespace game
