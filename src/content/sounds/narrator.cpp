/*
 * Strings 36 buzzing syllables into four phrases, each syllable a sawtooth shaped by two
 * band-passes.
 */
#include "content/sounds/narrator.h"

#include "content/kit/synth.h"
#include "engine/core/random.h"

namespace content::sounds {

AudioClipPtr narrator() {
  return synth::clip("narrator", [] {
    using namespace synth;
    constexpr Vec2 kVowels[] = {{730, 1100}, {530, 1840}, {300, 2250}, {570, 850}, {660, 1720}};  // their two formants
    Random random(11);
    Sound speech;
    for (const int syllables : {9, 7, 12, 8}) {
      for (int i = 0; i < syllables; ++i) {
        // Each phrase sinks in pitch but stops short of 140: the last of nine syllables has 190 -
        // 50 * 8 / 9, about 146, before the random factor.
        const double pitch = lerp(190, 140, static_cast<double>(i) / syllables) * random.real(0.94, 1.12);
        const Vec2 vowel = random.pick(kVowels);
        const Sound voice = tone(Wave::kSaw, {pitch, pitch * 0.95}, random.real(0.1, 0.2)).fade(0.025, 0.05);
        // `voice` is copied for each filter, so that both formants are cut from the same
        // unfiltered syllable.
        speech.then(Sound(voice).band_pass(vowel.x, 5).mix(Sound(voice).band_pass(vowel.y, 7), 0.6));
      }
      speech.then(Sound(0.4));
    }
    return speech;
  });
}

}  // namespace content::sounds
