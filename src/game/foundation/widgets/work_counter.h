#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Image;
}

namespace game {

/// On a label: counts the units of work that the player has earned by holding a button.
class work_script final : public Component {
 public:
  Ref<ui::Image> progress;  ///< towards the next unit

  void Prees_Down() { call_every("Incrase", 0, 1, &work_script::Incrase); }
  void Prees_Up() { cancel_call("Incrase"); }

 private:
  void on_start() override { show(); }
  void Incrase();
  void show();

  int sh_work = 0;  ///< seconds worked on the next unit
};

}  // namespace game
