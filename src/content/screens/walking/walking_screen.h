#pragma once

#include "content/kit/screen/screen.h"
#include "game/player/mode_controller.h"

namespace content {

/// The sticks and buttons for going on foot. It needs the walking camera of `modes`, and fills in its buttons there.
void add_walking_screen(ManagePlayercontroler& modes);
/// A hidden panel in which the walker is dressed.
screen::Node wardrobe_panel();

}  // namespace content
