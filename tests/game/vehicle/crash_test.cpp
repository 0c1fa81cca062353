/*
 * Runs the player's car, and then each kind of ground vehicle, into box walls and measures what
 * comes of the blow: speed back, spin, lift, dents, sounds and broken parts. The runs go along +z,
 * so a forward speed that drops below 1 unit/s marks the hit, and speed along −z is the rebound.
 * Walls are found again by the name "Wall", so a test that needs another one in the same scene
 * first destroys the last. Peaks are gathered frame by frame, because a rebound or a spin may be
 * over before a wait ends.
 */
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"

#include "support/driving_test.h"
#include "support/vehicle_kinds.h"

namespace game {
namespace {

class Crashes : public DrivingTest {
 protected:
  /// Until just after the hit; `speed` is in units/s.
  void hit_wall(double speed) {
    // The wall must already stand ahead of the origin, and `speed` must be above 1, or the wait
    // below has no drop to see. Only pose and motion are reset, so damage adds up from call to
    // call.
    car->object().set_pose({{0, content::kCarOriginHeight, 0}, {}});
    car->rigid->set_velocity(kForward * speed).set_angular_velocity({});
    player.until(1, "the hit", [&] { return car->rigid->velocity().z < 1; });
    player.wait(0.1);
  }

  /// From rest, on the gas up to `speed` in units/s and then off it, into a wall just ahead; until just after the hit.
  void drive_into_wall(double speed) {
    player.release_all();
    // The run-up starts from the origin again, so a wall left by an earlier call would stand in
    // its way.
    if (Object* before = find_named("Wall")) before->destroy();
    car->object().set_pose({{0, content::kCarOriginHeight, 0}, {}});
    car->rigid->set_velocity({}).set_angular_velocity({});
    player.wait(0.5);
    player.hold(kGas);
    player.until(30, "the speed", [&] { return car->rigid->velocity().z >= speed; });
    player.release(kGas);
    // Put up only now, since the length of the run-up depends on how the car pulls; this close,
    // the car has little time to slow after the gas is released.
    add_wall(place().z + 5);
    player.until(1, "the hit", [&] { return car->rigid->velocity().z < 1; });
    player.wait(0.1);
  }

  // Taken from the mesh's own bounds, so it doesn't change with where the car stands; a dent makes
  // it smaller.
  double nose() const { return part("Front bumper").require<MeshRenderer>().mesh_bounds().max.z; }

