#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

// Components that settle, soon after a car is made, which of its parts are shown.
namespace game {

/// Shows an object after a while, and hides it again two seconds later unless another is shown. Then it goes.
class Enable_Obj_With_Secound final : public Component {
 public:
  double Timer_On = 0;  ///< seconds
  Ref<Object> OffBARBrevik, _Bar;

 private:
  void on_start() override {
    call_after("timer", Timer_On, [this] {
      OffBARBrevik->set_active(true);
      object().destroy(10);
      call_after("timer_off_force", 2, [this] {
        if (!_Bar->active_self()) OffBARBrevik->set_active(false);
      });
    });
  }
};

/// The places of a car's police equipment: a single one is shown, and of two the second is hidden.
class Polic final : public Component {
 public:
  std::vector<Ref<Object>> Pos;

 private:
  void on_start() override {
    if (Pos.size() == 1 || Pos.size() == 2) set_active(Pos.back(), Pos.size() == 1);
  }
};

}  // namespace game
