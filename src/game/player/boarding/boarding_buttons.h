#pragma once

#include "engine/scene/component.h"
#include "game/player/player_type.h"

namespace game {

/// Answers the boarding buttons of the walking canvas, and keeps the screen awake. With nothing on offer a press does
/// nothing.
class ManageAd final : public Component {
 public:
  void Test_Cars_Click();
  void Test_Helicopter_Click() { board_craft(PlayerTypeSelected::helecopter); }
  void board_craft(PlayerTypeSelected mode);
  static void AppExit();

 private:
  void on_start() override;
};

}  // namespace game
