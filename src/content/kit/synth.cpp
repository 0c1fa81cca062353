/*
 * Makes sounds by arithmetic on float samples and turns them into audio clips. Sources such as
 * `tone` and `noise` fill a Sound, the Sound methods change it in place and return it for
 * chaining, and `samples_of` scales the result at the end, so levels along the way may pass 1.
 * Most of the work goes through `each`, which visits samples in order; oscillators and filters
 * rely on that, as they carry state from one sample to the next.
 */
#include "content/kit/synth.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

#include "engine/core/random.h"

namespace content::synth {
namespace {

std::size_t count_of(double length) { return static_cast<std::size_t>(std::max(0, round_to_int(length * kRate))); }

/// Replaces each sample by `change(sample, time)`.
Sound& each(Sound& sound, auto change) {
  for (std::size_t i = 0; i < sound.values.size(); ++i) {
    sound.values[i] = static_cast<float>(change(sound.values[i], static_cast<double>(i) / kRate));
  }
  return sound;
}

/// Replaces each sample by `value(sample, phase, phase step)` of an oscillator whose phase runs 0..1.
Sound& oscillate(Sound& sound, const Curve& frequency, auto value) {
  double phase = 0;
  // The phase is summed step by step rather than taken as frequency times time, which would make
  // it jump whenever the frequency changes. `exchange` hands out the phase before the step, so the
  // first sample has phase 0.
  return each(sound, [&, length = sound.length()](double sample, double time) {
    const double step = frequency.at(time, length) / kRate;
    return value(sample, std::exchange(phase, repeat(phase + step, 1)), step);
  });
}

/// A saw whose jump is rounded over two samples, which keeps high notes free of false tones.
double saw(double phase, double step) {
  // Each term is above zero only within one step of the jump, after or before it. At step 0.1,
  // phase 0 gives -1 + 1 = 0, the middle of the jump, and phase 0.95 gives 0.9 - 0.25 = 0.65.
  const double after = std::max(0.0, 1 - phase / step), before = std::max(0.0, 1 - (1 - phase) / step);
  return 2 * phase - 1 + after * after - before * before;
}

enum class Band { kLow, kMiddle, kHigh };

constexpr double kRetune = 1e-4;  ///< a share of a filter's frequency: a sixth of a cent

/// A state-variable filter, which stays stable while its frequency sweeps.
Sound& filter(Sound& sound, Band band, const Curve& frequency, double resonance) {
  // The two states are the filter's memory between samples. Starting `tuned_to` at -1 makes the
  // first sample work out `g`, since any difference exceeds a negative limit.
  double band_state = 0, low_state = 0, tuned_to = -1, g = 0;
  const double damping = 1 / resonance;
  return each(sound, [&, length = sound.length()](double sample, double time) {
    // A sweep moves a hair from one sample to the next: the tangent is worked out again once it has moved by more.
    const double cutoff = clamp(frequency.at(time, length), 5, kRate * 0.48);
    if (std::abs(cutoff - tuned_to) > tuned_to * kRetune) g = std::tan(kPi * (tuned_to = cutoff) / kRate);
    const double middle = (band_state + g * (sample - low_state)) / (1 + g * (g + damping));
    const double low = low_state + g * middle;
    band_state = 2 * middle - band_state;
    low_state = 2 * low - low_state;
    // Scaling the middle band by the damping holds its peak at 1 whatever the resonance. The three
    // bands add up to the input sample.
    return band == Band::kLow ? low : band == Band::kMiddle ? middle * damping : sample - damping * middle - low;
  });
}

void feed_back(Sound& sound, double delay, double feedback) {
  // An offset of 0 would make each sample feed on itself. Reading samples that were already
  // changed is what makes echoes repeat: at feedback 0.5 a click of 1 returns as 0.5, then 0.25.
  const std::size_t offset = std::max<std::size_t>(1, count_of(delay));
  for (std::size_t i = offset; i < sound.values.size(); ++i) {
    sound.values[i] += static_cast<float>(sound.values[i - offset] * feedback);
  }
}

}  // namespace

double Curve::changing_at(double time, double length) const {
  if (of_time_) return of_time_(time);
  // The points are spread evenly over the length, and there must be at least two. For 0, 10, 20 at
  // three quarters of the length, the place is 1.5 and the value 15. At the very end the index is
  // held to the last pair, with a share of 1.
  const double place = clamp01(time / length) * static_cast<double>(points_.size() - 1);
  const std::size_t i = std::min(static_cast<std::size_t>(place), points_.size() - 2);
  return lerp(points_[i], points_[i + 1], place - static_cast<double>(i));
}

Sound::Sound(double length) : values(count_of(length)) {}

Sound& Sound::gain(const Curve& factor) {
  return each(*this, [&](double sample, double time) { return sample * factor.at(time, length()); });
}

Sound& Sound::fade(double in, double out) {
  return gain([=, end = length()](double time) {
    return (in > 0 ? smooth_step(0, in, time) : 1) * (out > 0 ? smooth_step(0, out, end - time) : 1);
  });
}

Sound& Sound::decay(double time) {
  // After `time` seconds the level is down to about 0.37. The short fades take away the clicks of
  // an abrupt start and end.
  return gain([time](double at) { return std::exp(-at / time); }).fade(0.002, 0.01);
}

Sound& Sound::tremolo(const Curve& rate, double depth) {
  return oscillate(*this, rate, [depth](double sample, double phase, double) {
    // The gain swings between 1 - depth and 1, and starts at its lowest.
    return sample * (1 - depth * (1 + std::cos(2 * kPi * phase)) / 2);
  });
}

Sound& Sound::low_pass(const Curve& frequency, double resonance) {
  return filter(*this, Band::kLow, frequency, resonance);
}

Sound& Sound::high_pass(const Curve& frequency, double resonance) {
  return filter(*this, Band::kHigh, frequency, resonance);
}

Sound& Sound::band_pass(const Curve& frequency, double resonance) {
  return filter(*this, Band::kMiddle, frequency, resonance);
}

Sound& Sound::drive(double amount) {
  // Dividing by tanh(amount) keeps a full sample at 1 while quieter ones rise: at amount 2, 0.5
  // becomes about 0.79. The amount must not be 0.
  return each(*this, [amount](double sample, double) { return std::tanh(sample * amount) / std::tanh(amount); });
}

Sound& Sound::echo(double delay, double feedback) {
  // Counts the echoes until one falls to a hundredth: about 6.6 at feedback 0.5, so a delay of
  // 0.25 adds some 1.7 seconds. The clamp keeps the logarithm finite and the tail bounded; the
  // echoes themselves use the feedback as given.
  const double audible_echoes = std::log(0.01) / std::log(clamp(feedback, 0.01, 0.95));
  values.resize(values.size() + count_of(delay * audible_echoes));
  feed_back(*this, delay, feedback);
  return fade(0, 0.01);
}

Sound& Sound::reverb(double tail, double wet) {
  // The room for the tail must be there before the copy is taken, because `feed_back` doesn't
  // lengthen a sound.
  values.resize(values.size() + count_of(tail));
  const Sound dull = Sound(*this).low_pass(3500);
  for (const double wall : {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0679}) {
    Sound reflections = dull;
    // The feedback is chosen so that each wall, whatever its delay, has dropped to 0.003 after
    // `tail` seconds. Every wall starts from the same dull copy, so none of them echoes another.
    feed_back(reflections, wall, std::pow(0.003, wall / tail));
    mix(reflections, wet / 4, wall);
  }
  return fade(0, 0.08);
}

Sound& Sound::mix(const Sound& other, double level, double at) {
  const std::size_t start = count_of(at), count = other.values.size();
  values.resize(std::max(values.size(), start + count));
  for (std::size_t i = 0; i < count; ++i) values[start + i] += static_cast<float>(other.values[i] * level);
  return *this;
}

Sound& Sound::repeated(int times) {
  // The copy is needed because the sound grows while it is being added to itself.
  const Sound once = *this;
  for (int i = 1; i < times; ++i) then(once);
  return *this;
}

Sound& Sound::looped(double overlap) {
  // The tail is blended over the start and cut off. With 10 samples and an overlap of 3, sample 0
  // becomes the old sample 7, which follows the old 6 that now ends the loop. At most half may
  // overlap, so that start and tail stay apart.
  const std::size_t count = std::min(count_of(overlap), values.size() / 2), kept = values.size() - count;
  for (std::size_t i = 0; i < count; ++i) {
    const double turn = kPi / 2 * static_cast<double>(i) / static_cast<double>(count);
    values[i] = static_cast<float>(values[i] * std::sin(turn) + values[kept + i] * std::cos(turn));
  }
  values.resize(kept);
  return *this;
}

Sound& Sound::wrapped(double length) {
  const std::size_t kept = std::max<std::size_t>(1, count_of(length));
  // What rings past the end is added at the start, where it would sound in the next round: with 4
  // kept, sample 9 goes to 1. A shorter sound is filled up with silence.
  for (std::size_t i = kept; i < values.size(); ++i) values[i % kept] += values[i];
  values.resize(kept);
  return *this;
}

Sound& Sound::normalized(double peak) {
  // Starting just above 0 keeps silence from dividing by zero.
  float highest = 1e-9f;
  for (const float value : values) highest = std::max(highest, std::abs(value));
  return gain(peak / highest);
}

Sound tone(Wave wave, const Curve& frequency, double length) {
  Sound sound(length);
  return oscillate(sound, frequency, [wave](double, double phase, double step) {
    switch (wave) {
      case Wave::kSine: return std::sin(2 * kPi * phase);
      case Wave::kTriangle: return ping_pong(phase * 4 + 1, 2) - 1;
      case Wave::kSaw: return saw(phase, step);
      // Two saws half a period apart cancel their slopes and leave -1, then 1, with both jumps
      // rounded.
      case Wave::kSquare: return saw(phase, step) - saw(repeat(phase + 0.5, 1), step);
    }
    return 0.0;
  });
}

Sound harmonics(const Curve& frequency, std::initializer_list<double> levels, double length) {
  Sound sound(length);
  return oscillate(sound, frequency, [levels](double, double phase, double step) {
    double sum = 0, multiple = 0;
    for (const double level : levels) {
      // Multiples at or above half the sample rate would fold back as false tones, so they are
      // skipped, but still counted.
      if (++multiple * step < 0.5) sum += level * std::sin(2 * kPi * phase * multiple);
    }
    return sum;
  });
}

Sound noise(double length, int seed) {
  Random random(seed);
  return formula(length, [&](double) { return random.real(-1, 1); });
}

Sound formula(double length, const std::function<double(double)>& value) {
  Sound sound(length);
  return each(sound, [&](double, double time) { return value(time); });
}

Sound pluck(double frequency, double length) {
  return tone(Wave::kSaw, frequency, length)
      .low_pass([frequency](double time) { return frequency * (1.5 + 9 * std::exp(-time * 14)); })
      .decay(length / 3);
}

Sound bell(double frequency, double length) {
  Sound sound;
  for (const double partial : {1.0, 2.0, 2.76, 4.07, 5.4}) {
    // The partials rise, so once one passes half the sample rate the rest would too.
    if (frequency * partial > kRate / 2) break;
    sound.mix(tone(Wave::kSine, frequency * partial, length).decay(length / 4 / std::sqrt(partial)), 0.6 / partial);
  }
  return sound;
}

Sound thump(double frequency, double length) {
  // The pitch drops from 2.5 times the frequency towards the frequency itself; a short burst of
  // noise is laid over the start.
  const auto falling = [frequency](double time) { return frequency * (1 + 1.5 * std::exp(-time * 45)); };
  return tone(Wave::kSine, falling, length)
      .decay(length / 4)
      .mix(noise(0.03).low_pass(frequency * 14).decay(0.008), 0.6);
}

double note(std::string_view name) {
  // Octave numbers change at C, so C to G lie below the A of their octave: C4 is 9 semitones under
  // 440, about 261.6.
  constexpr int kFromA[] = {0, 2, -9, -7, -5, -4, -2};  // semitones, for the letters A to G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("no note " + std::string(name));
  const double accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : name[1] == 'p' ? -0.5 : 0;
  return 440 * std::exp2((kFromA[name[0] - 'A'] + accidental) / 12 + (name.back() - '4'));
}

Sound melody(std::string_view notes, double beats_a_minute, const Instrument& instrument) {
  Sound tune;
  double time = 0;
  std::istringstream words{std::string(notes)};
  for (std::string word; words >> word;) {
    const std::size_t colon = word.find(':');
    // A word is notes joined by `+`, then an optional length in beats: `C4+E4:2` at 120 beats a
    // minute lasts 1 second.
    const double length = (colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1))) * 60 / beats_a_minute;
    std::istringstream chord(word.substr(0, colon));
    for (std::string name; std::getline(chord, name, '+');) {
      if (name != "-") tune.mix(instrument(note(name), length), 1, time);
    }
    time += length;
  }
  // Mixing in silence stretches the tune over a rest at its end; notes that ring longer are not
  // cut.
  return tune.mix(Sound(time));
}

Samples samples_of(Sound sound, double peak) {
  sound.normalized(clamp01(peak) * 32767);
  return {.values = {sound.values.begin(), sound.values.end()}, .rate = kRate};
}

AudioClipPtr clip(std::string_view name, std::function<Sound()> recipe, double peak) {
  static std::map<std::string, AudioClipPtr, std::less<>> made;
  // A known name returns the first clip made for it, and the new recipe and peak are ignored, so
  // each sound needs its own name.
  if (const auto known = made.find(name); known != made.end()) return known->second;
  const auto make = [recipe = std::move(recipe), peak] { return samples_of(recipe(), peak); };
  return made[std::string(name)] = std::make_shared<AudioClip>(std::string(name), make);
}

}  // namespace content::synth
