/*
 * Walks, boards, drives and leaves the car with a software pad, and checks that losing the pad or
 * opening a message box lets go of what was held. Buttons and axes keep the state they were last
 * given, so a test has to release them itself or use hold. The tests wait for conditions such as a
 * speed or a seat taken, with a time limit, because walking and driving take no fixed time.
 */
#include "engine/device/input.h"
#include "engine/device/virtual_pad.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "support/game_test.h"

namespace game {
namespace {

/// Plays with a pad that SDL makes in software, through the same events as a pad on a cable: no key names, no taps once
/// in the city.
class Gamepad : public GameTest {
 protected:
  Gamepad() {
    // The polling is hooked in before the first command is run, so that the pad's events are
    // fetched while the player waits.
    player.watchdog = [] { input::poll_devices(); };
    player.run("ride");
    player.wait(0.5);  // for the pad to be found
  }

  static Object& body() { return *playtest::controlled_body(); }
  static Car& car() { return body().require<Car>(); }
  /// Forward positive, km/h.
  static double forward_speed() { return dot(car().rigid->velocity(), car().object().forward()) * 3.6; }

  void hold(std::string_view button, double seconds) {
    pad.set_button(button, true);
    player.wait(seconds);
    pad.set_button(button, false);
    // Gives the game time to see the release before the next input.
    player.wait(0.2);
  }

  /// By the left stick, which walks the way it is pushed as the camera sees it.
  void walk_up_to(const BoardingTrigger& vehicle) {
    const Object& camera = *Tools_projects::_Get_ManagePlayercontroler()->camera_of(PlayerTypeSelected::human);
    player.until(30, "the walker beside the car", [&] {
      if (vehicle.is_on_offer()) return true;
      const Vec3 way = flat(vehicle.vehicle().position() - body().position());
      // The angle from the camera's heading to the car. At 0 the stick goes to (0, -1), straight
      // up, and at 90 to (1, 0), fully right. It is worked out anew at each check, since both the
      // walker and the camera move.
      const double turn = yaw_of(way) - camera.euler().y;
      pad.set_axis("leftx", sin_degrees(turn));
      pad.set_axis("lefty", -cos_degrees(turn));
      return false;
    });
    // The wait ends with the stick still pushed, so it is centred here, or the walker would go on
    // past the car.
    pad.set_axis("leftx", 0);
    pad.set_axis("lefty", 0);
    player.wait(0.3);
  }

  // Being a member, the pad exists before the constructor's body starts the game.
  input::VirtualPad pad;
};

TEST_F(Gamepad, WalksBoardsDrivesBrakesReversesAndLeavesAndSurvivesBeingUnplugged) {
  const Vec3 start = body().position();
  pad.set_axis("lefty", -1);
  player.wait(1);
  pad.set_axis("lefty", 0);
  EXPECT_GT(length(body().position() - start), 2) << "the left stick walks";

  BoardingTrigger& own = *playtest::own_car();
  walk_up_to(own);
  hold("rightshoulder", 0.1);
  player.until(5, "the driver's seat", [] { return playtest::controlled_mode() == PlayerTypeSelected::carasli; });
  player.wait(4);  // the engine starts

  pad.set_button("a", true);
  player.until(10, "the gas", [&] { return forward_speed() > 30; });
  pad.set_axis("leftx", 1);
  player.wait(0.3);
  EXPECT_GT(car().steerInput, 0.9) << "the left stick steers";
  pad.set_axis("leftx", 0);
  pad.set_button("a", false);

  pad.set_button("x", true);
  // One button does both: held on past standstill, the brake becomes reverse.
  player.until(10, "the brake", [&] { return forward_speed() < 1; });
  player.until(10, "reverse", [&] { return forward_speed() < -5; });
  pad.set_button("x", false);
  pad.set_button("b", true);
  player.wait(0.3);
  EXPECT_GT(car().handbrakeInput, 0.5);
  // The car is rolling backwards here, so the size of the speed is compared and not its sign.
  player.until(10, "the handbrake", [&] { return std::abs(forward_speed()) < 1; });
  pad.set_button("b", false);

  // Unplugged mid-drive, the pad lets go of the gas, and the game goes on without it.
  pad.set_button("a", true);
  player.until(10, "the gas again", [&] { return forward_speed() > 20; });
  pad.unplug();
  player.wait(0.3);
  EXPECT_EQ(car().gasInput, 0) << "a pad that is gone holds nothing";
  // Nothing brakes the car now, hence the longer limit.
  player.until(30, "the car to roll to a stop", [&] { return forward_speed() < 1; });

  pad.plug_in();
  player.wait(0.5);
  pad.set_button("a", true);
  player.until(10, "the gas of the pad plugged back in", [&] { return forward_speed() > 20; });
  pad.set_button("a", false);
  // Slows the car down before the driver gets out.
  hold("x", 3);
  hold("leftshoulder", 0.1);
  player.until(5, "the walker", [] { return playtest::controlled_mode() == PlayerTypeSelected::human; });
}

TEST_F(Gamepad, ABoxHoldsTheStickBackUntilItIsClosed) {
  // The stick stays pushed to the end of the test, so only the box can account for the stop and
  // for the walking after it.
  pad.set_axis("lefty", -1);
  player.wait(0.5);
  MSGBOX_TAZO::Show_Msg_1(nullptr, "", "یک پیام", 7, "باشه", false, false);
  player.wait(0.5);
  const Vec3 under_box = body().position();
  player.wait(1.5);
  EXPECT_LT(length(body().position() - under_box), 0.3) << "walked on behind the box";
  player.run("tap \"باشه\"\nwait 1");
  EXPECT_GT(length(body().position() - under_box), 2) << "the stick still pushed walks once the box has gone";
}

}  // namespace
}  // namespace game
