/*
 * Places the camera behind its target every frame from a goal yaw, pitch and distance. Presets set
 * the distance, height, lowest pitch and lens; drags and the stick move the goal angles, and the
 * smoothed copies of these make the pose, which is then adjusted for whatever blocks the view.
 * Taking a ride swaps the target for a vehicle, and getting off gives it back to the walker.
 */
#include "game/player/walker/walking_camera.h"

#include "engine/device/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics.h"
#include "engine/ui/text/unicode.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"
#include "game/player/walker/walker_control.h"

namespace game {
namespace {

struct Preset {
  std::optional<double> height;  ///< units
  double distance = 10;          ///< units
  double lowest_pitch = -12;
  double field_of_view = 37;
};

// The place in this table is the preset's number, so `kCloseUp` must move with its row.
constexpr std::array<Preset, 6> kPresets{{
    {.height = 2.6},
    {.height = 3, .distance = -0.5, .lowest_pitch = -8},
    {.height = 2.6, .distance = 50, .lowest_pitch = -1},
    {.height = 1.7, .distance = 17, .lowest_pitch = -5, .field_of_view = 13},
    {.height = 2.6, .distance = 17, .lowest_pitch = -8, .field_of_view = 30},
    {.height = 2.6, .distance = PlayerCamera::kOnlyTurns},
}};
constexpr int kCloseUp = 3;
constexpr Preset kCloseUpInMission{.height = 3, .distance = 6, .lowest_pitch = -5, .field_of_view = 30};
constexpr double kDragSpeed = 0.22;  ///< degrees for each canvas unit
/// Units from the way to the walker within which posts are seen through: through so narrow a lens, one a few steps
/// behind the walker fills a third of the picture.
constexpr double kSeeThrough = 4;

double CameraMotion(double speed, double angle) { return ping_pong(now() * speed, angle) - angle / 2; }

}  // namespace

// Starts from the pose set in the scene, so the view does not swing in at first. Pitch is brought
// into -180..180, as 350 degrees would otherwise be clamped to the upper limit instead of counting
// as -10.
void PlayerCamera::on_start() {
  const Vec3 angles = object().euler();
  x = xSmooth = angles.y;
  y = ySmooth = delta_angle(0, angles.x);
  targetPos.y = targetOffset.y;
  Set_Rigibody();
}

void PlayerCamera::Set_Rigibody() { controller = target ? target->get<Rigidbody>() : nullptr; }

void PlayerCamera::Set_Statuse_Cam(int Force_Camera_Number) {
  const int count = static_cast<int>(kPresets.size());
  // Stepping on from the last preset wraps round: 5 becomes -1, then 0. A forced number replaces
  // this, and one past the table gets the defaults of `Preset`, which leave the height as it was.
  if (i_change_camera >= count - 1) i_change_camera = -1;
  i_change_camera = Force_Camera_Number == kNextPreset ? i_change_camera + 1 : Force_Camera_Number;

  Preset preset;
  if (i_change_camera >= 0 && i_change_camera < count) preset = kPresets[i_change_camera];
  if (i_change_camera == kCloseUp && SaveRuntTime::Is_Level_Run) preset = kCloseUpInMission;
  if (preset.height) targetOffset = {0, *preset.height, 0};
  cameraDistance = preset.distance;
  yMinLimit = preset.lowest_pitch;
  Set_fiedofview(preset.field_of_view);
}

void PlayerCamera::Set_Statuse_Cam_Click(Ref<ui::Text> label) {
  Set_Statuse_Cam(kNextPreset);
  if (label) label->text = persian_digits(std::to_string(i_change_camera + 1));
}

void PlayerCamera::Set_fiedofview(double field_of_view) { object().require<Camera>().field_of_view = field_of_view; }

// Moves only the goals, which `orbit` then eases towards; a drag of 100 units sideways turns the
// view by 22 degrees.
void PlayerCamera::OnDrag(Vec2 moved) {
  x += moved.x * kDragSpeed;
  y = clamp(y - moved.y * kDragSpeed, yMinLimit, yMaxLimit);
}

void PlayerCamera::after_frame() {
  if (!target) return;
  // The exact comparison holds because the preset copies this very constant. `orbit` is skipped
  // meanwhile, so `distance` keeps its last value and eases on from there under the next preset.
  if (cameraDistance == kOnlyTurns) {
    // It stands where it was left, and what stands in front of it stays there.
    clear_.let_go();
    object().require<Camera>().see_through = 0;
    return object().look_at(target->position());
  }
  orbit({input::axis("Camera X"), input::axis("Camera Y")});

  // Shifts the focus a little with the stick: full deflection gives 0.2 units. `right()` is still
  // that of the last pose, as the new one is set further down.
  const Vec3 lean = object().right() * clamp(xSmooth2, -0.4, 0.4) + kUp * (targetOffset.y - clamp(ySmooth2, -0.2, 0.2));
  targetPos = smooth_damp(targetPos, lean, posVelocity, smoothRotate, frame_time());
  const Quat rotation = euler(ySmooth, xSmooth, zSmooth);
  const Vec3 focus = target->position() + targetPos, backward = rotation * -kForward;
  // Where a solid stands in the way, the guard below takes the camera round it or over it, or brings it in.
  const Vec3 eye = focus + rotation * Vec3(targetOffset.x, 0, 0.1) + backward * distance;
  object().set_pose({eye, rotation});
  Camera& lens = object().require<Camera>();
  // Vehicles are as solid to the lens as the world is: a bus that the walker backs up to.
  clear_.keep(object(), lens, *target, focus, lineOfSightMask | mask_of(kVehicleLayer));
  lens.watched = focus;
  lens.see_through = kSeeThrough;
  clear_.see_past_posts(lens, *target, lineOfSightMask);
}

void PlayerCamera::orbit(Vec2 stick) {
  // Each value needs a velocity of its own that lasts from frame to frame, or the easing would
  // lose its momentum.
  const auto follow = [](double& value, double goal, double& velocity, double time) {
    value = smooth_damp(value, goal, velocity, time, frame_time());
  };
  x += stick.x * xSpeed * 0.02;
  y = clamp(y + stick.y * ySpeed * 0.02, yMinLimit, yMaxLimit);
  follow(xSmooth2, stick.x / 5, xSmooth2Velocity, 0.1);
  follow(ySmooth2, stick.y / 5, ySmooth2Velocity, 0.1);
  // Looking up from below brings the camera closer: a pitch of -12 takes 0.4 off the distance,
  // while one above zero changes nothing.
  follow(distance, clamp(y / 30, -100, 0) + cameraDistance, distanceVelocity, 0.2);

  const double speed = controller ? length(controller->velocity()) : 0;
  // The sway is added to the goal and not to `x` or `y`, so it never builds up. At 5 units/s the
  // yaw goal strays by up to half a degree; standing still, or without a body, there is none.
  follow(xSmooth, x + CameraMotion(0.1, 0.2) * speed, xVelocity, smoothTime);
  follow(ySmooth, y + CameraMotion(0.1, 0.1) * speed, yVelocity, smoothTime);
  follow(zSmooth, CameraMotion(0.05, 0.2) * speed, zVelocity, smoothTime);
}

void PlayerCamera::Get_To_PVH_Click_ui() {
  const Ref modes = Tools_projects::_Get_ManagePlayercontroler();
  set_active(modes->PVH_Btn, false);
  ThirdPersonUserControl* walker = ThirdPersonUserControl::local();
  // Refused before anything but the button has changed, so the walker keeps its controls and the
  // camera its target.
  if (!_Mosafer_Target || !walker) return Tools_projects::Show_ToastMessage("نمی شود به عنوان مسافر سوار شد.");
  set_active(modes->PVH_Get_Off_Btn, true);
  for (const Ref<Object>& control : walker_controls) set_active(control, false);
  walker->Set_Size_Person("Zero_size");
  target = _Mosafer_Target;
  cameraDistance = 19;
}

void PlayerCamera::PVH_Get_Off_Btn_Click_ui() {
  const Ref modes = Tools_projects::_Get_ManagePlayercontroler();
  set_active(modes->PVH_Btn, false);
  set_active(modes->PVH_Get_Off_Btn, false);
  for (const Ref<Object>& control : walker_controls) set_active(control, true);
  // Taking the ride out of the field uses up the offer: boarding again needs it to be set anew.
  const Ref<Object> ride = std::exchange(_Mosafer_Target, nullptr);
  cameraDistance = 12;
  ThirdPersonUserControl* walker = ThirdPersonUserControl::local();
  if (!walker) return;
  walker->Set_Size_Person("Normal_size");
  target = walker->object();
  // The walker reappears 5 units from the ride along the world's z axis. Without a ride it moves
  // from its own place, 5 up and 5 along z; `target` is already the walker here.
  target->set_position(ride ? ride->position() + Vec3(0, 0, 5) : target->position() + Vec3(0, 5, 5));
}

}  // namespace game
