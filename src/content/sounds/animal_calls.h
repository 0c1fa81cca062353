#pragma once

#include "content/content.h"
#include "engine/audio/audio_clip.h"

namespace content::sounds {

AudioClipPtr moo();
AudioClipPtr bleat();
AudioClipPtr bray();
AudioClipPtr zebra_bark();
AudioClipPtr camel_groan();
AudioClipPtr giraffe_hum();
AudioClipPtr trumpeting();
AudioClipPtr roar();
AudioClipPtr cackle();
AudioClipPtr peacock_cry();
/// Three caws and a pause, to be looped.
AudioClipPtr cawing();

}  // namespace content::sounds
