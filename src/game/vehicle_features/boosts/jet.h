#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// The main car's jet engine.
class jetcontroler final : public Component {
 public:
  bool Is_Active_Jet = false;  ///< one is fitted
};

}  // namespace game
