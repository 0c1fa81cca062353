#pragma once

#include "content/content.h"
#include "engine/audio/audio_clip.h"

namespace content::sounds {

/// A few sentences of friendly mumbling, with no words in them.
AudioClipPtr narrator();

}  // namespace content::sounds
