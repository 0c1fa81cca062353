#pragma once

#include "content/kit/screen/screen.h"

// The screens around the game itself: start, loading, boxes and the ways out.
namespace content {

void register_message_boxes();
void register_loading_screen();
/// The browser of pictures and music, and the crop view.
void register_pickers();

void add_start_screen();
/// Lets the scene switch to another behind the loading screen.
void add_scene_switch();
/// Makes every button of the scene tick when it is tapped.
void add_tap_sound();
/// Escape offers to quit the game.
void add_quit_panel();
/// Asks before going back to the garage; a button opens it with `find<Exit_Home>()->Show()`.
void add_garage_exit_panel();

/// One of the posters, over its whole parent. It takes every touch.
screen::Node backdrop(int index);
/// A hidden veil with a spinner, to show while something slow happens.
screen::Node waiting_panel();

}  // namespace content
