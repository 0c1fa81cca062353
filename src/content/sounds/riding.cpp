/*
 * Synthesises the sounds of motorbikes, a bicycle bell and horses, each as a named recipe given to
 * `clip`. The engine clips share `single_cylinder` and the hoof beats share `hoof`, so a change to
 * either helper alters every clip built on it.
 */
#include "content/sounds/riding.h"

#include "content/kit/synth.h"
#include "engine/core/math.h"

namespace content::sounds {
using namespace synth;

namespace {

/// One cylinder that fires `rate` times a second into a pipe.
Sound single_cylinder(int rate, double rasp) {
  // Restarts at 1 on each firing and falls to e^-5, under 1%, before the next. As `rate` is a
  // whole number, one second holds only whole firings and the loop's ends meet.
  const auto pulse = [=](double time) { return std::exp(-std::fmod(time * rate, 1) * 5); };
  return harmonics(rate, {0.6, 1, 0.7, 0.5, 0.3, 0.2}, 1)
      .mix(noise(1).band_pass(900, 0.8).gain(pulse), rasp)
      .drive(1 + rasp);
}

Sound hoof(double pitch) { return thump(pitch, 0.09).mix(noise(0.05).band_pass(pitch * 6, 5).decay(0.012), 2.5); }

}  // namespace

AudioClipPtr motorbike_idle() {
  return clip("motorbike idle", [] { return single_cylinder(18, 2.5); }, 0.35);
}

// The throttle leaves the pitch alone: it raises the rasp from 1 to 3, and through it the drive
// from 2 to 4.
AudioClipPtr motorbike_engine(bool on_throttle) {
  return clip(
      on_throttle ? "motorbike pulling" : "motorbike coasting",
      [=] { return single_cylinder(52, on_throttle ? 3 : 1); }, on_throttle ? 0.5 : 0.3);
}

AudioClipPtr motorbike_horn() {
  return clip("motorbike horn", [] { return harmonics(520, {1, 0.7, 0.8, 0.5, 0.6, 0.3}, 0.5).drive(3); }, 0.5);
}

AudioClipPtr bicycle_bell() {
  return clip("bicycle bell", [] { return bell(2300, 0.07).repeated(4).then(bell(2300, 0.5)); }, 0.6);
}

AudioClipPtr hoof_beats() {
  return clip(
      "hoof beats", [] { return hoof(190).mix(hoof(230), 0.8, 0.13).mix(hoof(170), 1, 0.27).then(Sound(0.3)); }, 0.7);
}

AudioClipPtr neigh() {
  return clip(
      "neigh",
      [] {
        // Starts at 1150 * 0.6 = 690 Hz, reaches about 1100 after 0.1 s, then sinks to 430 at 1.5
        // s, under a wobble that widens to 165 Hz either way.
        const auto pitch = [](double time) {
          return (1150 - 480 * time) * clamp01(0.6 + time * 4) + 110 * time * std::sin(time * 70);
        };
        return harmonics(pitch, {1, 0.7, 0.5, 0.25}, 1.5)
            .mix(noise(1.5).band_pass(1500), 0.4)
            .tremolo(11, 0.55)
            .fade(0.05, 0.6);
      },
      0.6);
}

AudioClipPtr snort() {
  return clip("snort", [] { return noise(0.7).band_pass({700, 350}, 1.2).tremolo(26, 0.85).fade(0.03, 0.4); }, 0.6);
}

}  // namespace content::sounds
