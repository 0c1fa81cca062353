#pragma once

#include "content/kit/screen/screen.h"

namespace content {

/// The garage's way into the city: the dialogs for the kind of game, the ride setup and the mission list.
void add_ride_menus(screen::Node play_button, screen::Node missions_button);
/// A hidden dialog with `WhatherSetUI`. `more` goes under its title.
screen::Node ride_setup_panel(screen::Action on_close = {}, const screen::Nodes& more = {});
/// A hidden dialog with the mission list.
screen::Node level_list_panel(screen::Action on_close = {});

}  // namespace content
