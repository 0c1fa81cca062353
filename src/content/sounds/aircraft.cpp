#include "content/sounds/aircraft.h"

#include "content/kit/synth.h"

namespace content::sounds {
using namespace synth;

namespace {

/// `power` is 0..1 over the sound's length.
using EngineVoice = Sound (*)(const Curve& power, double length);

Curve between(const Curve& power, double length, double low, double high) {
  return [=](double time) { return lerp(low, high, power.at(time, length)); };
}

Sound piston_voice(const Curve& power, double length) {
  return harmonics(between(power, length, 28, 84), {1, 0.9, 0.6, 0.5, 0.3, 0.25, 0.15, 0.1}, length)
      .drive(2)
      .mix(noise(length).band_pass(between(power, length, 300, 900), 1).tremolo(between(power, length, 14, 42)), 0.9);
}

Sound turbine_voice(const Curve& power, double length) {
  return noise(length)
      .low_pass(between(power, length, 200, 1100))
      .normalized()
      .mix(noise(length, 2).low_pass(120).normalized(), 0.6)
      .mix(harmonics(between(power, length, 500, 2400), {1, 0.3}, length), 0.05);
}

game::AeroEngineSounds engine(const std::string& name, EngineVoice voice) {
  return {clip(name + " start", [=] { return voice({0, 0.7, 0.95, 1}, 1.6).gain({0.3, 0.8, 1, 1}).fade(0.05, 0.01); }),
          clip(name + " running", [=] { return voice(1, 2.25).looped(0.25); }),
          clip(name + " stop", [=] { return voice({1, 0.5, 0.2, 0}, 2.5).gain({1, 0.6, 0.3, 0}); })};
}

}  // namespace

game::AeroEngineSounds propeller_engine() { return engine("propeller", piston_voice); }

game::AeroEngineSounds jet_engine() { return engine("jet", turbine_voice); }

AudioClipPtr rotor_blades() {
  return clip("rotor blades", [] {
    constexpr double kBeat = 1.0 / 42;
    const auto slap = [](double time) { return 0.15 + std::exp(-std::fmod(time, kBeat) / 0.004); };
    return noise(1)
        .low_pass(2600)
        .mix(tone(Wave::kSine, 336, 1), 0.5)
        .gain(slap)
        .mix(tone(Wave::kSine, 4200, 1), 0.015);
  });
}

AudioClipPtr rushing_wind() {
  return clip("rushing wind", [] { return noise(4.5).band_pass({420, 640, 380, 560, 420}, 0.9).looped(0.5); });
}

AudioClipPtr touchdown_chirp() {
  return clip("touchdown chirp", [] {
    return harmonics({1500, 1150}, {1, 0.4}, 0.3).tremolo(70, 0.5).mix(noise(0.3).band_pass(2400), 0.8).fade(0.01, 0.2);
  });
}

AudioClipPtr wing_beats() {
  return clip("wing beats", [] { return noise(0.8).low_pass({150, 700, 250, 120, 100}).gain({0, 1, 0.4, 0.05, 0}); });
}

AudioClipPtr eagle_cry() {
  return clip(
      "eagle cry",
      [] {
        return harmonics({1900, 2700, 2500, 2200, 1700}, {1, 0.35, 0.15}, 1.1)
            .tremolo(55, 0.45)
            .fade(0.04, 0.5)
            .reverb(0.9);
      },
      0.6);
}

}  // namespace content::sounds
