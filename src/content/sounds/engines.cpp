#include "content/sounds/engines.h"

#include "content/kit/synth.h"
#include "engine/core/random.h"

namespace content::sounds {
namespace {

using namespace synth;

/// An engine is a train of bangs, each ringing in the pipe.
struct Voice {
  const char* name;
  const char* title;
  int firing;     ///< bangs a second in the low loop
  int cylinders;  ///< the bangs' unevenness repeats after so many
  double lope;    ///< how uneven they are, 0..1
  double pipe;    ///< Hz at which the pipe rings
  double rasp;    ///< noise in each bang
  double drive;
};

/// In the order of `Engine`.
constexpr Voice kVoices[kEngineCount] = {
    {"stock", "فابریک", 56, 4, 0.25, 170, 0.25, 1.5}, {"sport", "اسپرت", 64, 4, 0.35, 290, 0.6, 3},
    {"V6", "شش سیلندر", 72, 6, 0.3, 230, 0.3, 2.5},   {"V8", "هشت سیلندر", 48, 8, 0.85, 120, 0.4, 4},
    {"V10", "ده سیلندر", 100, 5, 0.4, 430, 0.4, 3.5}, {"V12", "دوازده سیلندر", 132, 6, 0.15, 640, 0.25, 2.5},
    {"boxer", "باکسر", 52, 4, 0.9, 200, 0.3, 2},      {"rotary", "روتاری", 90, 3, 0.5, 760, 0.9, 5},
    {"small", "سه سیلندر", 66, 3, 0.45, 330, 0.2, 1}, {"old", "کلاسیک", 44, 4, 0.55, 250, 0.7, 1.2},
    {"diesel", "دیزلی", 40, 4, 0.2, 140, 1.3, 1.5},   {"lorry", "کامیونی", 30, 6, 0.4, 95, 1, 3},
    {"electric", "برقی", 240, 1, 0, 960, 0.02, 1},
};

/// One second with a whole number of bangs, whose last ones ring on into its start.
Sound running(const Voice& voice, int octave) {
  Random random(voice.firing);
  std::vector<double> cylinders(voice.cylinders);
  for (double& unevenness : cylinders) unevenness = random.real(-1, 1) * voice.lope;

  const int bangs = voice.firing * octave;
  const double ring = voice.pipe * (0.6 + 0.4 * octave), length = 3.0 / bangs;
  const Sound body = harmonics(ring, {1, 0.5, 0.3, 0.15}, length).decay(0.45 / bangs).fade(0.0008, length / 3);
  Sound train = harmonics(bangs, {0.55, 0.3}, 1);
  for (int i = 0; i < bangs; ++i) {
    const double uneven = cylinders[i % voice.cylinders], at = (i + 0.5 + uneven * 0.14) / bangs;
    train.mix(body, 0.8 + uneven * 0.5 + random.real(-0.15, 0.15) * voice.lope, at);
    train.mix(noise(length, i + 1).band_pass(ring * 6, 0.9).decay(0.3 / bangs), voice.rasp, at);
  }
  return train.wrapped(1).normalized().drive(voice.drive);
}

/// The loop, played at a changing speed.
Sound bent(const Sound& loop, const Curve& pitch, double length) {
  double place = 0;
  return formula(length, [&](double time) {
    place += pitch.at(time, length);
    const auto index = static_cast<std::size_t>(place);
    return lerp(loop.values[index % loop.values.size()], loop.values[(index + 1) % loop.values.size()], place - index);
  });
}

}  // namespace

EngineClips engine(Engine which) {
  const Voice& voice = kVoices[static_cast<int>(which)];
  return {voice.title,
          clip(
              fmt::format("{} engine low", voice.name), [&] { return running(voice, 1); }, 0.75),
          clip(fmt::format("{} engine high", voice.name), [&] { return running(voice, 2); }, 0.75)};
}

AudioClipPtr engine_rev(Engine which) {
  const Voice& voice = kVoices[static_cast<int>(which)];
  return clip(
      fmt::format("{} engine rev", voice.name),
      [&] { return bent(running(voice, 1), {0.8, 0.8, 2.2, 1.3, 2.9, 3.1, 1.6, 0.9, 0.8}, 2.6).fade(0.1, 0.4); }, 0.7);
}

AudioClipPtr engine_start() {
  return clip("engine start", [] {
    Sound starter = harmonics({150, 190, 200}, {1, 0.7, 0.5, 0.4}, 0.75).mix(noise(0.75).band_pass(1100), 0.7);
    starter.tremolo(9, 0.8).normalized(0.45).fade(0.02, 0.08);
    return starter.mix(bent(running(kVoices[0], 1), {0.5, 1.8, 1.2, 0.85}, 0.85).fade(0.05, 0.3), 1, 0.6);
  });
}

}  // namespace content::sounds
