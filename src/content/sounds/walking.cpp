/*
 * Synthesises four footsteps that differ by their number, and a bugle tune.
 */
#include "content/sounds/walking.h"

namespace content {

using namespace synth;

std::vector<AudioClipPtr> footsteps() {
  std::vector<AudioClipPtr> steps;
  for (int i = 1; i <= 4; ++i) {
    steps.push_back(clip(
        fmt::format("footstep {}", i),
        [i] {
          // A higher `i` gives a brighter step: the first has its heel at 610 Hz over a thump at
          // 85, the fourth 880 over 106. The grit takes `i + 10`, so that its noise is not the
          // heel's.
          const Sound heel = noise(0.1, i).band_pass(520 + 90 * i, 1.2).decay(0.018);
          const Sound grit = noise(0.12, i + 10).high_pass(2200).decay(0.03).fade(0.01, 0.02);
          return thump(78 + 7 * i, 0.12).gain(0.6).mix(heel).mix(grit, 0.12, 0.035);
        },
        0.7));
  }
  return steps;
}

AudioClipPtr bugle_call() {
  return clip(
      "bugle call",
      [] {
        // The filter sits inside the instrument, so every note opens and closes anew.
        const auto bugle = [](double pitch, double length) {
          return harmonics(pitch, {1, 0.8, 0.6, 0.45, 0.25, 0.15, 0.08}, length)
              .low_pass({1400, 3200, 2400})
              .fade(0.03, 0.07);
        };
        return melody(
                   "G3:0.75 G3:0.25 C4:2 G3:0.75 C4:0.25 E4:2 C4:0.5 E4:0.5 G4:2 E4:0.5 C4:0.5 G3 G3:0.75 G3:0.25 C4:3",
                   96, bugle)
            .reverb(1.2);
      },
      0.6);
}

}  // namespace content
