#pragma once

#include "content/content.h"
#include "engine/audio/audio_clip.h"

// What a car sounds like apart from its engine. A number picks one of several that differ a little.
namespace content::sounds {

// Loops.
AudioClipPtr tyre_squeal();
AudioClipPtr gravel_skid();
AudioClipPtr wind_rush();
/// The tyres' roar on the road and the wind's hiss round the body, in two channels, as wide as the car.
AudioClipPtr road_noise();
AudioClipPtr brake_squeal();
AudioClipPtr reverse_whine();
AudioClipPtr turbo_whistle();

AudioClipPtr gear_shift(int variant);
AudioClipPtr crash(int variant);
AudioClipPtr blow_off(int variant);
AudioClipPtr backfire(int variant);
AudioClipPtr indicator_tick();
AudioClipPtr airbag();

}  // namespace content::sounds
