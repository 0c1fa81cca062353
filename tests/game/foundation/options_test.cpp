/*
 * Plays the game by scripts of taps, keys and waits, then compares saved values, the clock, the
 * controls and the bodies with what the options should have done. The plain tests change settings
 * in the garage or during the ride and follow their effect, SmoothMode measures the same two
 * seconds of driving at both frame rates, and Keys starts in the ride scene for keyboard, gamepad
 * mode and debug tools. Steps within a script build on the earlier ones, so their order matters.
 * In the scripts mode 1 is walking and mode 2 is driving.
 */
#include "engine/audio/audio.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/environment.h"
#include "engine/scene/find.h"
#include "engine/ui/ui.h"
#include "game/foundation/controls/key_controls.h"
#include "game/foundation/debug/free_move.h"
#include "game/foundation/options/traffic_option.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/settings.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"
#include "game/vehicle/controls/pedal.h"
#include "game/vehicle/vehicle_settings.h"
#include "playtest/conditions/body.h"
#include "support/game_test.h"

namespace game {
namespace {

using Options = GameTest;

// The options are set in the garage but read after the ride has opened, so a value that lived in
// the garage scene alone would be lost by then. The number in "Option 2" is the index that is
// stored.
TEST_F(Options, TheGaragesSettingsAreKept) {
  player.run(R"(set avlinbarandmohasebtrffic int 30
                garage
                expect hears "garage music"
                tap @Settings
                expect tidy
                tap @Traffic
                expect saved Traffic_Statuse 1
                tap @Behaviour
                tap "@Option 2"
                tap @SlidingThrottle
                tap @LoadDelay
                tap "@Option 2"
                tap @Mute)");
  // Mute pauses the audio system, and tapping MusicOff afterwards must end that pause.
  EXPECT_TRUE(system<Audio>().paused);
  player.tap("@MusicOff");
  EXPECT_FALSE(system<Audio>().paused);
  player.run("key Escape\nride");
  EXPECT_EQ(vehicle_settings().behaviorSelectedIndex, 2);
  EXPECT_TRUE(SaveRuntTime::Status_Keshoi);
  EXPECT_FALSE(Tools_projects::_Get_ManagePlayercontroler()->Level_objs[ManagePlayercontroler::kOwnCar]->active());
  player.run("tap @Garage\ntap @GarageYes\nuntil 10 scene 1\nwait 0.2\nexpect not hears \"garage music\"");
}

TEST_F(Options, TrafficIsSwitchedOnAtTheFirstTwoOpeningsOfAStrongMachine) {
  // The upper limit belongs to the lower class: 6500 is still Medium, 6501 is Strong. Zero gives
  // Weak although 1999 gives VeryWeak, so it does not count as the smallest amount of memory.
  for (const auto& [megabytes, kind] :
       {std::pair{0, "Weak"}, {1999, "VeryWeak"}, {3499, "Weak"}, {6500, "Medium"}, {6501, "Strong"}}) {
    EXPECT_EQ(Setting_qulity_Game::device_class(megabytes), kind);
  }
  // The suffix matches both Weak and VeryWeak, so Medium counts as strong here. What the script
  // expects thus depends on the machine that runs the test.
  const bool strong = !Setting_qulity_Game::GetDeviceStatus_power().ends_with("Weak");
  // With on = 1 the saved value goes 1, tap 0, reopened 1, tap 0, reopened 0: the first two
  // openings restore the machine's own choice and the third keeps the player's. With on = 0 the
  // same steps give 0, 1, 0, 1, 1.
  const int on = strong ? 1 : 0;
  // Visits to the garage are not openings of the setting.
  player.run(fmt::format(R"(garage
                            expect saved Traffic_Statuse {0}
                            tap @Play
                            tap @SinglePlayer
                            tap @Sun
                            tap @Morning
                            until 30 scene 2
                            wait 1
                            tap @Garage
                            tap @GarageYes
                            until 10 scene 1
                            wait 2
                            tap @Settings
                            expect saved Traffic_Statuse {0}
                            tap @Traffic
                            expect saved Traffic_Statuse {1}
                            key Escape
                            tap @Settings
                            expect saved Traffic_Statuse {0}
                            tap @Traffic
                            key Escape
                            tap @Settings
                            expect saved Traffic_Statuse {1})",
                         on, 1 - on));
}

TEST_F(Options, RestartTakesTwoClicksAndEndsSlowMotion) {
  // Smooth is tapped twice, so the rate has to be back at 30.
  player.run("ride\ntap @SlowMotion\ntap @Settings\nexpect tidy\ntap @Smooth\ntap @Smooth");
  EXPECT_EQ(game_clock.target_frame_rate, 30);
  const double sight = environment().fog.end;
  player.tap("@FarView");
  EXPECT_GT(environment().fog.end, sight + 500);
  player.tap("@FarView");
  EXPECT_EQ(environment().fog.end, sight);
  // A Ref turns false once its object is destroyed. After the first click the walker must still be
  // there and slow motion still at 0.1; after the second the old body is gone and time runs at 1.
  const Ref walker = playtest::controlled_body();
  player.run("tap @Restart\nwait 1");
  EXPECT_TRUE(walker);
  EXPECT_EQ(time_scale(), 0.1);
  player.run("tap @Restart\nwait 1");
  EXPECT_FALSE(walker);
  EXPECT_EQ(time_scale(), 1);
}

/// Counts the physics steps and the drawn frames.
struct Beats final : Component {
  int steps = 0, frames = 0;

