/*
 * Mixes a plucked tune, a bass line and a drum bar into one 20 s loop, kept quiet by its peak of
 * 0.2.
 */
#include "content/sounds/garage_music.h"

#include "content/kit/synth.h"

namespace content::sounds {

AudioClipPtr garage_music() {
  return synth::clip(
      "garage music",
      [] {
        using namespace synth;
        // A beat lasts 60 / 96 = 0.625 s, so 32 of them make 20 s. The tune, the sixteen two-beat
        // bass notes and the eight bars each add up to 32 beats; change one and the others must
        // follow.
        constexpr double kTempo = 96, kBeat = 60 / kTempo, kLength = 32 * kBeat;
        const Instrument ringing = [](double pitch, double length) { return pluck(pitch, length + 0.5); };
        const Instrument bass = [](double pitch, double length) {
          return harmonics(pitch, {1, 0.35, 0.1}, length).decay(0.9).fade(0.01, 0.1);
        };
        // The silence mixed in last pads the bar to 2.5 s. Without it the bar would end with its
        // last hit, near 1.98 s, and the repeats would run ahead of the tune.
        Sound bar = thump(85, 0.25);
        bar.mix(thump(210, 0.1), 0.4, 1.5 * kBeat)
            .mix(thump(85, 0.25), 0.7, 2 * kBeat)
            .mix(thump(210, 0.1), 0.4, 3 * kBeat)
            .mix(Sound(4 * kBeat));
        return melody(
                   "D4 Ep4:0.5 F4:0.5 G4 F4:0.5 Ep4:0.5 F4:1.5 Ep4:0.5 D4:2 G4 A4:0.5 Bb4:0.5 A4 G4:0.5 F4:0.5 G4:1.5 "
                   "F4:0.5 Ep4:2 "
                   "A4 C5:0.5 Bb4:0.5 A4 G4 F4:0.5 G4:0.5 A4 G4:2 F4 G4:0.5 F4:0.5 Ep4 C4 Ep4:0.5 F4:0.5 Ep4 D4:2",
                   kTempo, ringing)
            .mix(melody("D2:2 A2:2 D2:2 A2:2 G2:2 D3:2 C3:2 G2:2 F2:2 C3:2 G2:2 D3:2 Bb2:2 C3:2 A2:2 D2:2", kTempo,
                        bass),
                 0.45)
            .mix(bar.repeated(8), 0.35)
            .echo(kBeat * 0.75, 0.2)
            .wrapped(kLength);
      },
      /*peak=*/0.2);
}

}  // namespace content::sounds
