#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// The turning part of a car's roof gun.
class Rotate_Tank final : public Component {};

}  // namespace game
