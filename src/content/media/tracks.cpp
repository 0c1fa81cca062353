/*
 * Holds the tunes as text and turns them into finished loops. `arranged` plays a track's melody on
 * its lead instrument, lays a backing bar and a drum bar under it for each root, and then joins
 * two rounds of the result. The tracks are never changed after they are built, and each call works
 * on sounds of its own.
 */
#include "content/media/tracks.h"

#include "engine/core/text.h"

namespace content {
namespace {

using namespace synth;

Sound santur(double pitch, double length) {
  // The second string is 0.4% sharp and 12 ms late, so the pair shimmers: at 440 Hz the two beat
  // about 1.8 times a second.
  return pluck(pitch, length + 0.4).mix(pluck(pitch * 1.004, length + 0.4), 0.6, 0.012);
}
Sound reed(double pitch, double length) {
  // The filter follows the pitch, so high and low notes keep the same overtones up to about the
  // fourth.
  return tone(Wave::kSaw, pitch, length).low_pass(pitch * 4).tremolo(6, 0.25).fade(0.02, 0.06).gain(0.55);
}
Sound flute(double pitch, double length) {
  return harmonics(pitch, {1, 0.25, 0.08}, length).tremolo(5, 0.2).fade(0.05, 0.1).gain(0.6);
}
Sound chip(double pitch, double length) {
  return tone(Wave::kSquare, pitch, length).low_pass(3000).decay(0.35).fade(0.004, 0.03).gain(0.45);
}
Sound chime(double pitch, double length) { return bell(pitch, length + 0.6).gain(0.7); }

/// The drums of one bar, in twelfths or sixteenths of it: low, sharp, brushed or none.
std::string_view pattern_of(Track::Beat beat) {
  // The length of the string sets the step: 12 characters for kSixEight and 16 for the others. In
  // kRock the first S is character 4 of 16, so it falls on the second beat.
  return beat == Track::Beat::kSixEight ? "L.bS.SL.bS.b"
         : beat == Track::Beat::kRock   ? "L.b.S.b.L.L.S.bb"
                                        : "L...b...L.b.b...";
}

Sound drum_bar(Track::Beat beat, double length) {
  const Sound low = thump(75, 0.3), brushed = noise(0.06).high_pass(6000).decay(0.015).gain(0.3),
              sharp = noise(0.16).band_pass(1900, 0.9).decay(0.04).mix(thump(220, 0.1), 0.5);
  const std::string_view pattern = pattern_of(beat);
  Sound bar(length);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '.')
      bar.mix(pattern[i] == 'L' ? low : pattern[i] == 'S' ? sharp : brushed, 1, length * i / pattern.size());
  }
  return bar;
}

/// Root and fifth in turn, under a held fifth.
Sound backing_bar(double root, double length) {
  // The held notes are two octaves above the root and its fifth, as 6 / 4 = 1.5; the loop below
  // plays the low notes, one a beat.
  Sound bar =
      harmonics(root * 4, {1, 0.3}, length).mix(harmonics(root * 6, {1, 0.3}, length)).fade(0.15, 0.2).gain(0.1);
  for (int beat = 0; beat < 4; ++beat) {
    bar.mix(harmonics(root * (beat % 2 ? 1.5 : 1), {1, 0.5, 0.2}, length / 4).decay(0.3).fade(0.005, 0.04), 0.6,
            length * beat / 4);
  }
  return bar;
}

}  // namespace

