/*
 * Builds blasts, a rocket, a servo and a siren from noise, thumps and harmonics. The shot and the
 * explosion share one chain: noise whose low-pass sinks, a deep thump, distortion, then reverb.
 */
#include "content/sounds/weapons.h"

#include "content/kit/synth.h"

namespace content::sounds {
using namespace synth;

AudioClipPtr gun_shot() {
  return clip("gun shot", [] {
    return noise(0.6).low_pass({5000, 600, 200}).decay(0.09).mix(thump(70, 0.4)).drive(3).reverb(0.5);
  });
}

AudioClipPtr explosion() {
  return clip("explosion", [] {
    // The drive comes before the reverb, so the echoes are not themselves distorted.
    return noise(3).low_pass({2600, 420, 180, 90}).decay(0.7).mix(thump(42, 1.2), 0.7).drive(5).reverb(1).fade(0, 1);
  });
}

AudioClipPtr rocket_roar() {
  // The join takes 0.3 s of the 2.3, which leaves a loop of 2 s.
  return clip("rocket roar",
              [] { return noise(2.3).low_pass(900).mix(noise(2.3, 2).low_pass(110), 3).drive(4).looped(0.3); });
}

AudioClipPtr servo_motor() {
  return clip(
      "servo motor",
      [] {
        return harmonics(150, {0.6, 1, 0.4, 0.5, 0.2, 0.3}, 1).tremolo(25, 0.3).mix(noise(1).band_pass(1800), 0.2);
      },
      0.5);
}

AudioClipPtr air_raid_siren() {
  return clip("air-raid siren",
              [] { return harmonics({220, 640, 700, 420, 700, 300}, {1, 0.5, 0.3}, 5).fade(0.5, 1); });
}

}  // namespace content::sounds
