/*
 * Records the game's sound in stereo while the player sits in a car, and measures the samples. One
 * test judges a long stretch of town ambience as a whole; the other goes frame by frame and keeps
 * only frames in which a crow clip is audible.
 */
#include "engine/audio/audio.h"
#include "support/game_test.h"
#include "support/listening.h"

namespace content {
namespace {

using engine::Audio;
using engine::Samples;
using TownSound = GameTest;

TEST_F(TownSound, StandingStillTheTownNeverComesRoundAgainAndIsWide) {
  player.run("ride Morning Sun\n");
  engine::system<Audio>().open_recorder(2);
  player.wait(2);
  const Samples town = listening::listen(player, 100);
  EXPECT_LT(listening::comes_back(town, 3, 50), 0.5) << "the same birds, voices and traffic within 50 s";
  EXPECT_LT(listening::ear_likeness(town), 0.8);
  EXPECT_GT(listening::share_above(town, 2000), 0.03) << "leaves, birds and tyres, not a muffled rumble";
  EXPECT_NEAR(listening::loudness(town), -39, 2.5) << "dBFS: under the car, as before";
}

}  // namespace
}  // namespace content

namespace content {
namespace {

/// A morning on which crows fly over the start square.
class Crows : public GameTest {
 protected:
  Crows() : GameTest(playtest::Options{.seed = 3}) {}
};

// Calls overhead sit under a car's engine, whose loudest moments reach about −7 dBFS.
TEST_F(Crows, TheirCallsOnTheStartSquareSitUnderTheEngine) {
  player.run("ride Morning Sun\n");
  Audio& audio = engine::system<Audio>();
  audio.open_recorder(2);
  double loudest = 0, heard_for = 0;
  for (const double end = engine::real_now() + 40; engine::real_now() < end;) {
    const Samples stretch = listening::one_frame(player);
    const std::vector<std::string> names = audio.audible_clips();
    // Frames without crows are skipped, so that the engine's own peaks elsewhere do not count as
    // loud calls.
    if (std::ranges::find(names, "cawing") == names.end()) continue;
    heard_for += stretch.length();
    for (const int value : stretch.values) loudest = std::max(loudest, std::abs(value) / 32768.0);
  }
  EXPECT_GT(heard_for, 5) << "seconds of crows";
  // -18 dBFS is a peak of about 0.126 of full scale. The 1e-9 keeps the logarithm finite; total
  // silence would give -180 and pass, which is why the time heard is checked first.
  EXPECT_LT(20 * std::log10(loudest + 1e-9), -18) << "dBFS";
}

}  // namespace
}  // namespace content
