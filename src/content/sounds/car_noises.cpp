#include "content/sounds/car_noises.h"

#include "content/kit/synth.h"
#include "engine/core/random.h"

namespace content::sounds {

using namespace synth;

namespace {

/// One channel of the road noise: a rumble from the tread, its roar, and the hiss of air and fine grit.
Sound road_channel(int seed) {
  return noise(2, seed)
      .low_pass(180)
      .gain(0.8)
      .mix(noise(2, seed + 1).band_pass(1100, 0.6))
      .mix(noise(2, seed + 2).high_pass(2000).low_pass(7000), 0.6)
      .looped(0.3);
}

}  // namespace

AudioClipPtr tyre_squeal() {
  return clip("tyre squeal", [] {
    const auto wavering = [](double time) { return 880 + 22 * std::sin(time * 47) + 30 * std::sin(time * 13); };
    Sound squeal = harmonics(wavering, {1, 0.45, 0.2}, 1.6).tremolo(31, 0.3).normalized(0.5);
    return squeal.mix(noise(1.6).band_pass(1250, 9).normalized(0.6)).mix(noise(1.6, 2).low_pass(500), 0.4).looped(0.2);
  });
}

AudioClipPtr gravel_skid() {
  return clip("gravel skid", [] {
    Random random;
    Sound stones = formula(1.5, [&](double) { return random.chance(0.012) ? random.real(-1, 1) : 0; });
    return stones.band_pass(1800, 1).normalized(0.7).mix(noise(1.5).low_pass(700)).looped();
  });
}

AudioClipPtr wind_rush() {
  return clip("wind rush", [] { return noise(3).low_pass({650, 900, 600, 850, 650}).high_pass(90).looped(0.5); });
}

AudioClipPtr road_noise() {
  static const AudioClipPtr made = std::make_shared<AudioClip>("road noise", [] {
    const Sound left = road_channel(81), right = road_channel(91);
    float highest = 1e-9f;
    for (const float value : left.values) highest = std::max(highest, std::abs(value));
    for (const float value : right.values) highest = std::max(highest, std::abs(value));
    engine::Samples samples{.rate = kRate, .channels = 2};
    for (std::size_t i = 0; i < left.values.size(); ++i) {
      for (const Sound* ear : {&left, &right}) {
        samples.values.push_back(static_cast<std::int16_t>(ear->values[i] / highest * 0.8f * 32767));
      }
    }
    return samples;
  });
  return made;
}

AudioClipPtr brake_squeal() {
  return clip("brake squeal", [] {
    return noise(1.2).band_pass(1500, 1.5).mix(tone(Wave::kSine, {2900, 2940, 2900}, 1.2), 0.08).looped();
  });
}

AudioClipPtr reverse_whine() {
  return clip("reverse whine", [] { return harmonics(620, {1, 0.4, 0.25}, 1).tremolo(24, 0.25); }, 0.6);
}

AudioClipPtr turbo_whistle() {
  return clip("turbo whistle", [] { return noise(1.2).band_pass(1700, 25).mix(noise(1.2, 2), 0.01).looped(); }, 0.5);
}

AudioClipPtr gear_shift(int variant) {
  return clip(fmt::format("gear shift {}", variant), [=] {
    const Sound click = noise(0.06, variant + 1).band_pass(1500 + variant * 300, 4).decay(0.012);
    return Sound(click).mix(thump(95 + variant * 15, 0.16), 0.5, 0.07).mix(click, 0.7, 0.07);
  });
}

AudioClipPtr crash(int variant) {
  return clip(fmt::format("crash {}", variant), [=] {
    Random random(variant + 1);
    Sound blow = thump(55 + variant * 9, 0.5).mix(noise(0.9, variant + 1).low_pass({5000, 900, 300}).decay(0.16), 1.4);
    for (int i = 0; i < 5; ++i) blow.mix(bell(random.real(170, 620), 0.3), 0.25, random.real(0, 0.1));
    blow.drive(3);
    for (int i = 0; i < 9; ++i) blow.mix(bell(random.real(2600, 4800), 0.12), 0.07, random.real(0.12, 0.75));
    return blow;
  });
}

AudioClipPtr blow_off(int variant) {
  return clip(fmt::format("blow-off {}", variant), [=] {
    return noise(0.6, variant + 1)
        .band_pass({4200, 2200}, 2.5)
        .tremolo({26, 14}, variant * 0.9)
        .decay(0.2)
        .fade(0.01, 0.1);
  });
}

// Heard over the engine and no louder: the mix turns everything down while a bang plays, the engine too.
AudioClipPtr backfire(int variant) {
  return clip(
      fmt::format("backfire {}", variant),
      [=] {
        const double length = 0.13 + variant * 0.05;
        return thump(80 + variant * 20, length)
            .mix(noise(length, variant + 1).low_pass(2400).decay(0.03), 1.5)
            .drive(4);
      },
      0.4);
}

AudioClipPtr indicator_tick() {
  return clip("indicator tick", [] {
    const auto relay = [](double pitch) { return noise(0.05).band_pass(pitch, 7).decay(0.008); };
    return relay(2100).mix(relay(1500), 0.8, 0.5);
  });
}

AudioClipPtr airbag() {
  return clip("airbag", [] { return thump(70, 0.3).mix(noise(1.4).band_pass({2500, 900}, 1).decay(0.4), 0.7); });
}

}  // namespace content::sounds
