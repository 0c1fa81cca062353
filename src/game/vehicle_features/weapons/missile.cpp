/*
 * Takes a missile from a car action to its explosion and cleans up after it. A text target is
 * parsed, the first ready missile on the car or its trailer is detached, and one routine carries
 * it through raising, waiting, climbing, cruising and diving. The explosion can come from the end
 * of that routine or earlier from the sensor on the nose, and `State_Shelike` ensures that it
 * happens once. The missile's cameras borrow the screen from the player's camera and must give it
 * back.
 */
#include "game/vehicle_features/weapons/missile.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/tools.h"
#include "game/foundation/vibration.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"
#include "game/vehicle_features/towing/tow_hitch.h"

namespace game {
namespace {

constexpr double kFarthest = 100'000;  ///< units from the origin, of a target
constexpr double kBeaconFrom = 550;    ///< units between the player and the target

// Accepts exactly three numbers, each within the limit: "10,5,-20" is a point, while "10,5" and
// "10,5,200000" give nothing.
std::optional<Vec3> parse_point(std::string_view text) {
  const std::vector<std::string> parts = split(text, ",");
  if (parts.size() != 3) return {};
  Vec3 point;
  for (int axis = 0; axis < 3; ++axis) {
    const std::optional<double> number = parse_real(parts[axis]);
    if (!number || std::abs(*number) > kFarthest) return {};
    point[axis] = *number;
  }
  return point;
}

bool is_far_from_player(Vec3 point) {
  const ManagePlayercontroler* modes = Tools_projects::_Get_ManagePlayercontroler();
  const Object* body = modes ? modes->controlled_body() : nullptr;
  // Without a body to measure from, the target counts as far and gets its beacon.
  if (!body) return true;
  log_info("Distans Target to camera active: {:.0f}", distance(body->position(), point));
  return distance(body->position(), point) >= kBeaconFrom;
}

}  // namespace

shelik_misle* shelik_misle::ready_on(const Car& car) {
  for (auto* missile : fire_source(car).all_in_children<shelik_misle>()) {
    if (missile->State_Shelike == kReady) return missile;
  }
  return nullptr;
}

void shelik_misle::say_none_is_left() {
  MSGBOX_TAZO::Show_Msg_1(nullptr, "", "موشک یا پهپاد جهت شلیک موجود نیست.", 14, "باشه", false, true);
}

void shelik_misle::Shelik_Moshak(Car& car, std::string_view value) {
  const std::optional<Vec3> target = parse_point(value);
  if (!target) return log_warning("No set moshak Target");
  if (shelik_misle* missile = ready_on(car)) return missile->Start_Shelike(*target);
  // Only the one who drives the car is told, since the action may run for a car driven elsewhere.
  if (car.driven_here()) say_none_is_left();
}

void shelik_misle::Start_Shelike(Vec3 Main_Target) {
  // It must outlast whatever happens to the car.
  object().set_parent(nullptr);
  show_through(_camera_1);
  start(fly(Main_Target));
}

Routine shelik_misle::fly(Vec3 Main_Target) {
  // Leaving `kReady` takes this missile out of what `ready_on` can choose.
  State_Shelike = kRaising;
  if (Is_Rotate) co_await turn_launcher(endAngle_Rotate, Timer_To_Rotate);
  State_Shelike = kWaiting;
  co_await seconds(3);
  // The missile may have been destroyed during the waits, and everything below dereferences it.
  if (!pivot_Missle) co_return End_this_System();

  Main_Shelike();
  // With the defaults this is 15 units/s for 30 s, so 450 units straight along the nose before any
  // steering.
  co_await over(Timer_To_Forwared,
                [this](double) { pivot_Missle->translate(kForward * (Speed_Forwared * frame_time())); });
  show_through(nullptr);
  State_Shelike = kCruising;
  // A cruise missile aims 400 units to the side as well. With the default height it then drops 200
  // over 400, a slope of about 27 degrees, instead of falling straight down.
  const Vec3 Target_Bala_sare = Main_Target + Vec3{0, Ertefah_Target_Bala_sare, IS_Cruse_Shelik ? 400 : 0};
  co_await move_to(Target_Bala_sare, Speed_Move_Target_Bala_sare, Speed_Rotate_Bala_sare);
  begin_dive(Main_Target);
  co_await move_to(Main_Target, Speed_Move_Main_Target, Speed_Rotate_Main_Target);
  Enfejare();
}

Routine shelik_misle::turn_launcher(double pitch, double duration) {
  if (!pivote_Luncher) co_return;
  const Quat from = pivote_Luncher->local_rotation();
  co_await over(duration, [this, from, pitch](double share) {
    // Checked again on each call, because the launcher can vanish during the turn.
    if (pivote_Luncher) pivote_Luncher->set_local_rotation(lerp(from, euler(pitch, 0, 0), share));
  });
}

// The position goes straight to the point whatever the nose shows, so `turn_rate` changes only the
// looks and not the path. `move_towards` does not overshoot, so the loop ends even at high speed.
Routine shelik_misle::move_to(Vec3 point, double speed, double turn_rate) {
  Object& missile = *pivot_Missle;
  while (distance(missile.position(), point) > 0.05) {
    missile.set_rotation(
        rotate_towards(missile.rotation(), look_rotation(point - missile.position()), turn_rate * frame_time()));
    missile.set_position(move_towards(missile.position(), point, speed * frame_time()));
    co_await next_frame();
  }
}

void shelik_misle::Main_Shelike() {
  State_Shelike = kClimbing;
  // Under the root it no longer follows the launcher, which swings back to -2 degrees while the
  // missile climbs.
  pivot_Missle->set_parent(&object());
  Level_Satart_Shelike_On->set_active(true);
  // By then it is clear of its own launcher.
  call_after("arm", 0.3, [this] { Detector_colider_Enfejare->set_active(true); });
  if (Is_Rotate) start(turn_launcher(-2, 3));
}

void shelik_misle::begin_dive(Vec3 Main_Target) {
  State_Shelike = kDiving;
  if (IS_Red_While_Sherje) pivot_Missle->require<MeshRenderer>().tint = rgb(0xff3020);
  if (Sherje_scale_change_missile_renderer) pivot_Missle->set_local_scale(*Sherje_scale_change_missile_renderer);
  Level_Sherje_Ta_Enfejare->set_active(true);
  set_active(Level_Sherje_Off, false);
  // The camera stands 20 to 399 units above the target and at least 10 to the side on both axes,
  // so it looks down on the impact from a new place each time.
  const double x = rng().whole(10, 400), y = rng().whole(20, 400), z = rng().whole(10, 400);
  _camera_2->set_position(Main_Target + Vec3{x, y, z});
  show_through(_camera_2);
  Active_Locate->set_pose({Main_Target}).set_active(is_far_from_player(Main_Target));
}

void shelik_misle::Enfejare() {
  // The nose sensor and the end of `fly` can both get here; the second call finds `kExploded` and
  // leaves.
  if (std::exchange(State_Shelike, kExploded) == kExploded) return log_info("enfejar_shodeh");
  // Must come before the new calls below, which it would cancel too. Together with the next line
  // it stops a pending arming and the flight itself.
  cancel_calls();
  stop_routines();
  const Vec3 place = pivot_Missle->position();
  pivot_Missle->set_active(false);
  for (const auto& blast : {Detector_On_Enter_Bomb, Level_Barkhored_On}) blast->set_pose({place}).set_active(true);
  shrapnel.throw_from(place);
  Vibration::Vibrate(100);

  // The blast trigger works for one second, so whatever drives in later is not hurt.
  call_after("timer_Detector_On_Enter_Bomb", 1, [this] { Detector_On_Enter_Bomb->set_active(false); });
  call_after("_Camera_Active_Locate_Off", 10, [this] {
    show_through(nullptr);
    start(raise_beacon());
  });
  // Leaves time for the camera's 10 s and the beacon's 13 s, 23 s in all, before the object goes.
  call_after("End_this_System", 60, &shelik_misle::End_this_System);
}

Routine shelik_misle::raise_beacon() {
  co_await over(13, [this](double) { Active_Locate->translate(kUp * (500 * frame_time())); });
  Active_Locate->set_active(false);
}

void shelik_misle::End_this_System() { object().destroy(); }

// The player's camera is remembered only at the first switch, so going from `_camera_1` to
// `_camera_2` does not store a missile camera in its place. Giving it back clears the memory,
// which makes a second call with null harmless.
void shelik_misle::show_through(const Ref<Object>& camera) {
  if (!Is_Show_Camera) return;
  if (camera && !temp_camera) temp_camera = main_camera();
  if (temp_camera) temp_camera->set_enabled(!camera);
  if (!camera) temp_camera = nullptr;
  for (const auto& each : {_camera_1, _camera_2}) set_active(each, each == camera);
}

void shelik_misle::after_frame() {
  if (!temp_camera || !pivot_Missle) return;
  for (const auto& camera : {_camera_1, _camera_2}) camera->look_at(pivot_Missle->position());
}

void oncolosionenterm_report::after_frame() {
  const Vec3 place = object().position();
  // Tests the whole stretch flown since the last frame, so a thin wall between two positions is
  // not skipped. The exchange moves the start on even when nothing is hit.
  const auto hit = linecast(std::exchange(last_place_, place), place);
  if (!hit) return;
  // `Enfejare` bursts at the missile's position, so it is first pulled back to the surface that it
  // struck.
  _shelikMisle->pivot_Missle->set_position(hit->point);
  _shelikMisle->Enfejare();
}

}  // namespace game