const std::vector<Track>& level_tracks() {
  using enum Track::Beat;
  // Static, so references to a track stay valid after the call. Each tune adds up to 32 beats,
  // which its eight roots match at four beats a bar; a change to one needs the same change in the
  // other. Pairs of 0.667 and 0.333 fill one beat, in step with the twelfths of kSixEight.
  static const std::vector<Track> tracks = {
      {"1m30.mp3", 112, kRock, santur,
       "C5 E5:0.5 G5:0.5 E5 C5 D5 F5:0.5 A5:0.5 G5:2 E5 G5:0.5 E5:0.5 C5 A4 D5 E5:0.5 D5:0.5 B4 G4 "
       "C5 E5:0.5 G5:0.5 C6 G5 A5 G5:0.5 F5:0.5 E5 F5 G5 E5 D5:1.5 B4:0.5 C5:3 -",
       "C2 G2 A2 G2 C2 F2 G2 C2"},
      {"2.mp3", 84, kCalm, flute,
       "A4:2 C5 B4 A4:1.5 G4:0.5 E4:2 F4 A4 C5 D5 B4:3 - E5:2 D5 C5 D5:1.5 C5:0.5 A4:2 B4 G#4 E4 G#4 A4:3 -",
       "A2 E2 F2 E2 A2 D2 E2 A2"},
      {"3m19.mp3", 126, kSixEight, reed,
       "D5 Eb5:0.667 F#5:0.333 G5 F#5 Eb5:0.667 F#5:0.333 Eb5 D5:2 G5 A5:0.667 Bb5:0.333 A5 G5 F#5:0.667 G5:0.333 A5 "
       "F#5:2 "
       "C5 D5:0.667 Eb5:0.333 F#5 Eb5 G5 F#5 Eb5 C5 Eb5:0.667 F#5:0.333 G5 F#5 Eb5 D5:3 -",
       "D2 D2 G2 D2 C2 C2 Eb2 D2"},
      {"7.mp3", 140, kRock, chip,
       "E5:0.5 E5:0.5 G5:0.5 E5:0.5 B5 A5 G5:0.5 A5:0.5 G5 E5:2 C5:0.5 C5:0.5 E5:0.5 C5:0.5 G5 E5 D5:0.5 F#5:0.5 A5 "
       "F#5:2 "
       "E5:0.5 G5:0.5 B5 D6 B5 C6 B5:0.5 A5:0.5 G5:2 A5 G5 F#5 D#5 E5:3 -",
       "E2 E2 C2 D2 E2 C2 B1 E2"},
      {"9m4m12m20m24m32.mp3", 118, kSixEight, santur,
       "G4 Ap4:0.667 Bb4:0.333 C5 Bb4 C5:0.667 D5:0.333 C5 Bb4 Ap4 D5 Eb5:0.667 D5:0.333 C5 D5 Bb4:0.667 C5:0.333 Ap4 "
       "G4:2 "
       "F5 Eb5:0.667 D5:0.333 Eb5 D5 C5 D5:0.667 Eb5:0.333 C5:2 Bb4 C5:0.667 Bb4:0.333 Ap4 F4 G4:3 -",
       "G2 F2 G2 G2 Bb1 C2 F2 G2"},
      {"13.mp3", 150, kRock, reed,
       "A4:0.5 A4:0.5 C5 A4:0.5 A4:0.5 D5 A4:0.5 A4:0.5 Eb5 D5 C5 F4:0.5 F4:0.5 A4 C5 F5 E5:2 G#4:2 "
       "A5 G5:0.5 E5:0.5 G5 E5 D5 C5:0.5 D5:0.5 F5:2 E5 D5 C5 B4 A4:3 -",
       "A1 A1 F2 E2 A1 D2 E2 A1"},
      {"18.mp3", 96, kCalm, chime,
       "F5 A5 C6:2 Bb5 A5 G5:2 F5 D5 F5 A5 G5:3 - A5 C6 D6:2 C6 Bb5 F5:2 G5 Bb5 A5 E5 F5:3 -",
       "F2 C2 D2 C2 D2 Bb1 C2 F2"},
      {"Award_1.mp3", 132, kSixEight, chip,
       "G4:0.667 G4:0.333 C5 E5 G5 E5:0.667 G5:0.333 C6:3 A5 F5:0.667 A5:0.333 C6 A5 G5:3 - "
       "E5 G5:0.667 E5:0.333 C5 E5 F5 A5:0.667 F5:0.333 D5 F5 G5 B5 D6 B5 C6:3 -",
       "C2 C2 F2 G2 C2 D2 G2 C2"},
  };
  return tracks;
}

Sound arranged(const Track& track) {
  const double bar = 4 * 60 / track.tempo;
  const Sound drums = drum_bar(track.beat, bar);
  Sound verse = melody(track.tune, track.tempo, track.lead);
  double length = 0;
  for (const std::string& root : split(track.roots, " ")) {
    // `length` is the start of the current bar here, and the length of the whole verse once the
    // loop ends.
    verse.mix(backing_bar(note(root), bar), 0.7, length).mix(drums, 0.55, length);
    length += bar;
  }
  // The same tune, plucked an octave higher.
  const Sound answer =
      melody(track.tune, track.tempo, [](double pitch, double time) { return pluck(pitch * 2, time + 0.2); });
  // Copies the verse first, since `mix` changes its sound in place. The answer joins in the second
  // round only, half a beat late. At a tempo of 120, eight bars make a verse of 16 s and a loop of
  // 32 s; `wrapped` folds whatever rings on past that over the start.
  return Sound(verse).mix(verse, 1, length).mix(answer, 0.4, length + bar / 8).wrapped(2 * length);
}

}  // namespace content
