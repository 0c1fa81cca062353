#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Marks the panel of a city car's own option buttons, which the car shows while it is driven.
class btn_Trafic_caroption final : public Component {};

/// Marks the panel of lamp buttons, which a car shows if it has indicators.
class Pnl_Light_Buttons_Script final : public Component {};

}  // namespace game
