#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/tuning/menu_states.h"

namespace game {

/// The garage's tuning hub: keeps exactly the panels of one menu state on the screen.
class Sa1 final : public Component {
 public:
  bool Chage_Save = false;  ///< an accessory was saved in this visit
  MenuState CurrentMenuState = MenuState::SoootMo;
  std::array<Ref<Object>, kPanelCount> panels;
  /// After the panels have been switched.
  Signal<MenuState> state_shown;

  /// What every button of the menu does, each with its own state: see `button_name`.
  void CallRefreshState(MenuState state);
  void RefreshState();
  /// The start menu.
  void aval() { show(MenuState::SoootMo); }

 private:
  void on_start() override { aval(); }
  void show(MenuState state);
};

}  // namespace game
