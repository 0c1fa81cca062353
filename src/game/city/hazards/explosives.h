#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// Ends the game because something has struck the player. Further hits change nothing.
void lose_to_a_hit();

/// A barrel that blows up, once, when the player touches it.
class TNT_Bomb final : public Component {
 public:
  double explosionForce = 24000;  ///< N·s at its middle
  double explosionRadius = 22;
  double upwardModifier = 4;
  Ref<Object> enableOnExplosion, disableOnExplosion;
  bool destroyAfterExplosion = true;
  double destroyDelay = 10;  ///< seconds

  /// The lighter the body, the less it is pushed; a walker or a bike not at all.
  void Explode(Rigidbody& body);

 private:
  void on_collision_enter(const Collision& collision) override;

  bool exploded = false;
};

/// A shell or a mine: it goes off at its first contact, and is the end of a player who touches it.
class bullet_bomb_maniger final : public Component {
 public:
  Ref<Object> BigExplosionEffect;  ///< its particles play when it is shown
  bool Dont_Game_Over = false;

 private:
  void on_collision_enter(const Collision& collision) override;
  void on_disable() override;
};

}  // namespace game
