#pragma once

#include <string>

#include "engine/core/color.h"
#include "game/game.h"

namespace game {

/// A garage button that stands for a colour: it stores it, and shows it on the car.
struct Save_Btn_Color {
  std::string Name_Save;
  Color tint;
  Color second_tint = tint;  ///< for the windscreen

  void press() const;
};

}  // namespace game
