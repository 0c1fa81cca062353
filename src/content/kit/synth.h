#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "content/content.h"
#include "engine/audio/audio_clip.h"

/// The synthesiser that every sound of the game comes from. Times are in seconds and pitches in Hz.
namespace content::synth {

inline constexpr int kRate = 22050;  ///< samples a second

/// A value over a sound's length: a constant, evenly spaced points `{200, 800, 300}`, or a function of the time.
class Curve {
 public:
  Curve(double constant) : points_{constant} {}
  Curve(std::initializer_list<double> points) : points_(points) {}
  Curve(std::invocable<double> auto of_time) : of_time_(std::move(of_time)) {}

  double at(double time, double length) const { return points_.size() == 1 ? points_[0] : changing_at(time, length); }

 private:
  double changing_at(double time, double length) const;

  std::vector<double> points_;
  std::function<double(double)> of_time_;
};

enum class Wave { kSine, kTriangle, kSaw, kSquare };

/// One channel of sound. Each step changes it and hands it on: `noise(1).low_pass({3000, 200}).decay(0.2)`.
class Sound {
 public:
  /// Silence.
  explicit Sound(double length = 0);

  std::vector<float> values;  ///< about −1..1

  double length() const { return static_cast<double>(values.size()) / kRate; }

  Sound& gain(const Curve& factor);
  /// Rises from silence and falls back to it.
  Sound& fade(double in, double out);
  /// Dies away like something struck, to a third in each `time`.
  Sound& decay(double time);
  /// Throbs `rate` times a second; depth 1 goes down to silence.
  Sound& tremolo(const Curve& rate, double depth = 1);
  /// `resonance` 0.7 is flat; higher rings at the frequency.
  Sound& low_pass(const Curve& frequency, double resonance = 0.7);
  Sound& high_pass(const Curve& frequency, double resonance = 0.7);
  Sound& band_pass(const Curve& frequency, double resonance = 2);
  /// Soft clipping: 1 is gentle, 10 harsh.
  Sound& drive(double amount);
  /// These two make the sound longer by its tail.
  Sound& echo(double delay, double feedback);
  Sound& reverb(double tail, double wet = 0.3);
  /// Adds another sound, growing to hold it.
  Sound& mix(const Sound& other, double level = 1, double at = 0);
  Sound& then(const Sound& other) { return mix(other, 1, length()); }
  Sound& repeated(int times);
  /// Folds the last `overlap` over the start, so that it loops without a click; it gets that much shorter.
  Sound& looped(double overlap = 0.1);
  /// Cuts it to `length` and adds the rest onto the start: for a tune whose last notes ring into the next round.
  Sound& wrapped(double length);
  Sound& normalized(double peak = 0.9);
};

/// For a loop, give it a whole number of cycles, or use `looped`.
Sound tone(Wave wave, const Curve& frequency, double length);
/// Sines at 1, 2, 3 … times the frequency, with these levels: horns, organs, voices, motors.
Sound harmonics(const Curve& frequency, std::initializer_list<double> levels, double length);
/// White noise.
Sound noise(double length, int seed = 1);
/// Any sound, as a function of the time.
Sound formula(double length, const std::function<double(double)>& value);
/// A plucked string.
Sound pluck(double frequency, double length);
/// Struck metal.
Sound bell(double frequency, double length);
/// A drum or a knock.
Sound thump(double frequency, double length);

/// "A4" is 440; "C#5" and "Eb3" are sharp and flat, and "Ep4" is a quarter tone flat.
double note(std::string_view name);
using Instrument = std::function<Sound(double frequency, double length)>;
/// Notes one beat long unless they say otherwise, with "-" for a rest and "+" for a chord: "C4 E4:0.5 -:0.5 C4+G4:2".
Sound melody(std::string_view notes, double beats_a_minute, const Instrument& instrument);

/// Brought to `peak`.
Samples samples_of(Sound sound, double peak = 0.9);
/// The clip of that name: made by `recipe` when it is first heard, brought to `peak`, and shared from then on.
AudioClipPtr clip(std::string_view name, std::function<Sound()> recipe, double peak = 0.9);

}  // namespace content::synth
