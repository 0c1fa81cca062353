/*
 * Checks the services a car gets outside plain driving: pumped fuel, being spawned as the
 * player's, plain buttons, customization and the smoke preview. The first test boards the tuned
 * car and fills in the fixture's car itself; the others take the wheel first. The game's functions
 * are then mostly called directly, and time is let pass before a result that builds up is read.
 */
#include "content/world/plan/places.h"
#include "engine/device/preferences.h"
#include "engine/scene/templates.h"
#include "game/vehicle/customization.h"
#include "game/vehicle/vehicle_calls.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle_features/buttons/plain_buttons.h"
#include "playtest/journeys/fit.h"
#include "support/driving_test.h"

namespace game {
namespace {

using Service = DrivingTest;

TEST_F(Service, TheTankFillsOnlyAtTheCitysPumps) {
  player.run("ride\nboard");
  car = playtest::tuned_car().require<Car>();
  car->fuelTank = 10;
  const content::Place& station = content::place("fuel station");
  for (const double x : {0, 70}) {
    car->object().set_pose(station.pose_at({x, 2, 12}, 0));
    // This second is left out of the measurement; the next one should bring about 1 at the pumps
    // and nothing 70 away.
    player.wait(1);
    const double before = car->fuelTank;
    player.wait(1);
    EXPECT_NEAR(car->fuelTank - before, x == 0 ? 1 : 0, 0.1);
  }
}

TEST_F(Service, ASpawnedCarCanBecomeThePlayers) {
  take_the_wheel();
  const Car& spawned =
      Mavik::SpawnMavik(content::car_template(content::CarKind::kTaxi), {{20, 2, 0}}, true, true, true);
  EXPECT_EQ(Mavik_SceneManager::player_vehicle(), &spawned);
  EXPECT_TRUE(spawned.engineRunning);
}

TEST_F(Service, PlainButtonsWorkADoorTheWipersAndAHorn) {
  take_the_wheel();
  car->object().add<test>().playAni("Hood", false);
  BtnWipre::ChangeStateWiper_Click();
  player.wait(2);
  EXPECT_EQ(part("Hood").require<Opening>().amount(), 1);
  EXPECT_EQ(find<WiperCar>()->speed(), 1);

  const auto sources = find_all<AudioSource>();
  Object& button = *player.reachable(kBrake);
  // Any clip will do for the horn, so it comes from the first source that is sounding, and one
  // must be.
  button.add<AudioSource>((*std::ranges::find_if(sources, &AudioSource::playing))->clip);
  button.add<Click_boq>();
  player.hold(kBrake);
  player.frame();
  EXPECT_TRUE(button.require<AudioSource>().playing());
  player.release(kBrake);
  player.frame();
  EXPECT_FALSE(button.require<AudioSource>().playing());
}

TEST_F(Service, CustomisingTakesTheControlsAndChangesSpringsAndWheels) {
  using namespace Mavik_Customization;
  take_the_wheel();
  SetCustomizationMode(car.get(), true);
  player.frame();
  EXPECT_FALSE(player.reachable(kGas));
  SetAllSuspensionsTargetPos(car.get(), 0);
  player.wait(2);
  const double stretched = place().y;
  const Quat arm = part("Suspension arm").local_rotation();
  SetAllSuspensionsTargetPos(car.get(), 1);
  player.wait(2);
  EXPECT_LT(place().y, stretched - 0.05);
  // Comparing the arm's up directions leaves out a mere spin about that axis.
  EXPECT_GT(angle_between(part("Suspension arm").local_rotation() * kUp, arm * kUp), 3);

  register_template("Disc", [](Object& disc) { disc.add_child("Disc face"); });
  ChangeWheels(car.get(), "Disc");
  // One face for each wheel, as the template gives a disc a single child.
  EXPECT_EQ(find_all_named("Disc face").size(), 4);
  SaveStats(car.get());
  EXPECT_GT(prefs::get_float(car->object().name() + "_RearSuspensionsSpring"), 0);
  SetCustomizationMode(car.get(), false);
  player.frame();
  speed_up_to(20);

  Repair(nullptr);
  EXPECT_EQ(take_logged(LogLevel::kError).size(), 1);
}

TEST_F(Service, TheSmokePreviewRevsOnTheSpotWhereABottleOfNitrousRunsDown) {
  take_the_wheel();
  const Vec3 spot = place();
  car->PreviewSmokeParticle(true);
  player.wait(2);
  EXPECT_EQ(car->gasInput, 1);
  EXPECT_TRUE(near(place(), spot, 0.01));

  car->useNOS = true;
  car->boostInput = 1;
  // No frame passes in this loop, so the drop to about 75 is the work of NOS1 alone over one
  // second of steps.
  for (double time = 0; time < 1; time += kStepTime) car->NOS1();
  EXPECT_NEAR(car->NoS, 75, 1);
}

}  // namespace
}  // namespace game
