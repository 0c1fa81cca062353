#pragma once

#include "content/content.h"
#include "engine/audio/audio_clip.h"

// The sounds of a car's doors, aids, boosts and signals. A number picks one of several that differ a little.
namespace content::sounds {

AudioClipPtr door_opening();
AudioClipPtr door_closing();
AudioClipPtr air_puff(int variant);
AudioClipPtr throttle_bark();
AudioClipPtr launch_squeal();
/// A taxi's dispatcher.
AudioClipPtr radio_chatter(int variant);

// Loops.
AudioClipPtr window_motor();
AudioClipPtr wiper_stroke();
AudioClipPtr reverse_beeper();
/// Short enough for one beep, and steady when it loops.
AudioClipPtr sensor_beep();
AudioClipPtr speed_chime();
AudioClipPtr nitro_hiss();
AudioClipPtr backfire_burst();
AudioClipPtr smoke_hiss();
AudioClipPtr jet_roar();
AudioClipPtr police_siren();
AudioClipPtr ambulance_siren();
AudioClipPtr fire_siren();

/// One of a list that the player chooses from by its saved number.
struct Choice {
  std::string_view title;
  AudioClipPtr clip;
};

std::vector<Choice> horns();
AudioClipPtr city_car_horn();
/// The rev limiter's stutters.
std::vector<Choice> cut_offs();
std::vector<AudioClipPtr> clips_of(const std::vector<Choice>& choices);

}  // namespace content::sounds
