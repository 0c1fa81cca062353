/*
 * Creates one audio source with a short synthesised click, a decaying thump mixed with filtered
 * noise, and plays it whenever the tap system reports a tap.
 */
#include "content/kit/synth.h"
#include "content/screens/shell/shell.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/controls/taps.h"

namespace content {

void add_tap_sound() {
  using namespace synth;
  auto& source =
      create_object("Tap sound")
          .add<AudioSource>(clip(
              "button tap",
              [] { return thump(900, 0.12).decay(0.02).mix(noise(0.03).band_pass(3200, 4).decay(0.004), 0.3); }, 0.3));
  system<ui::Taps>().tapped.connect(source, &AudioSource::play);
}

}  // namespace content
