#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Marks the object that hides a networked body while nobody is near it. A car switches it off while it is driven.
class Optimize_Multiplayer final : public Component {};

}  // namespace game