  /// The fastest that `body` goes back along −z in that time, in units/s.
  double thrown_back(const Rigidbody& body, double duration) {
    // Starting from zero, a body that only moves forward gives 0, not a negative speed.
    double back = 0;
    std::ignore = player.wait_for(duration, [&] {
      back = std::max(back, -body.velocity().z);
      // Never satisfied, so the wait samples every frame of the whole duration.
      return false;
    });
    return back;
  }
};

TEST_F(Crashes, AWallSparksShakesAndDentsAndRepairSmoothsIt) {
  take_the_wheel();
  // A second car of the same model, left untouched, to show that a dent stays with the car that
  // was hit.
  const Object& other = content::add_car(content::CarKind::kSaloon, {{30, 0, -30}});
  const double whole = nose();
  drive_into_wall(10);
  EXPECT_EQ(nose(), whole) << "a nudge";

  drive_into_wall(20);
  EXPECT_TRUE(part("All Contact Particles").require<ParticleSystem>().alive());
  EXPECT_GT(length(camera->pivot->local_position()), 0.3);
  EXPECT_TRUE(hears("crash"));
  EXPECT_LT(nose(), whole - 0.08);
  EXPECT_EQ(other.descendant("Front bumper").require<MeshRenderer>().mesh_bounds().max.z, whole) << "meshes are shared";

  press("Repair");
  player.until(5, "the repair", [&] { return car->repaired; });
  EXPECT_EQ(nose(), whole);
}

// A house or a fountain is built of several colliders side by side, and a blow that meets two of them is one blow.
TEST_F(Crashes, ABlowAcrossTwoSolidsSoundsOnce) {
  take_the_wheel();
  // The boxes span x from −60 to 0 and from 0 to 60, so their seam lies right in the car's path.
  for (const double middle : {-30.0, 30.0}) create_object("Wall", {{middle, 5, 9}}).add<BoxCollider>(Vec3{60, 10, 2});
  hit_wall(30);
  int crashes = 0;
  for (const Object* sound : find_all_named("Crash Sound AudioSource")) crashes += sound->active();
  EXPECT_EQ(crashes, 1);
}

TEST_F(Crashes, HardHitsBreakTheBumperOffAndOpenTheAirbag) {
  take_the_wheel();
  add_wall(6);
  int hits = 0;
  // Each blow wears the bumper further until it goes inactive; the cap of 20 ends the loop if it
  // never does.
  for (; part("Front bumper").active() && hits < 20; ++hits) hit_wall(45);
  EXPECT_EQ(hits, 7);
  EXPECT_TRUE(find_named("Front bumper debris"));
  EXPECT_FALSE(part("Airbag").active());

  hit_wall(58);
  EXPECT_TRUE(part("Airbag").active());
  player.wait(16);
  EXPECT_FALSE(find_named("Front bumper debris"));
}

TEST_F(Crashes, ACarOverturnedAt142ScrapesToAStopWithinTensOfMetres) {
  for (const double roll : {180, 90}) {
    take_the_wheel();
    speed_up_to(142);
    const Vec3 from = place(), velocity = car->rigid->velocity();
    // Multiplied on the right, the roll turns the car about its own long axis; the lift makes room
    // for the roof or side above the ground.
    car->object().set_pose({from + kUp * 1.5, car->object().rotation() * euler(0, 0, roll)});
    car->rigid->set_velocity(velocity);
    player.until(10, "a stop", [&] { return car->speed < 1; });
    // Upright gives 1, on its side 0 and on its roof −1, so below 0.5 means more than 60 degrees
    // over.
    EXPECT_LT(car->object().up().y, 0.5) << "still over, " << roll;
    EXPECT_LT(distance(place(), from), 90) << roll;
  }
}

TEST_F(Crashes, At222AWallThrowsTheCarBackAndAHitOffItsMiddleSpinsIt) {
  // The wall ahead across the whole car, and then only before its right half.
  for (const double wall_middle : {0.0, 30.75}) {
    SCOPED_TRACE(wall_middle == 0 ? "head on" : "off the middle");
    take_the_wheel();
    const double whole = nose();
    // Half of 60 is 30, so the second wall begins at x = 0.75 and leaves the car's left side free.
    create_object("Wall", {{wall_middle, 10, 40}}).add<BoxCollider>(Vec3{60, 20, 10});
    car->rigid->set_velocity(kForward * (222 / kKmhPerUnitSpeed));
    player.until(2, "the hit", [&] { return car->rigid->velocity().z < 1; });
    double back = 0, spin = 0;
    std::ignore = player.wait_for(0.5, [&] {
      back = std::max(back, -car->rigid->velocity().z);
      // Either direction of spin counts.
      spin = std::max(spin, std::abs(car->rigid->angular_velocity().y));
      return false;
    });
    EXPECT_GT(back, 8) << "units/s back from the wall";
    if (wall_middle != 0) {
      EXPECT_GT(spin, 4) << "radians/s";
    } else {
      EXPECT_LT(nose(), whole - 0.1) << "dented";
    }
    EXPECT_GE(nose(), whole - car->dents.maximumDamage - 1e-9) << "but no deeper than the limit";
    find_named("Wall")->destroy();
    player.wait(0.1);
  }
}

TEST_F(Crashes, AtEverySpeedAWallThrowsTheCarBack) {
  take_the_wheel();
  for (const double kmh : {25, 45, 70}) {
    drive_into_wall(kmh / kKmhPerUnitSpeed);
    // The bound grows with the approach: at 70 km/h the car must come back at more than 7 km/h.
    EXPECT_GT(thrown_back(*car->rigid, 0.6), 0.1 * kmh / kKmhPerUnitSpeed) << kmh << " km/h";
  }
}

TEST_F(Crashes, AHardHitOnOneCornerLiftsTheCarAndSpinsIt) {
  take_the_wheel();
  speed_up_to(200);
  // Before the right third of the car only.
  create_object("Wall", {{30.6, 5, place().z + 6}}).add<BoxCollider>(Vec3{60, 10, 2});
  // Read before the hit, as the level that the lift is measured from.
  const double height = place().y;
  player.until(1, "the hit", [&] { return car->rigid->velocity().z < 1; });
  double lift = 0, tilt = 0, spin = 0;
  std::ignore = player.wait_for(1.5, [&] {
    lift = std::max(lift, place().y - height);
    tilt = std::max(tilt, angle_between(car->object().up(), kUp));
    spin = std::max(spin, std::abs(car->rigid->angular_velocity().y));
    return false;
  });
  EXPECT_GT(lift, 0.3) << "units";
  EXPECT_GT(tilt, 8) << "degrees";
  EXPECT_GT(spin, 2) << "radians/s";
}

TEST_F(Crashes, GasHeldAgainstAWallHoldsTheCarThere) {
  take_the_wheel();
  add_wall(8);
  player.hold(kGas);
  // Time to reach the wall and for the first bounce to die down, so that only the steady push is
  // measured below.
  player.wait(2.5);
  EXPECT_LT(thrown_back(*car->rigid, 4), 0.3) << "units/s";
}

/// Every kind of vehicle that the game lets a player drive or ride on the ground, from its own templates.
TEST_F(Crashes, EveryVehicleDrivenOnTheGroundIsThrownBackByAWall) {
  take_the_wheel();
  // Out of the way of the vehicles that are set down near the origin.
  car->object().set_position({-200, content::kCarOriginHeight, 0});
  int kinds = 0;
  for_each_ground_kind(player, {0, 3, 0}, [&](Object& vehicle, BoardingTrigger& offer, const std::string& path) {
    SCOPED_TRACE(path);
    ++kinds;
    player.wait(1);
    offer.controller().set_enabled(true);
    player.wait(0.5);
    // The foremost solid point, taken after the vehicle has settled, gives long and short kinds
    // the same gap to the wall.
    double front = -1e9;
    for (const Collider* solid : vehicle.all_in_children<Collider>()) {
      if (!solid->is_trigger() && solid->enabled()) front = std::max(front, solid->bounds().max.z);
    }
    add_wall(front + 3);
    const Rigidbody& body = vehicle.require<Rigidbody>();
    vehicle.require<Rigidbody>().set_velocity(kForward * 15);
    // The 1.5 seconds take in the approach too, which adds nothing, as only motion along −z
    // counts.
    EXPECT_GT(thrown_back(body, 1.5), 0.3) << "units/s";
    find_named("Wall")->destroy();
  });
  EXPECT_GT(kinds, 40);
}

}  // namespace
}  // namespace game
