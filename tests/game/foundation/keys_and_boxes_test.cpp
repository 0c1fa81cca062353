/*
 * Checks that boxes and text fields take the keyboard away from the walker and from vehicles, and
 * that a key still held works again once they have gone. Most tests press a key once, open and
 * close something over it, and compare places, speeds or pedals before and after. No second press
 * is sent in between, since that would hide a key that was lost. The last test is about which
 * thing Escape closes first.
 */
#include "engine/scene/find.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"
#include "playtest/conditions/body.h"
#include "support/game_test.h"

namespace game {
namespace {

class KeysAndBoxes : public GameTest {
 protected:
  KeysAndBoxes() { player.run("ride"); }

  static Vec3 place() { return playtest::controlled_body()->position(); }
  static double moved_since(Vec3 from) { return length(place() - from); }
};

TEST_F(KeysAndBoxes, TheQuitBoxStopsTheWalkerAndAKeyStillHeldWalksOnWhenItCloses) {
  // The key goes down only after the box is up, so it must have no effect until the box closes.
  player.run("key Escape\nexpect text \"خروج از بازی\"\nkey W down");
  const Vec3 start = place();
  player.wait(2);
  EXPECT_LT(moved_since(start), 0.3) << "walked behind the quit box";

  // A key held before the box opens lets go with it.
  player.run("tap \"ادامه بازی\"\nwait 1");
  const Vec3 walking = place();
  EXPECT_GT(moved_since(start), 1) << "the key still held walks once the box has gone";
  MSGBOX_TAZO::Show_Msg_1(nullptr, "", "یک پیام", 7, "باشه", false, false);
  player.wait(1);
  // Measured a second after the box was opened, because the walker still covers some ground as it
  // comes up. The check against walking below counts on that.
  const Vec3 under_box = place();
  player.wait(2);
  EXPECT_LT(moved_since(under_box), 0.3) << "walked on under a message box";
  EXPECT_GT(moved_since(walking), 0.5);
  player.run("key Return\nwait 1\nkey W up");
  EXPECT_GT(moved_since(under_box), 1) << "Return closes the box, and the walker goes on";
}

TEST_F(KeysAndBoxes, AKeyHeldAsAMessageIsTypedLetsGoUntilTheTypingEnds) {
  // The phone is no box: the walker walks on while it is open, until its text field takes the keyboard.
  player.run("tap @Phone\ntap \"پیام\"\nkey W down\nwait 0.5");
  const Vec3 walking = place();
  // The field is given 0.2 seconds to take the keyboard before the place is noted.
  player.run("tap @MessageText\nwait 0.2");
  const Vec3 typing = place();
  EXPECT_GT(moved_since(walking), 0.5);
  player.run("wait 2\ntype \"salam\"");
  EXPECT_LT(moved_since(typing), 0.3) << "walked on while a message was typed";
  // Escape ends the typing only. The phone stays open and is closed by its own button further
  // down.
  player.run("key Escape\nwait 1");
  EXPECT_GT(moved_since(typing), 1) << "the key still held walks once the typing has ended";
  player.run("key W up\ntap @ClosePhone");

  // At the wheel the gas held lets go too.
  player.run("board\nkey W down\nuntil 5 speed > 10\ntap @Phone\ntap \"پیام\"\ntap @MessageText\nwait 0.2");
  const Car& car = playtest::controlled_body()->require<Car>();
  // The pedal is either fully off or fully on with a key, so exact values can be compared.
  EXPECT_EQ(car.gasInput, 0);
  player.run("key Escape\nwait 0.2");
  EXPECT_EQ(car.gasInput, 1);
  player.run("key W up");
}

TEST_F(KeysAndBoxes, InACarTheQuitBoxTakesTheCameraKeyAndThePedals) {
  player.run("board\nkey Escape\nexpect text \"خروج از بازی\"");
  const auto& camera = *find<Mavik_Camera>();
  // Noted before the key is pressed, so the test does not depend on which view comes first.
  const CameraMode view = camera.cameraMode;
  player.run("key C\nkey W down\nwait 2");
  EXPECT_EQ(camera.cameraMode, view) << "the camera changed behind the box";
  EXPECT_LT(playtest::speed_of(*playtest::controlled_body()), 2);

  // The gas pressed behind the box is still down, so the car has to reach 10 without another
  // press.
  player.run("key Escape\nexpect not text \"خروج از بازی\"\nuntil 5 speed > 10\nkey C");
  EXPECT_NE(camera.cameraMode, view) << "the camera key works again";

  // The gas held since before the box lets go as it comes, and holds again once it has gone.
  const Car& car = playtest::controlled_body()->require<Car>();
  player.run("key Escape\nwait 0.2");
  EXPECT_EQ(car.gasInput, 0);
  player.run("tap \"ادامه بازی\"\nwait 0.2");
  EXPECT_EQ(car.gasInput, 1);
  player.run("key W up");
}

TEST_F(KeysAndBoxes, OnABikeAndInAPlaneTheGasHeldLetsGoUnderTheBoxAndTakesHoldAgain) {
  for (const std::string_view vehicle : {"Motorbike", "Town plane"}) {
    SCOPED_TRACE(vehicle);
    player.run(fmt::format("board \"{}\"\nkey W down\nwait 1\nkey Escape\nwait 0.3", vehicle));
    // The speeds are compared with each other and not with fixed limits, as the two vehicles
    // gather speed differently. It must fall while the box is up, and be at least 5 higher a
    // second after it closes.
    const double under_box = playtest::speed_of(*playtest::controlled_body());
    player.wait(1.5);
    const double coasted = playtest::speed_of(*playtest::controlled_body());
    EXPECT_LT(coasted, under_box) << "sped up behind the box";
    player.run("tap \"ادامه بازی\"\nwait 1");
    EXPECT_GT(playtest::speed_of(*playtest::controlled_body()), coasted + 5);
    // The vehicle has to be stopped and left before the next round can board the other one.
    player.run("key W up\nhalt\nleave");
  }
}

TEST_F(KeysAndBoxes, EscapeClosesTheTopmostTrayBeforeItOffersToQuit) {
  player.run("board");
  // Found while the tray is still closed, and kept, so that its state can be read after each key.
  const Object& lamps = find_named("LampsTray")->descendant("Tray");
  player.run("tap @LampsTray\nkey Escape");
  EXPECT_FALSE(lamps.active());
  EXPECT_FALSE(player.holds("text \"خروج از بازی\""));

  // The tray that opened last is the one on top.
  player.run("tap @LampsTray\ntap @DoorsTray\nkey Escape");
  EXPECT_FALSE(lamps.active());
  EXPECT_FALSE(find_named("DoorsTray")->descendant("Tray").active());
  // One Escape has left both trays closed, so this one brings up the quit box and the next takes
  // it away.
  player.run("key Escape\nexpect text \"خروج از بازی\"\nkey Escape\nexpect not text \"خروج از بازی\"");
}

}  // namespace
}  // namespace game
