#pragma once

#include "game/game.h"

/// What an editor would hold: builders that make objects and wire the game's components to them.
namespace content {
using namespace game;
}
