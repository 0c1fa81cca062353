#pragma once

#include "playtest/driver.h"

// The group games, and their forms in the phone.
namespace playtest {

/// The host's way through the picker, as far as that game's rules box.
void open_game(Driver& player, std::string_view id);
/// Past the question that the close button asks.
void close_game(Driver& player);

/// Reads each question of the open quiz off the screen, and answers it rightly or wrongly.
void answer(Driver& player, bool rightly, int questions = 1);

/// In the two-cars game: steers past the obstacles, or into one, until the round ends or `enough` holds.
void steer_two_cars(Driver& player, bool crash, const std::function<bool()>& enough = {});

}  // namespace playtest
