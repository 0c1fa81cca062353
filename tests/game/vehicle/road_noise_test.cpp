#include "engine/audio/audio.h"
#include "support/driving_test.h"
#include "support/listening.h"

namespace game {
namespace {

using RoadNoise = DrivingTest;

// The tyres' roar and the wind grow with speed over the engine, and brighten the mix.
TEST_F(RoadNoise, SpeedBringsItsHiss) {
  system<Audio>().open_recorder(2);
  take_the_wheel();
  std::map<double, double> bright;  // the share above 2 kHz, by km/h
  for (const double speed : {30.0, 90.0, 150.0}) {
    player.hold(kGas);
    player.until(30, "the speed", [&] { return car->speed >= speed; });
    player.release(kGas);
    const Samples heard = listening::listen(player, 0.7);
    bright[speed] = listening::share_above(heard, 2000);
    if (speed >= 90) {
      EXPECT_LT(listening::ear_likeness(heard), 0.95) << speed << " km/h: the road is heard from both sides";
    }
  }
  EXPECT_GT(bright[90], 0.03);
  EXPECT_GT(bright[150], 2 * bright[30]);
}

}  // namespace
}  // namespace game
