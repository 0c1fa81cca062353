#pragma once

#include "engine/scene/object.h"
#include "game/player/player_type.h"

namespace game {

/// Decides which body the player controls in the city.
class ManagePlayercontroler final : public Component {
 public:
  PlayerTypeSelected _PlayerTypeSelected = PlayerTypeSelected::human;
};

}  // namespace game
