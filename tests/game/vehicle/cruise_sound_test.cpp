#include "engine/audio/audio.h"
#include "support/driving_test.h"

namespace game {
namespace {

class CruiseSound : public DrivingTest {
 protected:
  /// Holds the speed as a player does on the keys, on the gas below the band and off above it, and gives the pops,
  /// barks and squeals heard meanwhile.
  std::set<std::string> cruise(double speed, double band, double duration) {
    std::set<std::string> heard;
    bool gas = false;
    for (const double end = engine::real_now() + duration; engine::real_now() < end;) {
      if (const bool wanted = car->speed < speed + (gas ? band : -band); wanted != gas) {
        (gas = wanted) ? player.hold(kGas) : player.release(kGas);
      }
      player.frame();
      for (const std::string& name : system<Audio>().audible_clips()) {
        for (const char* noise : {"backfire", "bark", "squeal"}) {
          if (name.find(noise) != std::string::npos) heard.insert(name);
        }
      }
    }
    player.release(kGas);
    return heard;
  }
};

TEST_F(CruiseSound, ASteadyCruiseNeitherPopsNorBarksNorSqueals) {
  take_the_wheel();
  // Town and open road, dabbed finely and coarsely.
  for (const auto& [speed, band] : {std::pair{50.0, 1.5}, {50.0, 4.0}, {90.0, 1.5}, {90.0, 4.0}, {130.0, 3.0}}) {
    speed_up_to(speed);
    cruise(speed, band, 4);
    EXPECT_EQ(cruise(speed, band, 25), std::set<std::string>{}) << speed << " ± " << band << " km/h";
  }
}

TEST_F(CruiseSound, APullStillPopsAndAProdStillBarks) {
  take_the_wheel();
  player.hold(kGas);
  EXPECT_TRUE(player.wait_for(1, [&] { return hears("throttle bark"); }));
  player.until(30, "the speed", [&] { return car->speed >= 90; });
  player.release(kGas);
  EXPECT_TRUE(player.wait_for(1.5, [&] { return hears("backfire"); }));
  // Out of a cruise, a pull and a lift pop as well.
  cruise(90, 1.5, 5);
  speed_up_to(135);
  EXPECT_TRUE(player.wait_for(1.5, [&] { return hears("backfire"); }));
}

}  // namespace
}  // namespace game
