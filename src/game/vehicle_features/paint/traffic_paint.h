#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Marks a mesh of a city car that takes the body colour.
class Get_CarCity_ChangeColor final : public Component {
 public:
  int Nubmer_Change_Matrial = 0;  ///< the slot that is painted
};

}  // namespace game