  void on_step() override { ++steps; }
  void on_frame() override { ++frames; }
};

class SmoothMode : public GameTest {
 protected:
  /// What two seconds of play hold at the rate in force: steps and frames in that time, when a timer of 1.5 s rang,
  /// and the speed that the gas pedal gives a car at rest.
  struct Play {
    int steps, frames;
    double time, rang_after, speed;
  };

  // Needs a boarded car at rest and leaves it at rest again, so that it can be called once for
  // each rate and the speeds compare.
  Play two_seconds_at_the_wheel() {
    Beats& beats = create_object("Beats").add<Beats>();
    const double began = now();
    double rang = 0;
    // The callback writes to locals of this method, so it has to ring before the return; the wait
    // of two seconds leaves it half a second to spare. If it does not ring, the value stays 0 and
    // the test fails.
    beats.call_after("Ring", 1.5, [&] { rang = now() - began; });
    player.run("hold \"گاز\"\nwait 2");
    // Read before the braking below. The time is measured rather than taken as 2, since a wait may
    // end a little late, and the expected counts are worked out from it.
    const Play play{beats.steps, beats.frames, now() - began, rang, playtest::speed_of(*playtest::controlled_body())};
    player.run("release \"گاز\"\nhold ترمز\nuntil 10 speed < 0.1\nrelease ترمز\nwait 1");
    beats.object().destroy();
    return play;
  }
};

TEST_F(SmoothMode, StartsAt30AndGoesTo60AndBackWithTheSameTimeAndSpeeds) {
  player.run("ride\nboard\nwait 1");
  EXPECT_EQ(game_clock.target_frame_rate, 30);
  const Play at_30 = two_seconds_at_the_wheel();
  player.run(R"(tap @Settings
                tap @Smooth
                until 5 text "Last Fps is: 30 Updated To: 60"
                key Escape)");
  EXPECT_EQ(game_clock.target_frame_rate, 60);
  const Play at_60 = two_seconds_at_the_wheel();
  // Over two seconds this means about 60 frames at 30 and about 120 at 60, while the number of
  // physics steps has to stay the same for both.
  EXPECT_NEAR(at_30.frames, at_30.time * 30, 1);
  EXPECT_NEAR(at_60.frames, at_60.time * 60, 1);
  for (const Play& play : {at_30, at_60}) {
    EXPECT_NEAR(play.time, 2, 0.05);
    EXPECT_NEAR(play.steps, play.time / kStepTime, 1);
    // A timer that rings with a frame can be up to one frame late, which is 0.033 s at a rate of
    // 30 and fits within 0.04.
    EXPECT_NEAR(play.rang_after, 1.5, 0.04);
  }
  // Shows that the pedal really moved the car; two speeds of zero would also agree with each
  // other.
  EXPECT_GT(at_30.speed, 20);
  EXPECT_NEAR(at_30.speed, at_60.speed, 2);
  player.run("tap @Settings\ntap @Smooth\nuntil 5 text \"Last Fps is: 60 Updated To: 30\"");
  EXPECT_EQ(game_clock.target_frame_rate, 30);
}

TEST_F(Options, InvisibleControlsKeepWorking) {
  player.run("ride\nboard\ntap @DrivingTray\ntap @FullScreen\ntap @SlowMotion");
  // Held by reference, so the later checks read the alpha as it is at that moment.
  const ui::Element& screen = find_named("Main car screen")->require<ui::Element>();
  EXPECT_EQ(screen.alpha, 0);
  EXPECT_FALSE(player.reachable("@Phone"));
  player.run("tap @LeaveFullScreen\ntap @Settings\ntap @HideControls");
  EXPECT_EQ(time_scale(), 1);
  EXPECT_EQ(screen.alpha, 0);
  // The pedal is held while the screen's alpha is still 0, so reaching the speed shows that hiding
  // does not switch the controls off.
  player.run("hold گاز\nuntil 5 speed > 20\ntap @ShowControls");
  EXPECT_EQ(screen.alpha, 1);
}

class Keys : public GameTest {
 protected:
  Keys() { player.run("ride"); }
  // Looks the body up on each call, because boarding and leaving change it. It may be called only
  // while a car is being driven.
  static Car& car() { return playtest::controlled_body()->require<Car>(); }
};

TEST_F(Keys, BoardDriveSteerAndLeave) {
  // Up is pressed and released while W stays down: letting go of one gas key must not release the
  // other, or the car would not pass 30.
  player.run(R"(walk_to -1687 40
                key E
                expect mode 2
                wait 4
                key W down
                key Up down
                key Up up
                until 5 speed > 30
                key W up
                key D down
                wait 0.5)");
  EXPECT_GT(car().steerInput, 0.9);
  EXPECT_EQ(car().gasInput, 0);
  // Here the button on the screen steers while the handbrake comes from the keyboard, so both
  // kinds of input have to work together.
  player.run("key D up\nhold @Left\nkey Space down\nwait 1");
  EXPECT_LT(car().steerInput, -0.9);
  EXPECT_EQ(car().handbrakeInput, 1);
  player.run("key \"Pad 4\"\nuntil 1 mode 1");
}

// First boarding is blocked and the key must leave the mode at 1. Then a text field has the focus,
// where W must not give gas and E must not leave the car; the second of waiting lets a wrong
// reaction show.
TEST_F(Keys, BlockedButtonsAndTextFieldsRefuseThem) {
  ManagePlayercontroler& modes = *Tools_projects::_Get_ManagePlayercontroler();
  modes.Set_Blocked_GetOn_Car(true);
  player.run("walk_to -1687 40\nkey F\nexpect mode 1");
  modes.Set_Blocked_GetOn_Car(false);
  player.run(
      "board\ntap @Phone\ntap @Messages\ntap @MessageText\nkey W down\nkey E\nwait 1\nexpect mode 2\nexpect speed < 2");
}

TEST_F(Keys, TheGamepadModeFadesThePedalsAndLeavesThemWorking) {
  player.run("board");
  // The object is inactive until the test switches it on, so the search has to include inactive
  // ones.
  Object& mode = find<Controler_GamePad>(Inactive::kInclude)->object();
  const ui::Element& gas = find_named(kGasPedalName)->require<ui::Element>();
  mode.set_active(true);
  player.tap_when_shown("باشه");
  EXPECT_LT(gas.alpha, 0.001);
  player.run("wait 1\nhold گاز\nuntil 5 speed > 20");
  mode.set_active(false);
  EXPECT_EQ(gas.alpha, 0.6);
}

using DebugTools = Keys;

TEST_F(DebugTools, FreeMoveFliesTheBodyAndGivesItBack) {
  // Runs on foot first and then in the car, so the tool is tried on both kinds of body.
  for (const char* journey : {"", "board"}) {
    player.run(journey);
    const Rigidbody& body = playtest::controlled_body()->require<Rigidbody>();
    // Copied before the controller is added, for comparison once it has been cleared. The body has
    // to be above 70 two seconds after the button is released, and has to drop below 62 once the
    // controllers are gone.
    const Freeze before = body.freeze();
    body.object().add<FreeMoveController>();
    player.run(R"(wait 0.1
                  hold "Move Up"
                  wait 0.2
                  release "Move Up"
                  wait 2
                  expect y > 70
                  tap "@Clear Controllers"
                  until 5 y < 62
                  wait 2
                  expect not text "Forward")");
    EXPECT_EQ(body.freeze(), before);
  }
}

TEST_F(DebugTools, TheFrameRatePanelCountsAndSetsTheRate) {
  player.run(
      "tap @Settings\ntap @FrameRate\nuntil 4 text \"Max Fps: 6\"\ntap 30\ntap @CloseFrameRate\nexpect not text Fps");
  // Checked after the panel is closed, so the chosen rate has to outlast it.
  EXPECT_EQ(game_clock.target_frame_rate, 30);
}

TEST_F(Options, ATestVersionGreetsOnceAndOffersItsTools) {
  // Set before the garage opens, since the greeting is expected there.
  settings().test_version = true;
  player.run(R"(garage
                until 2 text "سلام دوست عزیز"
                tap "بازگشت"
                wait 1
                ride
                board
                tap @Settings
                tap @FrameRate
                tap @LiveAssists)");
  const Car& car = playtest::controlled_body()->require<Car>();
  // A copy, not a reference, since the tap changes the car's own value.
  const bool before = car.TCS;
  player.run("tap TCS\nkey Escape\nexpect z > 35\ntap @JumpToStart\nexpect z < 30");
  EXPECT_NE(car.TCS, before);
  player.run("tap @Garage\ntap @GarageYes\nuntil 5 scene 1\nwait 3\nexpect not text سلام");
}

}  // namespace

}  // namespace game
