/*
 * Poses the player's driving camera each frame and switches it among the views of the car. Input,
 * smoothed speed and the lens are handled in on_frame, while after_frame has show_view place the
 * rig, with TPS working out the chase views and ORBIT easing in the player's turning. ChangeCamera
 * undoes the last view with leave_view before enter_view sets up the next, so a view states only
 * how it differs from the defaults. playerCar is the car wanted and target_ the one prepared for;
 * while they differ, the next frame runs GetTarget.
 */
#include "game/vehicle/camera/driving_camera.h"

#include "engine/core/log.h"
#include "engine/physics/casts.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/vehicle/camera/camera_rigs.h"
#include "game/vehicle/car.h"
#include "game/vehicle/controls/key_bindings.h"
#include "game/vehicle/dashboard/cabin_dials.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

// Must equal the number of CameraMode values, because ChangeCamera casts its count straight to
// that enum.
constexpr int kViewCount = 7;
constexpr double hight_twf = 3, distance_twf = 30;  ///< units that the far view adds
constexpr double fideoffview_twf = 17;              ///< degrees

double MaxBoundsExtent(const Object& object) {
  const Vec3 size = bounds_of(object).size();
  return std::max({size.x, size.y, size.z}) / 2;
}

}  // namespace

void Mavik_Camera::on_create() { thisCam = object().get_in_children<Camera>(); }

// Clearing target_ makes the next frame prepare the car afresh, even if it is the same one as
// before.
void Mavik_Camera::on_enable() {
  Mavik_SceneManager::Instance().activePlayerCamera = this;
  Car::OnMavikPlayerCollision.connect(*this, &Mavik_Camera::shake);
  target_ = nullptr;
  if (cameraSwitchCount != 0 && playerCar) ChangeCamera(0);
}

void Mavik_Camera::on_disable() {
  Car::OnMavikPlayerCollision.disconnect(*this);
  clear_.let_go();
  if (target_) target_->Change_Statuse_Internal_Camera(false);
}

// While the camera is not running this only records the car; the mismatch with target_ brings on
// GetTarget later.
void Mavik_Camera::SetTarget(Car& car) {
  playerCar = car;
  if (running()) GetTarget();
}

void Mavik_Camera::RemoveTarget() {
  // Has to come before the references are cleared, since it needs target_ to switch off that car's
  // own camera.
  leave_view();
  playerCar = target_ = nullptr;
}

void Mavik_Camera::GetTarget() {
  const bool in_cabin = cameraMode == CameraMode::FPS;
  // Done while target_ and hoodCam still belong to the old car, whose seat cameras would otherwise
  // stay on.
  if (in_cabin) leave_view();
  // Snaps to the new car's heading, so that the chase view does not swing round from the old one.
  if (target_ != playerCar) currentRotation = playerCar->object().rotation();
  target_ = playerCar;
  if (TPSAutoFocus) AutoFocus();
  hoodCam = playerCar->object().get_in_children<Mavik_HoodCamera>(Inactive::kInclude);
  // Takes the seat in the new car, or the next view if it has none. ResetCamera follows because
  // the mode may have changed here.
  if (in_cabin) ChangeCamera(cameraSwitchCount);
  ResetCamera();
}

void Mavik_Camera::ChangeCamera(int Force_cameraSwitchCount) {
  if (!playerCar) {
    return log_warning("Controled error: playerCar is null or has been destroyed. Skipping ChangeCamera.");
  }
  leave_view();
  cameraSwitchCount = Force_cameraSwitchCount == kNextView ? cameraSwitchCount + 1 : Force_cameraSwitchCount;
  // Any count outside 0..6 becomes the chase view, so the step after 6 wraps to 0. The loop below
  // cannot run off the end: only views 1 to 3 can refuse, and 4 accepts.
  if (cameraSwitchCount < 0 || cameraSwitchCount >= kViewCount) cameraSwitchCount = 0;
  while (!enter_view(static_cast<CameraMode>(cameraSwitchCount))) ++cameraSwitchCount;
  cameraMode = static_cast<CameraMode>(cameraSwitchCount);
}

