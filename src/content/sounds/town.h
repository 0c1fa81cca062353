#pragma once

#include "content/content.h"
#include "engine/audio/audio_clip.h"

namespace engine {
class Ambience;
class Object;
}  // namespace engine

// The sounds of the metro and of things in the streets.
namespace content::sounds {

/// The town heard from its streets, heard alike everywhere: traffic rumbling in the distance, people, the wind in the
/// trees, and now and then from somewhere round about a bird, a horn, a call, a scooter or a shutter.
engine::Ambience& add_town_ambience(engine::Object& object, double volume);
/// Begins making the loops of the town's ambience, for a town about to be built, so that they are made while it is.
void make_town_loops_ahead();

// Loops.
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
