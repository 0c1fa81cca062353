#pragma once

#include <string_view>

#include "content/content.h"
#include "engine/audio/audio_clip.h"

namespace content::sounds {

/// The loop of the group game with that id, which its form in the phone plays too.
AudioClipPtr game_music(std::string_view game);

AudioClipPtr right_answer();
AudioClipPtr checkpoint_chime();
AudioClipPtr lane_change(int variant);
AudioClipPtr rolling_die();

}  // namespace content::sounds