// Restores the defaults that the views alter: lens on, near clip, orbit limits, and the seat,
// hood, fixed and cinematic cameras off. The lookups include inactive objects because this method
// itself deactivates them.
void Mavik_Camera::leave_view() {
  if (!thisCam) thisCam = object().get_in_children<Camera>(Inactive::kInclude);
  if (!fixedCam) fixedCam = find<Mavik_FixedCamera>(Inactive::kInclude);
  if (!cinematicCam) cinematicCam = find<Mavik_CinematicCamera>(Inactive::kInclude);
  thisCam->set_enabled(true);
  thisCam->near_clip = 0.7;
  clear_.let_go();
  minOrbitY = -10;
  maxOrbitY = 70;
  if (target_) target_->Change_Statuse_Internal_Camera(false);
  if (hoodCam) hoodCam->object().set_active(false);
  if (fixedCam) fixedCam->object().set_active(false);
  if (cinematicCam) cinematicCam->object().set_active(false);
}

// Returns false if the scene, the settings or the car cannot offer the view, and leaves it to
// ChangeCamera to record the mode.
bool Mavik_Camera::enter_view(CameraMode view) {
  switch (view) {
    case CameraMode::FIXED:
      if (!useFixedCameraMode || !fixedCam) return false;
      fixedCam->object().set_active(true);
      fixedCam->ChangePosition(*playerCar);
      break;
    case CameraMode::CINEMATIC:
      if (!useCinematicCameraMode || !cinematicCam) return false;
      cinematicCam->object().set_active(true);
      break;
    case CameraMode::FPS: return enter_cabin();
    case CameraMode::TPS_without_fiedoffview: minOrbitY = -7; break;
    // Both still views stand where the chase view would, not in the seat that the view before left them in.
    case CameraMode::Dont_move_with_Rotate:
    case CameraMode::Dont_move: TPS(chase_of(CameraMode::TPS)); break;
    case CameraMode::TPS: break;
  }
  return true;
}

bool Mavik_Camera::enter_cabin() {
  if (playerCar->Use_Internal_Self_Camera) {
    // True here means that the car has no camera of its own, so the view is refused.
    if (playerCar->Change_Statuse_Internal_Camera(true)) return false;
    thisCam->set_enabled(false);
    return true;
  }
  hoodCam = playerCar->object().get_in_children<Mavik_HoodCamera>(Inactive::kInclude);
  if (!hoodCam) return false;
  hoodCam->object().set_active(true);
  if (auto* dials = playerCar->object().get<Mavik_DashboardObjects>()) dials->set_enabled(true);
  thisCam->near_clip = 0.15;
  minOrbitY = 1;
  maxOrbitY = 40;
  // For one second ORBIT holds the angles at 0 and 9, so that the hood view settles facing ahead
  // whatever the mouse does.
  Is_Reset_OrbitXY = true;
  call_after("EndTimer_Reset_Orbit_For_FPS", 1, [this] { Is_Reset_OrbitXY = false; });
  return true;
}

void Mavik_Camera::ResetCamera() {
  collisionPos = {};
  collisionRot = {};
  pivot->set_local_position({}).set_local_rotation({});
  orbitX = orbitY = 0;
  if (cameraMode == CameraMode::TPS) targetFieldOfView = TPSMinimumFOV;
  if (cameraMode == CameraMode::FPS) targetFieldOfView = hoodCameraFOV;
  lastCameraMode = cameraMode;
}

void Mavik_Camera::on_frame() {
  if (!isRendering) object().set_active(false);
  if (!isRendering || !playerCar) return;
  // Also checked in after_frame, as playerCar is public and can change between the two.
  if (target_ != playerCar) GetTarget();

  if (key_bindings().changeCameraKB.pressed()) ChangeCamera();
  orbitX += key_bindings().mouseXInput.value() * orbitXSpeed * 0.01;
  orbitY -= key_bindings().mouseYInput.value() * orbitYSpeed * 0.01;

  playerSpeed = lerp(playerSpeed, playerCar->speed, 5 * frame_time());
  index = move_towards(index, 0, 5 * frame_time());
  thisCam->field_of_view = lerp(thisCam->field_of_view, targetFieldOfView, 5 * frame_time());
}

