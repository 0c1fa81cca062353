#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// A dinosaur that comes through the smoke, straight at the player. Its touch ends the game.
class follow_dinasor_me final : public Component {
 public:
  Ref<Object> target;
  double speed = 10;  ///< units/s, and how fast it turns

 private:
  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;
  void get_target();
  Routine Start_Ani_text();

  bool game_is_lost_ = false;
};

}  // namespace game
