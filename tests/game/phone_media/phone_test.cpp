#include "engine/device/wall_clock.h"
#include "support/game_test.h"

namespace game {
namespace {

class OpenPhone : public GameTest {
 protected:
  void TearDown() override {
    set_wall_time({});
    GameTest::TearDown();
  }
};

TEST_F(OpenPhone, ItsClockKeepsTheDevicesTimeWhileItIsOpen) {
  set_wall_time(DateTime::from({2025, 3, 21, 9, 5, 58}));
  player.run("ride\n tap @Phone\n expect text \"09:05\"");
  set_wall_time(DateTime::from({2025, 3, 21, 9, 6, 0}));
  player.run("until 1.5 text \"09:06\"");
  set_wall_time(DateTime::from({2025, 3, 22, 0, 0, 0}));
  player.run("until 1.5 text \"00:00\"\n expect not text \"09:06\"");
}

}  // namespace
}  // namespace game
