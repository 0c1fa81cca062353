#include "content/sounds/town.h"

#include "content/kit/synth.h"
#include "engine/audio/ambience.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace content::sounds {

using namespace synth;

namespace {

/// A clip of a sound that holds nothing above half of `kRate / every`, kept at that lower rate to spare memory.
AudioClipPtr thin_clip(std::string_view name, const std::function<Sound()>& recipe, int every, double peak) {
  return std::make_shared<AudioClip>(std::string(name), [recipe, every, peak] {
    Sound sound = recipe();
    sound.normalized(peak * 32767);
    engine::Samples samples{.rate = kRate / every};
    for (std::size_t i = 0; i + every <= sound.values.size(); i += every) {
      float sum = 0;
      for (int k = 0; k < every; ++k) sum += sound.values[i + k];
      samples.values.push_back(static_cast<std::int16_t>(sum / static_cast<float>(every)));
    }
    return samples;
  });
}

// The three layers of the town's background last 37, 29 and 13 s once their ends are joined: lengths that share no
// factor, so that even without their wandering pitch they would line up the same way again only after hours.

/// Traffic rumbling on the far streets, rising and falling as cars come and go, with a lorry now and then.
AudioClipPtr town_rumble() {
  static const AudioClipPtr made = thin_clip(
      "town rumble",
      [] {
        constexpr double kLength = 38;  // seconds, one of which the join takes
        Sound rumble = noise(kLength, 11).low_pass(320).gain(2.6).gain({0.8, 1, 0.85, 1.1, 0.75, 0.95, 1.05, 0.8, 0.9});
        for (const double at : {4.0, 21.5, 30.0}) {
          rumble.mix(noise(5, 12 + round_to_int(at)).band_pass({180, 420, 200}, 1.5).fade(2, 2.5), 0.6, at);
        }
        return rumble.looped(1);
      },
      4, 0.5);
  return made;
}

/// People talking with no words in them, and tyres hissing along the streets round about.
AudioClipPtr town_murmur() {
  static const AudioClipPtr made = thin_clip(
      "town murmur",
      [] {
        constexpr double kLength = 30;  // seconds, one of which the join takes
        Sound murmur = noise(kLength, 21).band_pass({650, 800, 550, 700}, 1.2).tremolo({3.3, 2.7, 3.9}, 0.7);
        murmur.gain({0.5, 0.9, 0.45, 0.8, 0.35, 0.7, 0.55});
        const Sound tyres = noise(kLength, 22).band_pass({2200, 2900, 2400}, 0.6).gain({0.6, 1, 0.7, 0.9, 0.5, 0.8});
        return murmur.mix(tyres, 0.45).looped(1);
      },
      2, 0.5);
  return made;
}

/// The leaves of the plane trees along the streets rustling; the town's background makes its gusts.
AudioClipPtr town_breeze() {
  return clip(
      "town breeze",
      [] {
        constexpr double kLength = 14.5;  // seconds, 1.5 of which the join takes
        return noise(kLength, 31).band_pass({5200, 4300, 6100, 4800}, 0.5).tremolo({6, 9, 7}, 0.35).looped(1.5);
      },
      0.5);
}

/// A few chirps of a sparrow in a tree, or a longer song.
AudioClipPtr bird_call(int variant) {
  return clip(fmt::format("bird call {}", variant), [variant] {
    Random random(variant + 40);
    Sound call(0.1);
    const int chirps = 2 + variant % 4;
    const double pitch = random.real(2600, 4300);
    for (int i = 0; i < chirps; ++i) {
      const double own = pitch * random.real(0.92, 1.1), length = random.real(0.05, 0.11);
      call.then(tone(Wave::kSine, {own, own * random.real(1.15, 1.45), own * 0.9}, length).fade(0.01, 0.035))
          .then(Sound(random.real(0.04, 0.12)));
    }
    return call;
  });
}

/// A horn some streets away, once or twice.
AudioClipPtr far_horn(int variant) {
  return clip(fmt::format("far horn {}", variant), [variant] {
    const double pitch = variant ? 370 : 415;
    const Sound toot = harmonics(pitch, {1, 0.6, 0.3}, variant ? 0.4 : 0.22).low_pass(1400).fade(0.02, 0.08);
    Sound horn = toot;
    if (!variant) horn.then(Sound(0.08)).then(toot);
    return horn.reverb(0.9, 0.5);
  });
}

/// Somebody calling out across the street, with no words in it.
AudioClipPtr street_call(int variant) {
  return clip(fmt::format("street call {}", variant), [variant] {
    const double pitch = 170 + 55 * variant, vowel = 750 + 180 * variant;
    Sound call = tone(Wave::kSaw, {pitch, pitch * 1.25, pitch * 1.1}, 0.28)
                     .mix(noise(0.28, variant + 50), 0.05)
                     .band_pass({vowel, vowel * 1.3}, 3)
                     .fade(0.03, 0.08);
    if (variant != 1) {
      call.then(Sound(0.06))
          .then(tone(Wave::kSaw, {pitch * 1.2, pitch * 0.85}, 0.4)
                    .band_pass({vowel * 1.2, vowel * 0.8}, 3)
                    .fade(0.03, 0.15));
    }
    return call.reverb(0.7, 0.4);
  });
}

/// A scooter going by on the next street, rising and falling away.
AudioClipPtr passing_scooter() {
  return clip("passing scooter", [] {
    const Curve revs{95, 120, 135, 128, 110};
    return harmonics(revs, {1, 0.7, 0.5, 0.35, 0.2}, 4.5)
        .mix(noise(4.5, 60).band_pass(1800, 1), 0.25)
        .drive(2)
        .gain({0, 0.3, 1, 0.4, 0});
  });
}

/// A shop's rolling shutter going up.
AudioClipPtr shop_shutter() {
  return clip("shop shutter", [] {
    return noise(1.6, 70)
        .band_pass({1500, 2400}, 2)
        .tremolo(21, 0.8)
        .mix(noise(1.6, 71).low_pass(300), 0.6)
        .fade(0.1, 0.3);
  });
}

}  // namespace

engine::Ambience& add_town_ambience(engine::Object& object, double volume) {
  auto& town = object.add<engine::Ambience>();
  town.volume = volume;
  town.layers = {{.clip = town_rumble(), .volume = 0.75, .swell = 0.3},
                 {.clip = town_murmur(), .volume = 0.42, .swell = 0.5},
                 {.clip = town_breeze(), .volume = 0.21, .swell = 0.85}};
  town.happenings = {
      {.clips = {bird_call(0), bird_call(1), bird_call(2), bird_call(3), bird_call(4), bird_call(5)},
       .volume = 0.25,
       .every = 4,
       .near = 12,
       .far = 40,
       .height = 10},
      {.clips = {far_horn(0), far_horn(1)}, .volume = 0.2, .every = 19, .near = 60, .far = 160},
      {.clips = {street_call(0), street_call(1), street_call(2)}, .volume = 0.2, .every = 11, .near = 25, .far = 70},
      {.clips = {passing_scooter()}, .volume = 0.25, .every = 27, .near = 40, .far = 90},
      {.clips = {shop_shutter()}, .volume = 0.18, .every = 47, .near = 30, .far = 70},
  };
  return town;
}

void make_town_loops_ahead() { engine::Ambience::make_ahead({town_rumble(), town_murmur(), town_breeze()}); }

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

// Heard on the platform at full strength, so made to stay under a car's engine as the other voices of the town do.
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
      0.35);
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
