#pragma once

#include <string>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// Runs one numbered mission.
class Level_Maniger final : public Component {
 public:
  /// What the phone types out.
  static inline std::string txt_toz_level;
};

}  // namespace game
