#include "content/sounds/games.h"

#include "content/media/tracks.h"
#include "game/group_games/game_list.h"

namespace content::sounds {
namespace {

using namespace synth;

Sound marimba(double pitch, double length) { return harmonics(pitch, {1, 0, 0, 0.25}, length + 0.2).decay(0.14); }

Sound buzz(double pitch, double length) {
  return tone(Wave::kSaw, pitch, length).low_pass({pitch * 8, pitch * 2}, 1.5).fade(0.005, 0.04).gain(0.45);
}

/// The shrill pipe of wrestling bouts.
Sound sorna(double pitch, double length) {
  return harmonics(pitch, {0.6, 0.9, 1, 0.6, 0.4}, length).tremolo(7, 0.3).fade(0.015, 0.04).gain(0.25);
}

const Track& track_of(std::string_view game) {
  using enum Track::Beat;
  static const Track tracks[] = {
      {DITECT_COLOR_GAME, 136, kRock, marimba,
       "C5:0.5 E5:0.5 G5:0.5 E5:0.5 A5 G5 F5:0.5 A5:0.5 C6:0.5 A5:0.5 G5 E5 D5:0.5 F5:0.5 A5:0.5 F5:0.5 E5 C5 "
       "D5:0.5 E5:0.5 D5:0.5 B4:0.5 G4 -",
       "C2 F2 D2 G2"},
      {SUM_AND_SUBTRACTION_GAME, 112, kCalm, marimba,
       "A4 E5 A4:0.5 B4:0.5 C5 F4 C5 F4:0.5 G4:0.5 A4 D5 F5 E5:0.5 D5:0.5 C5 B4 E5 G#4 -", "A2 F2 D2 E2"},
      {RACE2CAR_GAME, 148, kRock, buzz,
       "A4:0.5 E5:0.5 A5:0.5 E5:0.5 G5:0.5 E5:0.5 D5 F4:0.5 C5:0.5 F5:0.5 C5:0.5 E5:0.5 C5:0.5 A4 "
       "G4:0.5 D5:0.5 G5:0.5 D5:0.5 B5 G5 E5:1.5 G#5:0.5 B5:2",
       "A1 F2 G2 E2"},
      {Koshti_Car_GAME, 132, kSixEight, sorna,
       "D5 D5:0.667 Ep5:0.333 F5 Ep5:0.667 D5:0.333 G5 F5:0.667 Ep5:0.333 F5 D5 A5 G5:0.667 F5:0.333 G5 "
       "F5:0.667 Ep5:0.333 F5:0.667 Ep5:0.333 C5 D5:2",
       "D2 G2 F2 D2"},
      {ROAD_CHALLENGE_Car_GAME, 124, kSixEight, marimba,
       "G4:0.667 B4:0.333 D5 F5:0.667 E5:0.333 D5 C5:0.667 E5:0.333 G5 Bb5 G5 A5:0.667 F#5:0.333 D5 C5 A4 "
       "B4:0.667 D5:0.333 G5 G4:2",
       "G2 C2 D2 G2"},
      {RACING_Car_GAME, 164, kRock, buzz,
       "E4:0.5 E4:0.5 G4 E4:0.5 A4 B4:0.5 C5:1.5 B4:0.5 G4 E4 D4:0.5 D4:0.5 F#4 A4:0.5 D5 C5:0.5 B4:2 D#5:2",
       "E2 C2 D2 B1"},
  };
  return *std::ranges::find(tracks, game, &Track::file);
}

}  // namespace

AudioClipPtr game_music(std::string_view game) {
  return clip(fmt::format("music of {}", game), [&track = track_of(game)] { return arranged(track); }, 0.35);
}

AudioClipPtr right_answer() {
  return clip("right answer", [] { return melody("E6 B6:3", 800, marimba); }, 0.6);
}

AudioClipPtr checkpoint_chime() {
  return clip("checkpoint", [] { return melody("G5 B5 D6 G6:4", 900, bell); }, 0.7);
}

AudioClipPtr lane_change(int variant) {
  return clip(
      fmt::format("lane change {}", variant),
      [variant] { return noise(0.2, variant).band_pass({700.0 + 250 * variant, 2600}, 4).fade(0.04, 0.12); }, 0.45);
}

AudioClipPtr rolling_die() {
  return clip(
      "rolling die",
      [] {
        Sound rattle;
        for (int knock = 0; knock < 19; ++knock) {
          rattle.mix(noise(0.05, knock).band_pass(1500 + 430 * (knock % 4), 7).decay(0.01).mix(thump(330, 0.04), 0.2),
                     knock % 3 ? 0.45 : 1, 0.1 * knock + 0.025 * (knock % 3));
        }
        return rattle;
      },
      0.7);
}

}  // namespace content::sounds