void Mavik_Camera::after_frame() {
  if (!playerCar || !playerCar->object().active()) return;
  if (target_ != playerCar) GetTarget();
  // Catches mode changes that bypass the cycle, such as the ChangeCamera overload that takes a
  // mode, or show_view giving up a blocked cinematic shot.
  if (cameraMode != lastCameraMode) ResetCamera();
  show_view();

  // Time in the car's own seat camera does not count towards the automatic change.
  if (cameraMode == CameraMode::FPS && playerCar->Use_Internal_Self_Camera) return;
  autoChangeCameraTimer += frame_time();
  if (useAutoChangeCamera && autoChangeCameraTimer > 10) {
    autoChangeCameraTimer = 0;
    ChangeCamera();
  }
}

/// The rig copies the pose of whatever carries it rather than becoming its child, and so outlives any car.
void Mavik_Camera::show_view() {
  Car& car = *playerCar;
  if (cameraMode == CameraMode::FIXED) {
    // Finds a new roadside spot before tracking, once something stands between the car and the
    // present one.
    if (Occluding(fixedCam->object())) fixedCam->ChangePosition(car);
    targetFieldOfView = fixedCam->track(car);
    object().set_pose(fixedCam->object().pose());
  } else if (cameraMode == CameraMode::CINEMATIC && !SaveRuntTime::MultiPlayer_Is) {
    cinematicCam->track(car);
    targetFieldOfView = cinematicCam->targetFOV;
    object().set_pose(cinematicCam->pivot->pose());
    // Only the mode changes; cameraSwitchCount stays at 2, so the next press goes on to the seat
    // view, not back to the roadside.
    if (Occluding(object())) cameraMode = CameraMode::TPS;
  } else if (cameraMode == CameraMode::FPS && car.Use_Internal_Self_Camera) {
    object().set_pose(car.internal_camera->object().pose());
  } else if (cameraMode == CameraMode::FPS) {
    object().set_pose({hoodCam->object().position(), car.object().rotation() * orbitRotation});
    if (useOrbitInHoodCameraMode) ORBIT();
  } else if (cameraMode == CameraMode::Dont_move_with_Rotate) {
    object().look_at(car.object().position());
  } else if (cameraMode != CameraMode::Dont_move) {
    TPS(chase_of(cameraMode));
    if (useOrbitInTPSCameraMode || cameraMode == CameraMode::CINEMATIC) ORBIT();
  }
  // The chase views place the camera anew each frame, and so may swing it clear; the still ones only come in.
  const bool chasing = cameraMode == CameraMode::TPS || cameraMode == CameraMode::TPS_without_fiedoffview ||
                       cameraMode == CameraMode::CINEMATIC;
  // Other vehicles are as solid to the lens as the world is, but for a trailer that the car tows, which the camera
  // looks along from high behind.
  const std::uint32_t solids = occlusionLayerMask | (car.Is_Lock_Yadakkesh ? 0 : mask_of(kVehicleLayer));
  if (cameraMode != CameraMode::FPS)
    clear_.keep(object(), *thisCam, car.object(), clear_.middle(car.object()), solids, chasing);
}

Mavik_Camera::Chase Mavik_Camera::chase_of(CameraMode view) const {
  const bool steady = SaveRuntTime::MultiPlayer_Is;
  if (view == CameraMode::CINEMATIC) return {36, 10.8, /*fixed_lens=*/40, steady, /*high_and_far=*/true};
  // The camera closes in with speed. At 50 km/h the factor is 0.95, so the default 6 by 2 becomes
  // 5.7 by 1.9, and the far view's 36 by 5 becomes 34.2 by 4.75.
  const double closeness = steady ? 0.9 : lerp(1, 0.9, playerCar->speed / 100);
  if (view == CameraMode::TPS) return {TPSDistance * closeness, TPSHeight * closeness, /*fixed_lens=*/0, steady};
  return {(TPSDistance + distance_twf) * closeness, (TPSHeight + hight_twf) * closeness, fideoffview_twf, steady};
}

