#pragma once

#include "content/content.h"

namespace game {
class ManagePlayercontroler;
}

namespace content {

/// The camera and the screen of bikes and horses, inactive until one is boarded.
void add_riding_screen(game::ManagePlayercontroler& modes);

}  // namespace content
