#pragma once

#include <cstdint>

#include "game/game.h"

namespace game {

/// Which body the player controls.
enum class PlayerTypeSelected : std::int32_t {
  none,
  human,
  carasli,     ///< the own main car
  cartrafic,   ///< any other car
  helecopter,  ///< also the bird
  airplane,
  motorcycle,  ///< also bicycle and horse
};

constexpr PlayerTypeSelected last_value(PlayerTypeSelected) { return PlayerTypeSelected::motorcycle; }

}  // namespace game
