#include "content/sounds/counters.h"

#include "content/kit/synth.h"

namespace content::sounds {
using namespace synth;

namespace {

Sound brass(double frequency, double length) {
  return harmonics(frequency, {1, 0.6, 0.4, 0.2}, length).fade(0.015, 0.06);
}

}  // namespace

AudioClipPtr countdown_beep() {
  return clip("countdown beep", [] { return brass(note("A4"), 0.2); }, 0.6);
}

AudioClipPtr start_bell() {
  return clip("start bell", [] { return bell(note("A5"), 1.4).mix(brass(note("A5"), 0.55), 0.6); }, 0.7);
}

AudioClipPtr clock_tick() {
  return clip("clock tick", [] { return noise(0.08).band_pass(2200, 6).decay(0.012).mix(thump(700, 0.06), 0.3); }, 0.6);
}

AudioClipPtr time_up_bell() {
  return clip("time-up bell", [] { return bell(note("E6"), 0.09).repeated(7).then(bell(note("E6"), 1)); }, 0.7);
}

AudioClipPtr win_fanfare() {
  return clip("win fanfare", [] { return melody("C5 E5 G5 C5+E5+C6:4", 480, brass).reverb(0.6); }, 0.6);
}

AudioClipPtr loss_tune() {
  return clip("loss tune", [] { return melody("G4 F#4 F4 E4:3", 260, brass).reverb(0.5); }, 0.6);
}

}  // namespace content::sounds
