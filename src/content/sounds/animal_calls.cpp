#include "content/sounds/animal_calls.h"

#include "content/kit/synth.h"

namespace content::sounds {

using namespace synth;

namespace {

/// A buzzing throat behind a mouth that rings at `vowel`.
Sound cry(const Curve& pitch, const Curve& vowel, double length, double breath = 0.1) {
  return tone(Wave::kSaw, pitch, length).mix(noise(length), breath).low_pass(vowel, 4).fade(length * 0.1, length * 0.3);
}

Sound with_rest(Sound sound, double rest) { return sound.then(Sound(rest)); }

}  // namespace

AudioClipPtr moo() {
  return clip("moo", [] { return cry({95, 125, 135, 130, 100}, {220, 350, 750, 700, 400}, 1.8); });
}

AudioClipPtr bleat() {
  return clip("bleat", [] { return cry({300, 340, 330, 290}, {700, 1900, 1800, 1500}, 1).tremolo(9, 0.75); }, 0.7);
}

AudioClipPtr bray() {
  return clip(
      "bray",
      [] {
        return cry({750, 950, 900}, 2400, 0.3, 0.5).then(cry({260, 230, 190}, 950, 0.42, 0.4)).repeated(3).drive(2);
      },
      0.7);
}

AudioClipPtr zebra_bark() {
  return clip(
      "zebra's bark", [] { return with_rest(cry({450, 720, 380}, {900, 1700, 800}, 0.2, 0.3), 0.09).repeated(5); },
      0.7);
}

AudioClipPtr camel_groan() {
  return clip("camel's groan", [] { return cry({80, 110, 95, 70}, {500, 900, 600}, 1.9, 0.5).tremolo(24, 0.7); });
}

AudioClipPtr giraffe_hum() {
  return clip("giraffe's hum", [] { return cry({88, 96, 84}, 300, 1.8); }, 0.7);
}

AudioClipPtr trumpeting() {
  return clip("trumpeting", [] {
    return cry({330, 560, 600, 580, 440}, {1400, 3200, 2400}, 1.5, 0.3).tremolo(38, 0.4).drive(3).reverb(0.6);
  });
}

AudioClipPtr roar() {
  return clip("roar", [] {
    return cry({70, 150, 130, 90, 60}, {300, 900, 600, 250}, 1.7, 1.6)
        .tremolo(31, 0.6)
        .drive(3)
        .then(with_rest(cry({85, 60}, {450, 250}, 0.35, 1.2), 0.2).repeated(2));
  });
}

AudioClipPtr cackle() {
  return clip(
      "cackle",
      [] {
        return with_rest(cry({420, 330}, 1300, 0.08), 0.13).repeated(4).then(cry({450, 800, 760, 600}, 2000, 0.4));
      },
      0.6);
}

AudioClipPtr peacock_cry() {
  return clip(
      "peacock's cry", [] { return with_rest(cry({700, 1150, 1100, 800}, {2600, 1500}, 0.6), 0.2).repeated(2); }, 0.6);
}

// Crows fly low over the streets, so they are made quiet enough to stay under a car's engine even overhead.
AudioClipPtr cawing() {
  return clip(
      "cawing",
      [] { return with_rest(with_rest(cry({480, 520, 380}, 1500, 0.32, 0.7).tremolo(70, 0.8), 0.18).repeated(3), 3); },
      0.15);
}

}  // namespace content::sounds