void Mavik_Camera::TPS(const Chase& chase) {
  const Car& car = *playerCar;
  const Object& body = car.object();
  const double speed = chase.steady ? 30 : playerSpeed;
  // A car that has been put somewhere else is seen from behind again, however it last moved.
  if (distance(object().position(), body.position()) > chase.distance + 100) direction = 1;
  // Below 15 km/h the ordinary chase keeps its side, so shuffling between forward and reverse
  // while parking does not spin the view.
  if ((car.speed >= 15 || chase.high_and_far) && car.direction != direction) {
    direction = car.direction;
    orbitX = orbitY = 0;
  }
  const bool look_back = !chase.high_and_far && key_bindings().lookBackKB.held();
  // The two conditions cancel out: looking back while the view is already from the front shows the
  // car from behind.
  const Quat wanted = body.rotation() * angle_axis((direction == -1) != look_back ? 180 : 0, kUp);
  // The exponential makes the lag independent of frame rate. At damping 5, one frame of 1/30 s
  // closes about 15 per cent of the gap, as do two of 1/60 s at 8 per cent each.
  currentRotation =
      chase.steady ? wanted : lerp(currentRotation, wanted, 1 - std::exp(-TPSRotationDamping * frame_time()));

  const double slide = chase.steady || !car.rigid ? 0 : dot(car.rigid->velocity(), body.right());
  // Rolls with the sideways speed. A slide of 10 gives 2 * 15 * 0.2 = 6 degrees; from 25 upwards
  // the clamp in the rotate call below holds it at 15.
  const double tilt = TPSTiltMultiplier * lerp(0, TPSTiltMaximum * clamp(slide, -1, 1), std::abs(slide) / 50);
  const double nose = length(car.FrontLeftWheelCollider->object().position() - body.position());
  // A long lens shows so little that the usual pitch would push the car out of the picture.
  const double pitch = TPSPitchAngle * lerp(1, 0.75, speed / 100) * (chase.fixed_lens > 0 ? chase.fixed_lens / 60 : 1);
  // The orbit is applied on top of the car's heading, so a dragged angle turns with the car.
  // Height is added along the world's up and does not change with the orbit.
  object().set_position(body.position() - currentRotation * orbitRotation * kForward * chase.distance +
                        kUp * chase.height);
  // Aims ahead of the car's origin by the distance to its front wheel, which suits short and long
  // bodies alike. The offset and extra angles must follow, since this sets the whole orientation.
  object().look_at(body.position() + body.forward() * nose);
  object().translate({TPSOffsetX, TPSOffsetY, 0});
  object().rotate({pitch, 0, clamp(tilt, -TPSTiltMaximum, TPSTiltMaximum) + TPSYawAngle});

  // Two stages of easing: the offset left by shake fades to zero while the pivot chases it, so a
  // jolt swells and dies away without a jump.
  collisionPos = lerp(collisionPos, Vec3(), 5 * frame_time());
  collisionRot = lerp(collisionRot, Quat(), 5 * frame_time());
  pivot->set_local_position(lerp(pivot->local_position(), collisionPos, 10 * frame_time()));
  pivot->set_local_rotation(lerp(pivot->local_rotation(), collisionRot, 10 * frame_time()));

  // With index at rest the cosine is 1 and adds a steady 5 degrees: 55 standing still, 75 at 150
  // km/h.
  targetFieldOfView =
      chase.fixed_lens > 0 ? chase.fixed_lens : lerp(TPSMinimumFOV, TPSMaximumFOV, speed / 150) + 5 * std::cos(index);
}

void Mavik_Camera::ORBIT() {
  if (Is_Reset_OrbitXY && cameraMode == CameraMode::FPS) {
    orbitX = 0;
    orbitY = 9;
  }
  // Wraps to within half a turn, so 200 becomes -160 and repeated turning does not pile up.
  orbitX = delta_angle(0, orbitX);
  orbitY = clamp(orbitY, minOrbitY, maxOrbitY);
  orbitRotation = lerp(orbitRotation, euler(orbitY, orbitX, 0), orbitSmooth * frame_time());
}

