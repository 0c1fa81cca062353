#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/ui/element.h"
#include "playtest/driver.h"

/// Those of the targets ("@Name" or a label) that lie partly under `cover`, or cannot be reached at all.
inline std::string covered_controls(playtest::Driver& player, const engine::Object& cover,
                                    std::initializer_list<std::string_view> targets) {
  using namespace engine;
  ui::update_layout();
  const ui::Rect above = cover.require<ui::Element>().screen_rect();
  std::string covered;
  for (const std::string_view target : targets) {
    const Object* control = player.reachable(target);
    if (!control || !control->require<ui::Element>().screen_rect().cut_to(above).empty())
      covered += fmt::format("{}; ", target);
  }
  return covered;
}
