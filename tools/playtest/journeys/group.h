#pragma once

#include "playtest/driver.h"

// Playing together. Each player is a process of its own, in real time and on the same port.
namespace playtest {

/// From the start scene or the garage to the lobby, past its first dialogs. In the lobby it only closes those.
void go_to_lobby(Driver& player);
/// Makes a group, and waits in its room for that many players, the host included.
void open_room(Driver& player, int players);
/// Searches until there is a group, and enters its room.
void enter_room(Driver& player);
/// The host's start from the room. `time` and `weather` name buttons of the ride setup.
void start_group_ride(Driver& player, std::string_view time = "Morning", std::string_view weather = "Sun");
/// Waits until this player walks in the shared city and the cars are dressed.
void await_group_ride(Driver& player);

/// Each of these two is the whole way.
void host(Driver& player, int players, std::string_view time = "Morning", std::string_view weather = "Sun");
void join(Driver& player);

/// Drives to and fro that many times; gives the KB a second that this player sent and received meanwhile.
double traffic_while_driving(Driver& player, int rounds);

}  // namespace playtest
