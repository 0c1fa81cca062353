#include "game/player/bikes/rider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/player/bikes/bike.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "support/game_test.h"

namespace game {
namespace {

constexpr Vec3 kRunway{-2814, 60.8, -2900};

// The word of thanks to the helmet, which may follow a crash that the rider lives through, is read at a glance on a
// wide screen and on a small one.
TEST(Rider, TheHelmetsThanksAfterACrashIsReadableOnEveryScreen) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{960, 540}}) {
    SCOPED_TRACE(fmt::format("{}×{}", width, height));
    playtest::Driver player({.width = width, .height = height});
    player.run("ride");
    playtest::board(player, playtest::vehicle_named("Motorbike"));
    BikeControl& bike = Ref(playtest::controlled_body())->require<BikeControl>();
    BikeAnimation& rider = *Ref(bike.object().get_in_children<BikeAnimation>());
    bool thanked = false;
    // It is said after one crash in four.
    for (int crash = 0; crash < 16 && !thanked; ++crash) {
      rider.SH_Kill = 0;
      bike.object().set_pose({kRunway, {}});
      bike.object().require<Rigidbody>().set_velocity({});
      player.wait(2);
      player.hold("@Gas");
      player.until(20, "the speed", [&] { return bike.speed > 70; });
      create_object("Wall", {bike.object().to_world(kForward * 9), bike.object().rotation()})
          .add<BoxCollider>(Vec3{60, 20, 2})
          .object()
          .destroy(3);
      player.until(2, "the crash", [&] { return bike.crash; });
      player.release_all();
      thanked = player.wait_for(3, [&] { return player.holds("text \"کلاه ایمنی\""); });
      if (thanked) player.run("expect tidy");
      player.until(10, "the rider back on", [&] { return !bike.crash && !player.holds("text \"کلاه ایمنی\""); });
    }
    EXPECT_TRUE(thanked);
  }
}

}  // namespace
}  // namespace game
