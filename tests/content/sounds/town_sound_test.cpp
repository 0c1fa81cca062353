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
