#pragma once

#include "content/content.h"

namespace game {
class ManagePlayercontroler;
}

namespace content {

/// The picker, the six games' canvases and the arenas' moving parts.
void register_group_games();

/// In a shared ride: the games' manager, the host's button and the hidden arenas. It follows the city's own buttons.
void add_group_games(const ManagePlayercontroler& modes);

}  // namespace content
