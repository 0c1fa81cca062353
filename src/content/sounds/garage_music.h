#pragma once

#include "content/content.h"
#include "engine/audio/audio_clip.h"

namespace content::sounds {

/// A quiet loop on plucked strings, in a Persian mode.
AudioClipPtr garage_music();

}  // namespace content::sounds
