#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace game {

/// One saved value, as text.
struct itemsave {
  std::string Name_player_prefs;
  std::string Value;
};

/// What a player has saved under the shared keys, so that every screen shows that player's car alike.
struct Player_prefs_Move_Class {
  std::string Net_id_Local;
  std::vector<itemsave> Player_perfs;
};

}  // namespace game
