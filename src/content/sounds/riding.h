/*
 * Declares the sounds of motorbikes, a bicycle and horses, with the neigh and snort apart from the
 * loops.
 */
#pragma once

#include "content/content.h"
#include "engine/audio/audio_clip.h"

namespace content::sounds {

// Loops.
AudioClipPtr motorbike_idle();
AudioClipPtr motorbike_engine(bool on_throttle);
AudioClipPtr motorbike_horn();
AudioClipPtr bicycle_bell();
AudioClipPtr hoof_beats();

AudioClipPtr neigh();
AudioClipPtr snort();

}  // namespace content::sounds
