#pragma once

#include "game/game.h"

namespace game {

/// The car actions of the hitch, the work tools, the weapons and the wheel tricks.
void register_work_actions();

}  // namespace game