void Mavik_Camera::OnDrag(Vec2 delta) {
  orbitX = delta_angle(0, orbitX + delta.x * orbitXSpeed / 1000);
  orbitY -= delta.y * orbitYSpeed / 1000;
  if (!playerCar || !playerCar->Is_Lock_Yadakkesh) return;
  // In reverse the chase already looks from the front, so an orbit of 180 is what puts the camera
  // behind the car.
  const double off_behind = std::abs(delta_angle(direction == -1 ? 180 : 0, orbitX));
  // Squaring keeps the view close until it is nearly behind: at 45 degrees this is 0.25, which by
  // default aims at a distance of 25 between 20 and 40.
  const double along = std::pow(smooth_step(90, 0, off_behind), 2);
  TPSDistance = lerp(TPSDistance, lerp(normalTPSDistance, maxTPSDistance, along), distanceSmooth * frame_time());
  TPSHeight = lerp(TPSHeight, lerp(normalTPSHeight, maxTPSHeight, along * 0.55), heightSmooth * frame_time());
}

// Only stores the range; the view moves at the next drag while towing, or at once through
// Set_One_Maxmum_Camera_Triler.
void Mavik_Camera::Set_Camera_Triler(double normal_distance, double max_distance, double normal_height,
                                     double max_height, double distance_smooth, double height_smooth) {
  normalTPSDistance = normal_distance;
  maxTPSDistance = max_distance;
  normalTPSHeight = normal_height;
  maxTPSHeight = max_height;
  distanceSmooth = distance_smooth;
  heightSmooth = height_smooth;
}

void Mavik_Camera::Set_One_Maxmum_Camera_Triler() {
  TPSDistance = maxTPSDistance;
  TPSHeight = maxTPSHeight;
}

bool Mavik_Camera::Occluding(const Object& eye) const {
  const Object& body = playerCar->object();
  return useOcclusion && linecast(body.position(), eye.position(), {.layers = occlusionLayerMask, .skip = &body});
}

void Mavik_Camera::shake(Car&, const Collision& hit) {
  if (cameraMode != CameraMode::TPS) return;
  const Vec3 normal = hit.contacts[0].normal;
  // Discounts contacts whose normal lies along the camera's up, so landing on the wheels hardly
  // shakes the view while a wall does.
  const Vec3 blow = hit.relative_velocity * (1 - std::abs(dot(object().up(), normal)));
  const double force = std::abs(dot(normal, blow));
  if (force < 5) return;
  // Capped, so that even the hardest crash leaves the camera behind the car.
  const Vec3 collisionVector = clamp_length(object().direction_to_local(blow) / 30, 1);
  collisionPos -= collisionVector * 5;
  collisionRot = euler(Vec3(collisionVector.z, collisionVector.y, collisionVector.x) * -10);
  targetFieldOfView = thisCam->field_of_view - clamp(length(hit.relative_velocity), 0, 15);
  // Past the threshold of 5 the product is at least 250, so index starts at 10 and on_frame runs
  // it down in two seconds, about one and a half swings of the lens.
  index = clamp(force * 50, 0, 10);
}

void Mavik_Camera::AutoFocus() {
  const double extent = MaxBoundsExtent(playerCar->object());
  start(fit(extent * 1.5, extent * 0.1));
}

// The order of arguments matters, as the second object weighs more. Extents of 6 and 2 give a
// distance of 9 + 5.5 = 14.5 and a height of 0.6 + 1.2 = 1.8.
void Mavik_Camera::AutoFocus(Object& bounds1, Object& bounds2) {
  const double first = MaxBoundsExtent(bounds1), second = MaxBoundsExtent(bounds2);
  start(fit(first * 1.5 + second * 2.75, first * 0.1 + second * 0.6));
}

// Closes a frame_time share of the gap each frame, so about 99 per cent of it is gone after the
// five seconds.
Routine Mavik_Camera::fit(double distance, double height) {
  for (const double end = now() + 5; now() < end; co_await next_frame()) {
    TPSDistance = lerp(TPSDistance, distance, frame_time());
    TPSHeight = lerp(TPSHeight, height, frame_time());
  }
}

// False for a null car or when there is no camera. The hood view counts as the seat too, since
// both use the FPS mode.
bool seen_from_the_seat(const Mavik_CarControllerV3* car) {
  const Mavik_Camera* camera = Tools_projects::_Get_MavikCamera();
  return car && car->is_main_car() && camera && camera->cameraMode == CameraMode::FPS;
}

}  // namespace game
