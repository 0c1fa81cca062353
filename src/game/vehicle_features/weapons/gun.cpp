/*
 * Fires shells from a fixed pool, reusing them in turn instead of creating new ones. The gun
 * places and activates a shell, which then sets its own velocity and goes inactive after a minute.
 */
#include "game/vehicle_features/weapons/gun.h"

#include "engine/audio/audio_source.h"
#include "engine/net/session.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/saved/run_time.h"

namespace game {
namespace {

// The order must match `Type_Script`, whose value is the index.
constexpr int kUsualSpeeds[] = {250, 500, 90};  ///< units/s, by the kind of gun
constexpr Vec3 kRecoil{0, -120000, -30000};     ///< N, in the car's axes

}  // namespace

// Fired shells move in the world, not with the gun.
void Tank_Script::on_start() { Pool_Bullet->set_parent(nullptr); }

// The pool was detached at the start, so it would outlive the gun if not destroyed here.
void Tank_Script::on_destroy() {
  if (Pool_Bullet) Pool_Bullet->destroy();
}

void Tank_Script::Shoot(int Power_Shoot_f) {
  const std::vector<Object*>& shells = Pool_Bullet->children();
  if (shells.empty()) return;
  // Wraps around: with 5 shells, index 5 becomes 0.
  Selected_Bullet %= shells.size();
  Object& shell = *shells[Selected_Bullet++];
  // Switching it off first cancels the timer of a shell still in flight, and the pose is set
  // before it wakes.
  shell.set_active(false).set_pose(object().pose()).set_active(true);
  shell.require<bullet_Script>().Shoot(Power_Shoot_f == kUsualPower ? kUsualSpeeds[static_cast<int>(_typeScript)]
                                                                    : Power_Shoot_f);

  if (_typeScript == Type_Script::Car && (!SaveRuntTime::MultiPlayer_Is || net::is_host())) {
    Ref(object().get_in_parents<Rigidbody>())->add_relative_force(kRecoil);
  }
  if (auto* bang = object().get<AudioSource>()) bang->play();
}

void bullet_Script::Shoot(int NubmerForce) {
  cancel_call("Destroy_Bullet");
  if (!Dont_add_Force)
    object().require<Rigidbody>().set_velocity(object().forward() * NubmerForce).set_angular_velocity({});
  call_after("Destroy_Bullet", 60, &bullet_Script::Destroy_Bullet);
}

}  // namespace game
