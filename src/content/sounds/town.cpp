#include "content/sounds/town.h"

#include "content/kit/synth.h"
#include "engine/core/math.h"

namespace content::sounds {

using namespace synth;

AudioClipPtr city_ambience() {
  return clip(
      "city ambience",
      [] {
        constexpr double kLength = 24;  // seconds
        // The far traffic rises and falls as cars come and go, with a lorry passing now and then.
        Sound town = noise(kLength).low_pass(320).gain(2.6).gain({0.75, 1, 0.85, 1.1, 0.8, 0.95, 1.05, 0.8, 0.75});
        for (const double at : {3.0, 14.5}) town.mix(noise(5, 3).band_pass({180, 420, 200}, 1.5).fade(2, 2.5), 0.6, at);
        for (const auto& [at, pitch] : {std::pair{6.2, 415.0}, {17.8, 370.0}}) {
          const Sound toot = harmonics(pitch, {1, 0.6, 0.3}, 0.22).low_pass(1400).fade(0.02, 0.08);
          town.mix(Sound(toot).then(Sound(0.08)).then(toot).reverb(0.9, 0.5), 0.1, at);
        }
        // Voices with no words in them, and the birds of the trees along the streets.
        town.mix(noise(kLength, 5).band_pass(650, 1.2).tremolo(3.3, 0.7).gain({0.4, 0.9, 0.5, 0.8, 0.35}), 0.18);
        for (const auto& [at, pitch, chirps] :
             {std::tuple{1.1, 3400.0, 3}, {8.4, 2700.0, 2}, {12.9, 4100.0, 4}, {20.3, 3000.0, 3}}) {
          town.mix(tone(Wave::kSine, {pitch, pitch * 1.35, pitch * 0.9}, 0.08)
                       .fade(0.01, 0.04)
                       .then(Sound(0.07))
                       .repeated(chirps),
                   0.12, at);
        }
        return town.looped(1);
      },
      0.5);
}

AudioClipPtr train_running() {
  return clip(
      "train running",
      [] {
        const Sound clack = thump(110, 0.12).mix(noise(0.04).band_pass(1400).decay(0.01), 1.5);
        Sound run = noise(1.3).low_pass(260).gain(3).looped(0.1).mix(harmonics(200, {0.12, 0.1, 0.04}, 1.2));
        return run.mix(clack, 0.7, 0.1).mix(clack, 0.6, 0.24).mix(clack, 0.5, 0.6).mix(clack, 0.5, 0.74);
      },
      0.6);
}

AudioClipPtr tank_tracks() {
  return clip(
      "tank tracks",
      [] {
        return harmonics(38, {1, 0.9, 0.7, 0.5, 0.3}, 1)
            .drive(2)
            .mix(bell(620, 0.125).mix(noise(0.03).band_pass(2500), 2).wrapped(0.125).repeated(8), 0.35);
      },
      0.7);
}

AudioClipPtr scraping_metal() {
  return clip(
      "scraping metal",
      [] { return noise(1.1).band_pass(3300, 5).mix(noise(1.1, 2).band_pass(1250, 9)).tremolo(23, 0.5).looped(); },
      0.6);
}

AudioClipPtr waterfall() {
  return clip("waterfall", [] { return noise(3).band_pass(1100, 0.5).tremolo(7, 0.15).looped(0.3); }, 0.35);
}

AudioClipPtr train_whistle() {
  return clip(
      "train whistle",
      [] {
        return harmonics(587, {1, 0.5, 0.3}, 0.9).mix(harmonics(740, {1, 0.4, 0.2}, 0.9)).fade(0.04, 0.2).reverb(0.8);
      },
      0.55);
}

AudioClipPtr station_announcement(bool north) {
  return clip(
      north ? "north station announcement" : "central station announcement",
      [north] {
        Sound call = melody(north ? "G5 E5 C5:2" : "C5 E5 G5:2", 170, bell);
        for (int syllable = 0; syllable < (north ? 7 : 8); ++syllable) {
          const double pitch = 250 - 7 * syllable, vowel = 700 + 500 * repeat(syllable * (north ? 0.62 : 0.41), 1);
          call.then(tone(Wave::kSaw, {pitch, pitch * 1.08, pitch * 0.95}, syllable == 2 ? 0.34 : 0.19)
                        .band_pass({vowel, vowel * 1.3}, 3)
                        .fade(0.03, 0.05));
        }
        return call.reverb(1, 0.35);
      },
      0.7);
}

AudioClipPtr car_alarm() {
  return clip(
      "car alarm",
      [] {
        return tone(Wave::kSquare, {700, 1700}, 0.25)
            .repeated(8)
            .then(tone(Wave::kSquare, 1300, 0.25).then(tone(Wave::kSquare, 900, 0.25)).repeated(4))
            .then(tone(Wave::kSquare, {500, 1600}, 0.9).repeated(2))
            .then(tone(Wave::kSquare, 1100, 1.5).tremolo(6))
            .low_pass(3500);
      },
      0.5);
}

AudioClipPtr limiter_show() {
  return clip(
      "limiter show",
      [] {
        const auto revs = [](double time) {
          return time < 8 ? lerp(60, 210, time * 1.5) - 25 * repeat(time * 9, 1) : lerp(200, 45, (time - 8) / 1.4);
        };
        const auto cuts = [](double time) { return time > 0.7 && time < 8 && repeat(time * 9, 1) > 0.6 ? 0.15 : 1; };
        return harmonics(revs, {1, 0.8, 0.6, 0.5, 0.3, 0.2}, 10)
            .mix(noise(10).band_pass(900), 0.8)
            .drive(4)
            .gain(cuts)
            .fade(0.05, 0.8);
      },
      0.6);
}

AudioClipPtr road_tune() {
  return clip(
      "road tune",
      [] {
        constexpr const char* kTune =
            "C4 E4 G4 E4 F4 A4 G4:2 E4 G4 C5 G4 A4 F4 D4:2 C4 E4 G4 E4 F4 A4 C5:2 B4 G4 A4 B4 C5:4 "
            "E5 D5 C5 G4 A4 C5 G4:2 F4 A4 E4 G4 D4 E4 F4:2 E4 G4 C5 E5 D5 C5 A4:2 G4 E4 F4 D4 C4:4";
        return melody(kTune, 132, [](double pitch, double length) {
          return harmonics(pitch, {1, 0.5, 0.25, 0.1}, length).fade(0.02, 0.1);
        });
      },
      0.6);
}

}  // namespace content::sounds
