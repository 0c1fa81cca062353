/*
 * Blows up a barrel or a shell on contact and ends the game for a player who is hit. A barrel
 * scales its push by the mass of the body that touched it and goes off once, guarded by its own
 * flag. A shell has no flag: its visible effect stands for having gone off.
 */
#include "game/city/hazards/explosives.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/tools.h"
#include "game/foundation/vibration.h"
#include "game/player/mode_controller.h"

namespace game {
namespace {

/// The shares of a barrel's force and lift that a body up to that mass gets.
struct Throw {
  double mass, force, lift;
};
// Searched for the first row whose mass is not below the body's, so rows must stay in rising order
// and the last must top any real mass. A body of 300 falls in the 400 row: a force of 24000
// becomes 8000.
constexpr Throw kThrows[] = {{200, 0, 0}, {201, 0.25, 0.2}, {400, 1.0 / 3, 1.0 / 3}, {500, 0.5, 0.5}, {1e30, 1, 1}};

struct AlreadyLost final : Component {};

}  // namespace

void lose_to_a_hit() {
  ManagePlayercontroler* modes = Tools_projects::_Get_ManagePlayercontroler();
  // The marker sits on the mode controller's object, so a second hit from another hazard also
  // finds it and stops here.
  if (!modes || modes->object().get<AlreadyLost>()) return;
  modes->object().add<AlreadyLost>();
  modes->Game_over_1("باختی", "باید مراقب خودت باشی تا چیزی بهت برخورد نکنه.", "باشه", true, false);
}

void TNT_Bomb::on_collision_enter(const Collision& collision) {
  if (!exploded && is_player(collision.other) && collision.other.body()) Explode(*collision.other.body());
}

void TNT_Bomb::Explode(Rigidbody& body) {
  exploded = true;
  Vibration::Vibrate(700);
  set_active(enableOnExplosion, true);
  set_active(disableOnExplosion, false);
  const Throw& share = *std::ranges::lower_bound(kThrows, body.mass(), {}, &Throw::mass);
  body.add_explosion_force(explosionForce * share.force, object().position(), explosionRadius,
                           upwardModifier * share.lift, ForceMode::kImpulse);
  if (destroyAfterExplosion) object().destroy(destroyDelay);
}

void bullet_bomb_maniger::on_collision_enter(const Collision& collision) {
  if (!BigExplosionEffect->active_self()) {
    AudioSource& bang = object().require<AudioSource>();
    bang.pitch = rng().real(0.5, 2.2);
    if (bang.pitch <= 0.6) Vibration::Vibrate(100);
    bang.play();
    BigExplosionEffect->set_active(true);
  }
  // Outside the block above, so a player who touches a shell that has already gone off still
  // loses.
  if (!Dont_Game_Over && is_player(collision.other)) lose_to_a_hit();
}

void bullet_bomb_maniger::on_disable() {
  // Hiding the effect again lets the shell go off anew when it is next switched on.
  if (!object().active_self()) set_active(BigExplosionEffect, false);
}

}  // namespace game
