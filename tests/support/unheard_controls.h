#pragma once

#include <string>

#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"

/// The names of the shown buttons and switches that nothing listens to.
inline std::string unheard_controls() {
  using namespace engine;
  std::string names;
  for (ui::Button* button : find_all<ui::Button>()) {
    const auto* toggle = dynamic_cast<ui::Toggle*>(button);
    if (button->clicked.empty() && button->held_changed.empty() && (!toggle || toggle->changed.empty()))
      names += button->object().name() + "; ";
  }
  return names;
}
