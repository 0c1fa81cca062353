#pragma once

#include "content/content.h"
#include "engine/audio/audio_clip.h"

namespace content::sounds {

AudioClipPtr gun_shot();
AudioClipPtr explosion();
/// Five seconds of warning.
AudioClipPtr air_raid_siren();

}  // namespace content::sounds
