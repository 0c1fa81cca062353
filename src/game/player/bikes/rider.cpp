/*
 * Seats the rider and takes them through a crash. Each step looks for an obstacle ahead; a hit
 * detaches the rider, turns the limbs limp and sets `crash` on the bike, which then falls over by
 * its own step. When the timer runs out, `take_seat` undoes it all from the poses saved at
 * creation. In between, the animator gets speed and lean, and the limbs are pulled to their holds
 * after each frame.
 */
#include "game/player/bikes/rider.h"

#include "engine/animation/animator.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/casts.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/city/weather/fog_zone.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/player/bikes/bike.h"

namespace game {
namespace {

constexpr double kCrashSpeed = 50, kFatalSpeed = 150;
/// Canvas units: a line over the dark screen, to be read at a glance on the smallest screen too.
constexpr double kReadable = 30;

void thank_the_helmet() {
  MSGBOX_TAZO::Show_Fade_Ani_Text(kBlack, 11, nullptr, 4, kFadeIn, "کلاه ایمنی جان شما را نجات داد.", true, kReadable);
}

void end_the_ride() {
  Tools_projects::Game_over(
      "* مرگ *",
      "رانندگی با موتور خیلی خطرناک هست. و اگر مراقب نباشید و تصادف شدید کنید شانس خیلی کمی برای زنده ماندن "
      "دارید.البته با گذاشتن کلاه ایمنی میتونید شانس بیشتری برای زنده ماندن داشته باشید.",
      "شروع مجدد", true);
}

}  // namespace

void BikeAnimation::on_create() {
  carrier_ = player->parent();
  // Saves the rider and each part with a body, as those are what the ragdoll moves about.
  player->for_each_in_subtree([&](Object& part) {
    if (player == &part || part.get<Rigidbody>())
      seated_.emplace_back(part, Pose{part.local_position(), part.local_rotation()});
  });
}

void BikeAnimation::on_disable() {
  if (object().active()) take_seat();
}

void BikeAnimation::on_step() {
  timer = move_towards(timer, 0, kStepTime);
  if (runs_into_something()) fall_off();
  // While the rider lies on the ground nothing else runs. The first step with the timer at 0 and
  // `crash` still set puts them back.
  if (timer > 0) return;
  if (BikeScript->crash) take_seat();

  const double speed = BikeScript->speed;
  // Counts down from 2 at 10 a second, so hops shorter than 0.2 seconds still pass as grounded and
  // the pose doesn't twitch.
  groundedTime = BikeScript->grounded ? 2 : move_towards(groundedTime, 0, 10 * kStepTime);
  const bool grounded = groundedTime > 0;
  steer = speed > 50 && grounded && IS_Very_Degre ? BikeScript->steer : move_towards(steer, 0, 10 * kStepTime);
  animator->set_float("speed", speed);
  animator->set_float("right", steer);
  animator->set_bool("grounded", grounded);
}

void BikeAnimation::after_frame() {
  // The limbs belong to the ragdoll now; reaching for the handlebar would fight it.
  if (BikeScript->crash) return;
  const auto hold = [&](const Ref<Object>& limb, const Ref<Object>& point, Vec3 bends_to) {
    reach(*limb, point->position(), player->to_world(bends_to));
    limb->set_rotation(point->rotation());
  };
  const auto& [right_hand, left_hand, right_foot, left_foot, ground] = IKPoints;
  const bool rolling = BikeScript->speed > (Is_start_Speed2_work_Leqs ? 2 : 30);
  hold(right_hand.limb, right_hand.point, {1, 0.7, -0.2});
  hold(left_hand.limb, left_hand.point, {-1, 0.7, -0.2});
  hold(right_foot.limb, right_foot.point, {0.6, 0.8, 1});
  // The left foot stays on the ground up to speed 30, or 2 with the early lift. Without a ground
  // point it keeps to the bike.
  hold(left_foot.limb, rolling || !ground ? left_foot.point : ground, {-0.6, 0.8, 1});
}

bool BikeAnimation::runs_into_something() const {
  if (!Is_Acident_Bike || BikeScript->crash || BikeScript->speed <= kCrashSpeed) return false;
  // In the air the ray dips forward, towards where the bike will come down.
  const Vec3 ahead = eventPoint->direction_to_world({0, BikeScript->grounded ? 0 : -0.25, 1});
  return raycast(eventPoint->position(), ahead, 2, {.skip = &object()}).has_value();
}

// The rider is detached first, so that the limp body no longer moves along with the bike.
void BikeAnimation::fall_off() {
  crashSound->play();
  player->set_parent(nullptr);
  Reaction_acident_singleplayer();
  DisableRagdoll(true);
  BikeScript->crash = true;
  crash_heading_ = yaw_of(object().forward());
  timer = RestTime;
}

// Also runs when the component is switched on or off, so it must work without a crash: the rider
// is always seated, but the bike is lifted and turned only if `crash` was set.
void BikeAnimation::take_seat() {
  timer = 0;
  DisableRagdoll(false);
  // The parent comes back first, because the saved poses are local to it.
  player->set_parent(carrier_.get());
  for (const auto& [part, pose] : seated_) part->set_local_position(pose.position).set_local_rotation(pose.rotation);
  if (!std::exchange(BikeScript->crash, false)) return;
  object().require<Rigidbody>().add_force(kUp * 10000);
  // Facing as before the crash: a bike that slumps against what it hit may swing round as it falls.
  object().set_pose({object().position() + kUp, euler(0, crash_heading_, 0)});
}

void BikeAnimation::DisableRagdoll(bool active) {
  // The limbs take over 0.6 of the bike's velocity plus 6 upwards: from 20 ahead they fly at 12.
  const Vec3 thrown = object().require<Rigidbody>().velocity() * 0.6 + kUp * 6;
  animator->set_enabled(!active);
  player->for_each_in_subtree([&](Object& limb) {
    if (auto* collider = limb.get<Collider>()) collider->set_enabled(active);
    if (auto* joint = limb.get<Joint>()) joint->set_enabled(active);
    auto* body = limb.get<Rigidbody>();
    if (body) body->set_enabled(active);
    // Set once the body is enabled, and only when going limp.
    if (body && active) body->set_velocity(thrown).set_angular_velocity({});
  });
}

void BikeAnimation::Reaction_acident_singleplayer() {
  log_info("Killer_motor");
  // In multiplayer only the owner goes on, and just to the chance of the helmet message; the
  // immortal value counts in single player alone.
  if (SaveRuntTime::MultiPlayer_Is ? !BikeScript->is_owned() : SH_Kill == kImmortal) return;
  // The crash is counted before the test, so the first one ends the ride only at 150 or more, the
  // second at any speed.
  if (!SaveRuntTime::MultiPlayer_Is && (++SH_Kill > 1 || BikeScript->speed >= kFatalSpeed)) {
    Chenge_sky_boxcolor::Set_Statuse_Wheteher("fog_sky_land_red");
    call_after("end_the_ride", 2, end_the_ride);
  } else if (rng().whole(0, 4) == 2) {
    call_after("thank_the_helmet", 1.5, thank_the_helmet);
  }
}

}  // namespace game
