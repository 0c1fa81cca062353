#include "engine/device/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/vehicle/customization.h"
#include "game/vehicle/fuel_station.h"
#include "game/vehicle/vehicle_calls.h"
#include "game/vehicle/wheels/wheel.h"
#include "support/driving_test.h"

namespace game {
namespace {

using Service = DrivingTest;

TEST_F(Service, TheTankFillsOnlyAtThePumps) {
  take_the_wheel();
  car->fuelTank = 10;
  Object& pumps = create_object("Pumps");
  pumps.add<BoxCollider>(Vec3{20, 8, 20}).set_trigger();
  pumps.add<Mavik_FuelStation>();
  player.wait(3);
  EXPECT_NEAR(car->fuelTank, 13, 0.2);
  speed_up_to(100);
  const double filled = car->fuelTank;
  player.wait(1);
  EXPECT_EQ(car->fuelTank, filled);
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
  EXPECT_GT(angle_between(part("Suspension arm").local_rotation() * kUp, arm * kUp), 3);

  register_template("Disc", [](Object& disc) { disc.add_child("Disc face"); });
  ChangeWheels(car.get(), "Disc");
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
  for (double time = 0; time < 1; time += kStepTime) car->NOS1();
  EXPECT_NEAR(car->NoS, 75, 1);
}

}  // namespace
}  // namespace game
