/*
 * Sends cars off without the player's hands and checks where they get to. One test records a short
 * drive and plays it back; the other lets a computer driver follow waypoints, slow in a zone and
 * close on a target. Both are sequences in game time: each wait ends in the state that the next
 * check or command builds on.
 */
#include "game/vehicle/driverless/ai_driver.h"
#include "game/vehicle/vehicle_calls.h"
#include "support/driving_test.h"

namespace game {
namespace {

using Driverless = DrivingTest;

TEST_F(Driverless, AReplayDrivesTheRecordedWayAndGivesTheCarBack) {
  take_the_wheel();
  const Vec3 start = place();
  press("Record");
  player.hold(kGas);
  player.wait(3);
  player.release(kGas);
  press("StopRecorder");
  const Vec3 end = place();
  ASSERT_GT(distance(start, end), 20);

  Mavik::StartStopReplay(1);
  // Only one drive is recorded, so asking for number 1 must leave the car with the player.
  EXPECT_FALSE(car->externalController) << "there is only one drive";
  press("Replay");
  EXPECT_TRUE(near(place(), start, 1));
  player.until(6, "the end of the replay", [&] { return !car->externalController; });
  EXPECT_TRUE(near(place(), end, 5));
}

TEST_F(Driverless, TheComputerRoundsItsWaypointsSlowsInAZoneAndCatchesItsTarget) {
  take_the_wheel();
  Object& other = content::add_car(content::CarKind::kPolice, {{40, 0, 0}});
  const Car& driven = other.require<Car>();
  auto& driver = other.add<Mavik_AICarController>();
  driver.waypoints = {{40, 0, 400}, {240, 0, 400}};
  Object& zone = create_object("Zone", {{40, 0, 300}});
  zone.add<BoxCollider>(Vec3{60, 20, 160}).set_trigger();
  zone.add<Mavik_AIBrakeZone>().targetSpeed = 40;

  // The zone is 160 long round z 300, so it spans 220 to 380: 210 is just short of it, 340 well
  // inside.
  player.until(30, "the open road", [&] { return other.position().z > 210; });
  EXPECT_NEAR(driven.speed, driver.maximumSpeed, 12);
  player.until(30, "the zone", [&] { return other.position().z > 340; });
  EXPECT_NEAR(driven.speed, 40, 8);
  player.until(40, "the second waypoint", [&] { return distance(other.position(), driver.waypoints[1]) < 20; });
  EXPECT_LT(car->speed, 1) << "the player's car is not driven with it";

  driver.targetChase = create_object("Target", {{240, 0, 250}});
  player.until(40, "a stop at the target",
               [&] { return driven.speed < 1 && distance(other.position(), driver.targetChase->position()) < 20; });
}

}  // namespace
}  // namespace game
