/*
 * Tests driving aids, such as cruise, parking sensor, alarms and displays, and the boosts that
 * raise power or speed. What is fitted to a car is a saved number, so a test writes its
 * preferences or uses the garage panel before it takes the wheel. It then works the controls by
 * name and judges by the car's fields, the sounds heard and the objects found in the scene.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/device/wall_clock.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "game/accessories/accessory_slots.h"
#include "game/accessories/selector_table.h"
#include "game/vehicle/controls/pedal.h"
#include "game/vehicle_features/aids/reverse_aids.h"
#include "game/vehicle_features/aids/speed_warning.h"
#include "game/vehicle_features/sounds/exhaust_sounds.h"
#include "support/driving_test.h"

namespace game {
namespace {

class Aids : public DrivingTest {
 protected:
  // The item goes under the key that the selector's table row names, as if it had been chosen
  // earlier; call this before taking the wheel.
  static void fit(std::string_view selector, int item) { prefs::set_int(selector_row(selector).key, item); }
};
using Boosts = Aids;

TEST_F(Aids, CruiseHoldsSixtyUntilTheBrake) {
  take_the_wheel();
  speed_up_to(65);
  // The car overshoots to 65 and coasts down, so cruise is switched on close to 60 with the gas
  // already let go.
  player.until(5, "sixty", [&] { return car->speed < 60.4 && car->gasInput == 0; });
  player.tap("@Cruise");
  // Sixty looks 0.3 s apart watch the speed for 18 s, and the assertion ends the test at the first
  // look outside 53 to 65.
  for (int look = 0; look < 60; ++look) {
    player.wait(0.3);
    ASSERT_NEAR(car->speed, 59, 6);
  }
  hold_for("Brake", 0.3);
  // With cruise still on the car would be back near 60 by now, so a speed under 30 shows that the
  // short brake ended it.
  player.wait(8);
  EXPECT_LT(car->speed, 30);
}

TEST_F(Aids, TheParkingSensorBeepsFasterTowardAWall) {
  prefs::set_int(kReverseAidKey, kParkingSensor);
  take_the_wheel();
  add_wall(-16);
  const AudioSource& beep = part("Parking sensor").require<AudioSource>();
  std::vector<double> beeps;
  bool sounding = false;
  player.hold(kBrake);
  player.until(20, "a steady tone", [&] {
    // Holding the approach to 1.5 leaves time for many beeps before the wall.
    car->rigid->set_velocity(clamp_length(car->rigid->velocity(), 1.5));
    // The exchange stores the new state and returns the old one, so a time is noted just when
    // silence turns to sound; the right-hand side already sees the new state.
    if (!std::exchange(sounding, beep.playing()) && sounding) beeps.push_back(now());
    return beep.loop;
  });
  // This has to stop the test on failure, because the gaps below index into both ends of the list.
  ASSERT_GT(beeps.size(), 8);
  EXPECT_GT(beeps[1] - beeps[0], 0.42);
  // The last start is left out, as it can belong to the steady tone rather than to a beep.
  EXPECT_LT(beeps.end()[-2] - beeps.end()[-3], 0.28);
  EXPECT_TRUE(hears("sensor beep"));
  EXPECT_FALSE(hears("reverse beeper"));

  player.release_all();
  player.hold(kGas);
  player.wait(2);
  EXPECT_FALSE(hears("sensor beep"));
}

TEST_F(Aids, TheBeeperSoundsInReverseAndTheAlarmWhenSpeeding) {
  prefs::set_int(kReverseAidKey, kReverseBeeper);
  prefs::set_int(Speedwarning::kAlarmKey, 1);
  take_the_wheel();
  hold_for("Brake", 1.5);
  EXPECT_TRUE(hears("reverse beeper"));
  speed_up_to(180);
  // At 180 the chime is still silent; it takes five more seconds of gas to set it off.
  EXPECT_FALSE(hears("reverse beeper") || hears("speed chime"));
  hold_for(std::string(kGasPedalName), 5);
  EXPECT_TRUE(hears("speed chime"));
  player.run("expect text \"سرعت غیر مجاز\"\nhold @Brake\nwait 3\nexpect not text \"سرعت غیر مجاز\"");
}

TEST_F(Aids, TheSeatHasItsDisplaysAndTheirCamerasRunOnlyThere) {
  set_wall_time(DateTime::from({2025, 3, 21, 7, 5}));
  fit("Monitorcamera", 2);
  take_the_wheel();
  const auto cameras = [] { return cameras_in_order().size(); };
  player.hold(kBrake);
  player.wait(2);
  // Although the car is reversing, the outside view runs a single camera, so the monitor's is off.
  EXPECT_EQ(cameras(), 1);
  camera->ChangeCamera(static_cast<int>(CameraMode::FPS));
  player.wait(6);
  EXPECT_EQ(part("Clock").require<TextMesh>().text(), "07:05");
  // A texture alone is not enough: it must be the target of exactly one camera in the list, so a
  // picture left over from a stopped camera does not count.
  const auto shows_the_rear = [&] {
    const auto& picture = part("Screen").require<MeshRenderer>().material()->texture;
    return picture && std::ranges::count(cameras_in_order(), picture, &Camera::target) == 1;
  };
  EXPECT_TRUE(shows_the_rear());
  EXPECT_GE(cameras(), 4) << "the view, the monitor, the inside mirror and the driver's own";

  player.release_all();
  speed_up_to(60);
  player.wait(1);
  EXPECT_FALSE(shows_the_rear());
  // The display reads in miles an hour and thousands of revolutions, with a point.
  EXPECT_NEAR(std::stoi(part("Speed figure").require<TextMesh>().text()), car->speed * 0.62, 1.5);
  const std::string revolutions = part("Revolutions").require<TextMesh>().text();
  EXPECT_THAT(revolutions, testing::MatchesRegex("[0-9]+\\.[0-9]"));
  // An engine at 3250 may read 3.2 or 3.3, and the tolerance also covers a display slightly behind
  // the engine.
  EXPECT_NEAR(std::stod(revolutions), car->engineRPM / 1000, 0.3);
  player.tap("@ChangeCamera");
  player.wait(1.1);
  EXPECT_EQ(cameras(), 1);
}

TEST_F(Boosts, TheNitroFlameComesFromTheFittedPipes) {
  for (const int exhaust : {5, 14}) {
    fit("Exps", exhaust);
    take_the_wheel();
    player.hold("@Down_Nitrojen");
    player.wait(0.3);
    const Object& pipes = *slots_on(car->object(), "Exps")->slot_object(exhaust);
    const std::vector<Object*> flames = find_all_named("Nitro flame");
    // The two exhausts are checked against their own number of pipes, so flames left from the
    // first car would fail the second round.
    EXPECT_EQ(flames.size(), pipes.descendant("Pipes").children().size());
    for (const Object* flame : flames)
      EXPECT_TRUE(flame->is_within(pipes) && flame->require<ParticleSystem>().playing());
  }
}

TEST_F(Boosts, JetsBurnUnderGasAndRaiseTheTopSpeed) {
  fit("Jet", 2);
  take_the_wheel();
  EXPECT_FALSE(find_named("Jet flame"));
  speed_up_to(400);
  EXPECT_EQ(find_all_named("Jet flame").size(), 2);
  // The flames are still there when the speed is reached, and must go out within 0.2 s without
  // gas.
  player.wait(0.2);
  EXPECT_FALSE(find_named("Jet flame"));
}

TEST_F(Boosts, TheGaragesFasterChoiceLiftsTheTopSpeed) {
  player.run("panel TopSpeed\ntap \"@TopSpeed 1\"\nexpect saved save_maxmume_speed_s2 1");
  take_the_wheel();
  speed_up_to(300);
  EXPECT_GE(car->speed, 300) << "past the stock car's 223";
}

TEST_F(Boosts, NitroMultipliesOnceAndLetsGoWithItsControlOrItsCar) {
  take_the_wheel();
  // Letting go means all three at once: the torque back at 650, time at its normal pace and the
  // gas no longer pressed.
  const auto let_go = [&] { return car->engineTorque == 650 && time_scale() == 1 && !car->Gaz_pressed; };
  player.hold("@Down_Nitrojen");
  player.wait(0.1);
  // A second call during the hold must not multiply again: 650 times 1.5 is 975, while twice would
  // give 1462.5.
  car->act("Down_Nitrojen");
  EXPECT_EQ(car->engineTorque, 975);
  // The control is hidden while still held, so the nitro has to end without a release.
  find_named("Main car screen")->set_active(false);
  player.wait(0.1);
  EXPECT_TRUE(let_go());

  car->act("Down_Nitrojen");
  car->set_enabled(false);
  player.wait(0.1);
  EXPECT_TRUE(let_go());
}

TEST_F(Boosts, NumbersThatNameNothingAreIgnored) {
  fit("Exps", 77);
  prefs::set_int("horn_sounds_save", 77);
  prefs::set_string(M_egzoze::kKey, "77");
  take_the_wheel();
  hold_for("Down_Nitrojen", 0.2);
  hold_for("Horn", 0.2);
  EXPECT_FALSE(find_named("Nitro flame"));
  EXPECT_TRUE(hears("stock engine"));
  const std::vector<std::string> warnings = take_logged(LogLevel::kWarning);
  // The bad number is reported once, not again at each use.
  EXPECT_EQ(std::ranges::count(warnings, "error rang array eqzoz in code click in array access int: 77"), 1);
}

TEST_F(Boosts, TheAirBrakeRisesUnderFullBraking) {
  fit("Spoiler_Car", 10);
  take_the_wheel();
  speed_up_to(150);
  player.hold(kBrake);
  player.wait(1.5);
  EXPECT_NEAR(part("Wing").local_euler().x, 50, 0.1);
  player.release_all();
  player.wait(1.5);
  EXPECT_LT(angle_between(part("Wing").local_rotation(), Quat()), 0.1);
}

TEST_F(Boosts, ALaunchOffTheHandbrakeStuttersAndSqueals) {
  take_the_wheel();
  player.hold(kHandbrake);
  player.hold(kGas);
  // Gas against the handbrake brings the engine to its cut-off; the handbrake is let go after
  // that, or there would be no launch to hear.
  player.until(4, "the cut-off", [&] { return hears("rapid cut-off"); });
  player.wait(1);
  player.release(kHandbrake);
  player.until(2, "the launch", [&] { return hears("launch squeal"); });
}

}  // namespace
}  // namespace game
