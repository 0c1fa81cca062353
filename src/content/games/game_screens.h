#pragma once

#include "content/kit/screen/screen.h"
#include "game/group_games/game_form.h"

// What the games' screens are made of, in a group and in the phone alike. Each `…_screen` fills its parent, and gives
// the form its round.
namespace content {

/// `status` joins the read-outs at the top. The quiz of a group ends after its last question.
screen::Node color_screen(GameForm& form, bool alone, const screen::Nodes& status = {});
screen::Node arithmetic_screen(GameForm& form, bool alone, const screen::Nodes& status = {});
/// It makes its road too, which lasts as long as the screen.
screen::Node two_cars_screen(GameForm& form, bool alone);

/// Hidden, and wired to the form.
screen::Node result_screen(GameForm& form, screen::Action again);
screen::Node close_game_button(screen::Action close);

/// Takes every touch, and hides what is behind it.
screen::Node backdrop(Color top, Color bottom);
/// Gives the round the music of that game.
void add_music(Round& round, std::string_view game);

}  // namespace content
