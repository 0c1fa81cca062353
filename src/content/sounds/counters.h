#pragma once

#include "content/content.h"
#include "engine/audio/audio_clip.h"

namespace content::sounds {

AudioClipPtr countdown_beep();
AudioClipPtr start_bell();
AudioClipPtr clock_tick();
AudioClipPtr time_up_bell();
AudioClipPtr win_fanfare();
AudioClipPtr loss_tune();

}  // namespace content::sounds
