#pragma once

#include "content/content.h"
#include "engine/audio/audio_clip.h"

// The sounds of the metro and of things in the streets.
namespace content::sounds {

// Loops.
/// The town heard from its streets: traffic rumbling in the distance, a far horn, birds and people about.
AudioClipPtr city_ambience();
AudioClipPtr train_running();
AudioClipPtr tank_tracks();
AudioClipPtr scraping_metal();
AudioClipPtr waterfall();

AudioClipPtr train_whistle();
/// A chime of the station's own, and a voice with no words in it.
AudioClipPtr station_announcement(bool north);
AudioClipPtr car_alarm();
/// An engine against its limiter for eight seconds, and then running down.
AudioClipPtr limiter_show();
AudioClipPtr road_tune();

}  // namespace content::sounds
