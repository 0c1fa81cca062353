#pragma once

#include "content/content.h"
#include "game/player/mode_controller.h"

namespace content {

/// The templates that `add_player` and the players of a shared game are made from.
void register_player();
/// The mode switch with the walker, the cars to board, and the camera and screen of each.
ManagePlayercontroler& add_player();

}  // namespace content
