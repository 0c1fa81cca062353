#pragma once

#include "content/kit/screen/screen.h"

namespace content {

/// The templates of a group: its two kinds of player, the wait screen and the name above a car.
void register_group();
/// The room scene's screens: the lobby, the search and the room.
void add_lobby();

/// A hidden panel with the group's status and, for the host, the way to the ride. Its dialog goes into `dialogs`.
screen::Node room_panel(screen::Node dialogs);

}  // namespace content
