#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// Offers to quit on an Escape that no panel took.
class Exit final : public Component {
 public:
  Ref<Object> Exit_pnl;

  void Show();
  void Hide() { Exit_pnl->set_active(false); }
  void Exit_Game();

 private:
  void after_frame() override;
};

/// The way from a ride back to the garage.
class Exit_Home final : public Component {
 public:
  Ref<Object> pnl_Loading;
  Ref<Object> Exit_pnl;

  void Show();
  void Hide() { Exit_pnl->set_active(false); }
  void Yes_back_To_Garaje_Clickui();
  /// Straight to the garage, behind this panel's own waiting screen.
  void Exit_Game();
};

}  // namespace game
