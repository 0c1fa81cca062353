#pragma once

#include "playtest/driver.h"

namespace playtest {

/// From anywhere in the garage, or from the start scene, through the customise menu to the panel of that name.
void open_panel(Driver& player, std::string_view name);

/// Picks that item in the selector's panel, saves it if the selector can, and returns to the start menu.
void fit(Driver& player, std::string_view selector, int item);

/// The main car that this player owns; fails if there is none.
Object& tuned_car();

}  // namespace playtest
