#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Moves its object straight after the player, through whatever is in the way.
class Follow_tank final : public Component {
 public:
  static constexpr int kNoRange = -1;

  Ref<Object> target_follow;
  double Acces_near_target = 100;  ///< units from its target at which it holds
  double speed = 10;               ///< units/s
  Ref<Object> Center_rang;
  int acces_rang_move = kNoRange;  ///< units from that centre, within which it chases
  bool Dont_GameOver = false, Dont_follow_person = false;
  std::vector<Ref<Component>> _work_tank_things;  ///< enabled only while it moves, as is the sound
  Ref<AudioSource> Tank_sound;

 private:
  void on_start() override;
  void on_enable() override { call_every("get_target", 2, 2, &Follow_tank::get_target); }
  void on_disable() override { cancel_calls(); }
  void on_step() override;
  void on_collision_enter(const Collision& collision) override;
  void on_destroy() override;
  void get_target();
  void Set_statuse_is_access_Move(bool moves);
  void Update1();

  bool is_access_Move = true;
};

/// At a muzzle: lobs a shell straight ahead every few seconds while it is enabled.
class TankGunner final : public Component {
 public:
  std::string shell_template;

 private:
  void on_enable() override { call_every("fire", 3, 5, &TankGunner::fire); }
  void on_disable() override { cancel_calls(); }
  void fire();
};

}  // namespace game
