#pragma once

#include "engine/scene/find.h"
#include "game/multiplayer/player_record.h"

namespace game {

/// The object of one connected player; every phone has one for each player.
class Local_Player_Scene final : public Component {
 public:
  Player_prefs_Move_Class PlayerPrefes_LocalPlayer_RunTime;
  std::uint32_t net_id = 0;
  bool is_local_player = false;

  /// The one that this phone owns; null before it exists.
  static Local_Player_Scene* local() {
    for (Local_Player_Scene* player : find_all<Local_Player_Scene>()) {
      if (player->is_local_player) return player;
    }
    return nullptr;
  }
  std::string id_text() const { return std::to_string(net_id); }
};

}  // namespace game
