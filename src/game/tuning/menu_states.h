#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"

namespace game {

/// What the tuning menu shows. The states without a name here are `S10` to `S37` and `S39` to `S255`: see `state_S`.
enum class MenuState : std::int32_t { SoootMo, Panel, Slop, Over, Colar, Wheel, Bargasb, Soes, Lra, E1 = 37, E2 = 38 };

inline constexpr int kMenuStateCount = 256;

/// The state named S and that number. There is no `S38`, and those below it lie one lower than their number.
constexpr MenuState state_S(int number) { return static_cast<MenuState>(number < 38 ? number - 1 : number); }

/// A place in the hub's list of panels: the nine with names of their own, then `R10` to `R255`.
using PanelIndex = int;
inline constexpr int kPanelCount = 255;

constexpr PanelIndex panel_R(int number) { return number - 1; }

std::string state_name(MenuState state);
std::string panel_name(PanelIndex panel);
/// The name of the menu button that sets a state; empty for the three that have none.
std::string button_name(MenuState state);

/// The panel that belongs to a state, whether or not the state shows it.
PanelIndex own_panel(MenuState state);
/// The panels that are on in a state, its own first. Nothing for a state that leaves the panels as they are.
std::optional<std::vector<PanelIndex>> panels_of(MenuState state);

}  // namespace game
