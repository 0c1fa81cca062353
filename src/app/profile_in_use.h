#pragma once

#include "engine/device/profile.h"

namespace app {

/// Puts in the title's place a screen that says that another game is playing on this profile, so that this one saves
/// nothing, and ends the game when the player closes it.
void show_profile_in_use(const engine::Profile& profile);

}  // namespace app
