/*
 * Switches the hub's panels to the ones that `panels_of` gives for a state; a state for which it
 * gives none leaves the panels alone and sends no signal.
 */
#include "game/tuning/tuning_hub.h"

#include <algorithm>

#include "engine/core/log.h"

namespace game {

void Sa1::CallRefreshState(MenuState state) {
  CurrentMenuState = state;
  RefreshState();
}

void Sa1::RefreshState() {
  log_info("{}", state_name(CurrentMenuState));
  show(CurrentMenuState);
}

void Sa1::show(MenuState state) {
  const auto shown = panels_of(state);
  if (!shown) return;
  for (PanelIndex panel = 0; panel < kPanelCount; ++panel)
    panels[panel]->set_active(std::ranges::count(*shown, panel) > 0);
  state_shown(state);
}

}  // namespace game
