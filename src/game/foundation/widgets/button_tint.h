#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

inline constexpr Color kChosenTint = rgb(0x3ce27c);

/// Colours a button's icon, label and rim; white is its plain look.
void tint_button(Object& button, Color color);

}  // namespace game
