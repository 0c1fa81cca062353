#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// The one driving camera of a scene.
class Mavik_Camera final : public Component {};

}  // namespace game
