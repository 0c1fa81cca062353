#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace game {

/// One saved value, as text.
struct itemsave {
  std::string Name_player_prefs;
  std::string Value;

  static auto fields(auto& s) { return std::tie(s.Name_player_prefs, s.Value); }
};

/// What a player has saved under the shared keys, so that every screen shows that player's car alike.
struct Player_prefs_Move_Class {
  std::string Net_id_Local;
  std::vector<itemsave> Player_perfs;

  static auto fields(auto& s) { return std::tie(s.Net_id_Local, s.Player_perfs); }
};

/// This player's, from the preference store. Vectors and rotations keep one decimal.
Player_prefs_Move_Class Cerate_list_local_player_prefs(std::string player_id);

}  // namespace game
