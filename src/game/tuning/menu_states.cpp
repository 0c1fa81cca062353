/*
 * Holds the hub's tables: the names of states, panels and buttons, and which panels each state
 * turns on. Three numberings meet here and must not be mixed: a state's enum value, the number in
 * its name, and a panel's index. Below E1 the value is one less than the number, and from S39 on
 * they are equal, while a panel's index is always one less than its number. The conversions go
 * through number_in_name, state_S and panel_R.
 */
#include "game/tuning/menu_states.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace game {
namespace {

struct FirstState {
  const char *state, *panel, *button;
};

// The order is fixed: a state's enum value and its panel's index both pick the row here, so Colar,
// with value 4, must stay fifth.
constexpr std::array<FirstState, 9> kFirstStates{{{"SoootMo", "Gm_SoootMo", "Bth_StartMenu"},
                                                  {"Panel", "Gm_Panel", "Bth_Panel"},
                                                  {"Slop", "Swa", "hj"},
                                                  {"Over", "Osf", "Bth_Over"},
                                                  {"Colar", "Da", "Bth_Caler"},
                                                  {"Wheel", "Gta", "ffff"},
                                                  {"Bargasb", "Eas", "Sat"},
                                                  {"Soes", "Ses", "H8"},
                                                  {"Lra", "LK", "H9"}}};

/// The states, by value, that show the same panels beside their own.
struct Row {
  // When false, the state's own panel is left out of the list and only the companions are shown.
  bool own = true;              ///< whether each shows its own panel
  // Not indexes: 41 means R41, which is index 40.
  std::vector<int> companions;  ///< by the numbers in their names
  // Enum values, not the numbers in names: 10 here is S11, while 39 is S39.
  std::vector<int> states;
};

// Built at the first call and kept. A state should stand in one row only, since panels_of stops at
// the first that has it.
const std::vector<Row>& rows() {
  static const std::vector<Row> table{
      {.companions = {41},
       .states = {0,   3,   12,  13,  16,  24,  26,  27,  28,  29,  33,  39,  40,  45,  48,  69,  70,  71,  72,  74,
                  76,  80,  82,  83,  86,  87,  94,  98,  101, 102, 103, 112, 113, 116, 117, 119, 120, 124, 125, 128,
                  129, 130, 131, 132, 133, 134, 135, 136, 139, 140, 143, 146, 147, 150, 151, 152, 154, 155, 163, 164,
                  165, 168, 170, 171, 172, 173, 174, 175, 177, 178, 179, 183, 185, 186, 187, 188, 191, 192, 193, 194,
                  208, 212, 213, 214, 215, 216, 217, 218, 220, 221, 222, 225, 230, 231, 232, 233, 234, 235, 246, 247}},
      {.companions = {196},
       .states = {7, 25, 44, 81, 100, 195, 197, 198, 199, 200, 201, 203, 204, 205, 236, 237, 238, 239, 242, 244, 245}},
      {.companions = {22},
       .states = {1, 2, 5, 42, 49, 50, 51, 52, 53, 55, 57, 67, 96, 104, 105, 106, 107, 148, 166, 176}},
      {.companions = {18}, .states = {8, 9, 14, 34, 47, 59, 60, 61, 62, 65, 89, 110, 156, 162, 189, 207}},
      {.companions = {91}, .states = {35, 54, 73, 75, 90, 111, 122, 123, 127, 144, 145, 161, 209}},
      {.companions = {227}, .states = {114, 115, 118, 121, 138, 159, 160, 206, 210, 226, 228, 229, 243}},
      {.companions = {21}, .states = {15, 66, 88, 97, 99, 108, 109, 126, 157}},
      {.companions = {64}, .states = {4, 58, 141, 142, 149, 158}},
      {.companions = {37}, .states = {31, 32, 153, 224}},
      {.companions = {78}, .states = {77, 84, 85, 95}},
      {.companions = {20}, .states = {79, 137, 169}},
      {.companions = {23}, .states = {6, 30, 56}},
      {.companions = {219}, .states = {181, 184, 202}},
      {.states = {11, 64}},
      {.companions = {19}, .states = {43, 223}},
      {.companions = {38}, .states = {46, 68}},
      {.companions = {190}, .states = {167, 180}},
      {.companions = {24}, .states = {10}},
      {.companions = {62}, .states = {63}},
      {.companions = {93}, .states = {92}},
      {.companions = {211}, .states = {182}},
      {.companions = {241}, .states = {240}},
      {.own = false, .states = {41, 190, 196, 211, 219, 227, 241, 248, 249, 250, 251, 252, 253, 254, 255}},
      {.own = false, .companions = {13}, .states = {17, 18, 19, 20, 21, 22, 23, 36}},
      {.own = false, .companions = {41, 72}, .states = {78, 91, 93}},
  };
  return table;
}

// Serves states and panels alike, because the first nine of each share the same indexes.
bool has_own_name(int index) { return index >= 0 && index < std::ssize(kFirstStates); }

// The comparison adds 1 below E1: value 9 gives 10 and value 36 gives 37, but value 39 stays 39.
// It undoes state_S for the numbered states.
int number_in_name(MenuState state) { return static_cast<int>(state) + (state < MenuState::E1); }

}  // namespace

std::string state_name(MenuState state) {
  if (has_own_name(static_cast<int>(state))) return kFirstStates[static_cast<int>(state)].state;
  // E1 and E2 must be caught first, as their values would otherwise come out as S37 and S38.
  return state == MenuState::E1 ? "E1" : state == MenuState::E2 ? "E2" : fmt::format("S{}", number_in_name(state));
}

std::string panel_name(PanelIndex panel) {
  // Index 9 gives R10.
  return has_own_name(panel) ? kFirstStates[panel].panel : fmt::format("R{}", panel + 1);
}

std::string button_name(MenuState state) {
  if (has_own_name(static_cast<int>(state))) return kFirstStates[static_cast<int>(state)].button;
  if (state == MenuState::E1 || state == MenuState::E2 || state == state_S(64)) return "";
  // The prefix changes after S27: that state's button is H27, and the next one's is HS28.
  return fmt::format("{}{}", state <= state_S(27) ? "H" : "HS", number_in_name(state));
}

// S10, value 9, gets index 9, which is R10; S39 gets index 38, which is R39. E1 falls on R37, the
// same panel as S37, so 256 states fit 255 panels.
PanelIndex own_panel(MenuState state) { return panel_R(number_in_name(state)); }

// An empty list and no list differ: value 41 has a row without panels, so nothing is on, while E1
// and E2 are in no row and leave the panels alone. As an example, value 10 (S11) has companion 24,
// which gives indexes 10 and 23, that is R11 and R24.
std::optional<std::vector<PanelIndex>> panels_of(MenuState state) {
  for (const Row& row : rows()) {
    if (std::ranges::count(row.states, static_cast<int>(state)) == 0) continue;
    std::vector<PanelIndex> panels;
    if (row.own) panels.push_back(own_panel(state));
    for (const int number : row.companions) panels.push_back(panel_R(number));
    return panels;
  }
  // Reached when no row names the state.
  return std::nullopt;
}

}  // namespace game
