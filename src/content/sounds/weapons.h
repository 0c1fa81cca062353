#pragma once

#include "content/content.h"
#include "engine/audio/audio_clip.h"

namespace content::sounds {

AudioClipPtr gun_shot();
AudioClipPtr explosion();
AudioClipPtr rocket_roar();
/// Of a turret or a work tool.
AudioClipPtr servo_motor();
/// Five seconds of warning.
AudioClipPtr air_raid_siren();

}  // namespace content::sounds
