#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Marks a mesh of a city car that takes the body colour.
class Get_CarCity_ChangeColor final : public Component {
 public:
  int Nubmer_Change_Matrial = 0;  ///< the slot that is painted
};

/// On the city's colour picker: repaints the driven car, for this ride only, when the finger lifts.
class Detect_colorchageinselectorcolor final : public Component {
  void on_create() override;
};

}  // namespace game
