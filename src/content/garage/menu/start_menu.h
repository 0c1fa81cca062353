#pragma once

#include "content/kit/screen/screen.h"

namespace content {

/// The buttons that the garage's start menu has a place for.
enum class StartButton { kPlay, kMissions, kCustomise, kPhoto, kQuit, kSettings, kShare, kHelp, kBackdrop };

/// The start menu, with all its buttons hidden.
screen::Node start_menu();
/// Shows that button of the scene's start menu, for the caller to wire.
screen::Node add_start_button(StartButton which);

}  // namespace content
