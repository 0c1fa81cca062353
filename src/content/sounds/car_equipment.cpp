#include "content/sounds/car_equipment.h"

#include "content/kit/synth.h"
#include "engine/core/random.h"

namespace content::sounds {
namespace {

using namespace synth;

Sound latch(int seed) { return noise(0.05, seed).band_pass(2300, 5).decay(0.01).normalized(0.7); }

Sound bang(double pitch, int seed) {
  return thump(pitch, 0.1).mix(noise(0.1, seed).low_pass(2600).decay(0.022), 1.5).drive(4).fade(0.001, 0.02);
}

/// Bangs at those beats of a loop.
Sound stutter(std::initializer_list<int> beats, int of_beats, double beat, double pitch) {
  Sound loop(of_beats * beat);
  for (const int at : beats) loop.mix(bang(pitch, at + 1), 1, at * beat);
  return loop.wrapped(of_beats * beat);
}

Sound reed(double frequency, double length) {
  return harmonics(frequency, {1, 0.9, 0.8, 0.6, 0.55, 0.4, 0.3, 0.2}, length);
}

Sound trumpet(double frequency, double length) { return reed(frequency, length).fade(0.012, 0.03); }

/// Whole frequencies, so that a second of them loops.
Sound chord(std::initializer_list<double> frequencies) {
  Sound sound(1);
  for (const double frequency : frequencies) sound.mix(reed(frequency, 1));
  return sound.normalized().drive(2);
}

Sound klaxon() {
  return tone(Wave::kSaw, {130, 260, 300, 300, 200}, 0.8).band_pass(1100, 2).normalized().drive(5).fade(0.02, 0.08);
}

Sound wail(const Curve& frequency, double length) {
  return harmonics(frequency, {1, 0.2, 0.45, 0.1, 0.2}, length).drive(1.5).looped(0.01);
}

}  // namespace

AudioClipPtr door_opening() {
  return clip("door opening", [] { return latch(1).mix(thump(190, 0.12), 0.4, 0.03).mix(latch(2), 0.6, 0.09); }, 0.7);
}

AudioClipPtr door_closing() {
  return clip("door closing", [] {
    return thump(85, 0.3).mix(noise(0.3).low_pass(700).decay(0.05), 1.6).mix(latch(3), 0.45, 0.025).drive(1.5);
  });
}

AudioClipPtr air_puff(int variant) {
  return clip(fmt::format("air puff {}", variant), [=] {
    const double length = 0.35 + 0.2 * variant;
    return noise(length, variant + 1).band_pass({5200, 3000}, 1.4).decay(length / 2.5).fade(0.008, 0.1);
  });
}

AudioClipPtr throttle_bark() {
  return clip("throttle bark", [] {
    return tone(Wave::kSaw, {55, 130, 150, 110}, 0.4).mix(noise(0.4), 0.3).low_pass(900, 2).drive(3).fade(0.04, 0.25);
  });
}

AudioClipPtr launch_squeal() {
  return clip("launch squeal", [] {
    return harmonics({1250, 1050, 950, 700}, {1, 0.5, 0.2}, 1.3)
        .tremolo(37, 0.4)
        .mix(noise(1.3).band_pass(1400, 6), 2)
        .fade(0.02, 0.7);
  });
}

AudioClipPtr radio_chatter(int variant) {
  return clip(fmt::format("radio chatter {}", variant), [=] {
    Random random(variant + 1);
    Sound call = noise(0.1).band_pass(2000, 1).fade(0.005, 0.02);
    for (int syllable = 0; syllable < 9; ++syllable) {
      const double pitch = random.real(105, 150), length = random.real(0.09, 0.22);
      Sound vowel = tone(Wave::kSaw, {pitch, pitch * 0.9}, length);
      vowel.band_pass({random.real(500, 900), random.real(900, 1900)}, 4).normalized().fade(0.02, 0.04);
      call.then(vowel.then(Sound(random.chance(0.3) ? 0.12 : 0.01)));
    }
    return call.drive(3).then(tone(Wave::kSine, 1500, 0.08).gain(0.4).fade(0.005, 0.01));
  });
}

AudioClipPtr window_motor() {
  return clip(
      "window motor", [] { return harmonics(420, {1, 0.3, 0.6, 0.2, 0.4, 0.2, 0.3, 0.2}, 1).tremolo(30, 0.3); }, 0.3);
}

AudioClipPtr wiper_stroke() {
  return clip("wiper stroke", [] {
    const auto stroke = [](double pitch) {
      Sound rub = noise(0.64).band_pass({pitch, pitch * 1.5, pitch}, 3).normalized(0.5).fade(0.25, 0.25);
      return rub.mix(thump(120, 0.06), 0.35, 0.57);
    };
    return stroke(900).then(stroke(700));
  });
}

AudioClipPtr reverse_beeper() {
  return clip(
      "reverse beeper", [] { return harmonics(1050, {1, 0, 0.25}, 0.35).fade(0.005, 0.01).then(Sound(0.4)); }, 0.5);
}

AudioClipPtr sensor_beep() {
  return clip("sensor beep", [] { return tone(Wave::kSine, 1750, 0.08); }, 0.5);
}

AudioClipPtr speed_chime() {
  return clip("speed chime", [] { return bell(note("B5"), 0.7).mix(bell(note("G5"), 0.8), 1, 0.3).wrapped(1.1); }, 0.6);
}

AudioClipPtr nitro_hiss() {
  return clip("nitro hiss",
              [] { return noise(1.2).band_pass(2600, 0.8).mix(noise(1.2, 2).low_pass(220), 4).looped(); });
}

AudioClipPtr backfire_burst() {
  return clip("backfire burst", [] { return stutter({0, 1, 3, 4, 5, 8, 10, 11}, 13, 0.075, 85); });
}

AudioClipPtr smoke_hiss() {
  return clip("smoke hiss", [] { return noise(1.2).band_pass(1300, 0.6).looped(); }, 0.45);
}

AudioClipPtr jet_roar() {
  return clip("jet roar", [] {
    return noise(2)
        .low_pass(420)
        .normalized()
        .mix(noise(2, 2).band_pass(3100, 18).normalized(0.3))
        .drive(2)
        .looped(0.3);
  });
}

AudioClipPtr police_siren() {
  return clip(
      "police siren", [] { return wail([](double time) { return 1050 - 400 * std::cos(time * kPi * 6); }, 1.01); },
      0.7);
}

AudioClipPtr ambulance_siren() {
  return clip("ambulance siren", [] { return wail([](double time) { return time < 0.6 ? 960 : 720; }, 1.2); }, 0.7);
}

AudioClipPtr fire_siren() {
  return clip("fire siren", [] { return wail({380, 760, 900, 920, 800, 560, 380}, 4.5); }, 0.7);
}

std::vector<Choice> horns() {
  const auto tune = [](const char* notes, double tempo) {
    return [=] { return melody(notes, tempo, trumpet).drive(2); };
  };
  return {{"فابریک", clip(
                         "stock horn", [] { return chord({410, 510}); }, 0.7)},
          {"شیپوری", clip(
                         "trumpet horn", [] { return chord({620, 780}); }, 0.7)},
          {"کامیونی", clip("lorry horn", [] { return chord({155, 196, 233}); })},
          {"قطاری", clip("train horn", [] { return chord({311, 370, 415, 494, 622}); })},
          {"کشتی", clip("ship horn", [] { return chord({73, 110}); })},
          {"بلبلی", clip("warbling horn", tune("A5 C#6 E6 C#6", 760), 0.6)},
          {"عروسی", clip("wedding horn", tune("G4+B4:2 G4+B4:2 G4+B4 G4+B4 G4+B4:2 -:2", 400), 0.7)},
          {"ده یازده", clip("fanfare horn", tune("C5 E5 G5 C6:2 G5 C6:3 -", 480), 0.7)},
          {"قدیمی", clip("klaxon horn", klaxon, 0.7)}};
}

AudioClipPtr city_car_horn() {
  return clip("city car horn", [] { return chord({350, 440}); }, 0.7);
}

std::vector<Choice> cut_offs() {
  return {
      {"رگباری", clip("rapid cut-off", [] { return stutter({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12, 0.065, 120); })},
      {"سنگین", clip("heavy cut-off", [] { return stutter({0, 1, 2, 3, 4, 5}, 6, 0.14, 65); })},
      {"دو ضرب", clip("double cut-off", [] { return stutter({0, 1, 4, 5, 8, 9}, 12, 0.07, 95); })},
      {"ترقه‌ای",
       clip("crackling cut-off", [] { return stutter({0, 1, 2, 5, 7, 8, 12, 13, 14, 17}, 19, 0.045, 210); })}};
}

std::vector<AudioClipPtr> clips_of(const std::vector<Choice>& choices) {
  std::vector<AudioClipPtr> clips;
  for (const Choice& choice : choices) clips.push_back(choice.clip);
  return clips;
}

}  // namespace content::sounds
