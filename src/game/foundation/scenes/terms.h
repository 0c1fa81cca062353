#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// The start scene: shows the terms until they are accepted, three times at most, and goes on to the garage.
class Loading_scene final : public Component {
 public:
  std::vector<Ref<Object>> Roles;  ///< the parts of the terms panel

  void Btn_accpt();
  void Btn_Exit();

 private:
  void on_start() override;
  void st();
};

}  // namespace game
