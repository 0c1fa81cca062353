/*
 * Flies each kind of aircraft through scripted key presses and journey helpers, and checks how it
 * moves, takes damage and lets its pilot out. Most tests start with board_on_runway(), which
 * begins a ride, places the vehicle at the runway's start and boards it. From then on
 * controlled_body() is the body being flown, and turn_during() and height() read from it. The town
 * plane and turret tests use their own places instead.
 */
#include "content/world/plan/places.h"
#include "engine/animation/animation.h"
#include "engine/core/text.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/accessories/selector_table.h"
#include "game/player/aircraft/airplane.h"
#include "game/player/aircraft/auto_turret.h"
#include "game/player/aircraft/bird.h"
#include "game/player/aircraft/helicopter.h"
#include "game/player/aircraft/helicopter_car.h"
#include "game/vehicle_features/weapons/gun.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "playtest/journeys/fly.h"
#include "playtest/journeys/ride.h"
#include "support/game_test.h"

using namespace playtest;
using content::place;

namespace {

// The runway is level and runs 2032 units along +z, so progress down it is read from z and drift
// off its line from x.
constexpr Vec3 kRunwayStart{-2814, 59.2, -2900}, kRunwayEnd{-2814, 59.2, -868};

class Flight : public GameTest {
 protected:
  /// Has that vehicle wait at the start of the runway, and boards it there.
  Object& board_on_runway(const std::function<BoardingTrigger&()>& pick) {
    // The ride has to begin before pick() runs, which is why callers pass a function and not a
    // door they have already looked up.
    go_for_a_ride(player);
    BoardingTrigger& door = pick();
    Object& vehicle = door.vehicle().set_active(true);
    // Only the place across the ground is the runway's; the vehicle keeps its own height, and the
    // empty rotation points it down the runway.
    vehicle.set_pose({flat(kRunwayStart) + kUp * vehicle.position().y, {}});
    controlled_body()->set_position(kRunwayStart + Vec3{-40, 1, 0});
    player.wait(1);
    board(player, door);
    return vehicle;
  }
  Object& board_on_runway(std::string_view name) {
    return board_on_runway([&]() -> BoardingTrigger& { return vehicle_named(name); });
  }

  /// Degrees that the body turns to the right in that time.
  double turn_during(double duration) {
    double turned = 0;
    for (double time = 0; time < duration; time += 0.25) {
      const double before = yaw_of(controlled_body()->forward());
      player.wait(0.25);
      // Short steps let the sum pass a full circle, since a single difference of two headings
      // cannot show more than half a turn. It holds while the body turns less than 180 degrees in
      // a quarter of a second.
      turned += delta_angle(before, yaw_of(controlled_body()->forward()));
    }
    return turned;
  }

  static double height() { return controlled_body()->position().y - kRunwayStart.y; }
};

struct EveryAirplane : Flight, testing::WithParamInterface<const char*> {};

TEST_P(EveryAirplane, TaxisTakesOffCirclesAndLandsWhole) {
  Object& airplane = board_on_runway(GetParam());
  player.run("expect mode 5\nexpect tidy\nhold @Throttle\nuntil 5 speed > 30\nrelease @Throttle\nhold @Right");
  EXPECT_GT(turn_during(0.75), 2);
  player.run("release @Right");

  player.until(40, "the take-off", [&] {
    // The condition also does the steering, so the airplane is guided each time until() asks
    // whether it has climbed 30 units.
    fly_airplane_towards(player, kRunwayEnd + kUp * 400);
    return height() > 30;
  });
  // Airborne before z = -1368, the airplane has used at most 1532 of the runway's 2032 units.
  EXPECT_LT(airplane.position().z, kRunwayEnd.z - 500);
  player.run("release @Left\nrelease @Right\nhold @Up\nuntil 40 y > 450\nrelease @Up\nhold @Right");
  EXPECT_GT(turn_during(45), 360);
  player.run("release @Right\nwait 6");
  EXPECT_GT(airplane.up().y, 0.98) << "it levels its wings by itself";

  // The approach starts 2600 units beyond the far end, so the landing runs back towards the start,
  // against the direction of the take-off.
  fly_to(player, kRunwayEnd + Vec3{0, 250, 2600}, 150);
  land_airplane(player, kRunwayEnd, kRunwayStart);
  EXPECT_NEAR(airplane.position().x, kRunwayStart.x, 25);
  EXPECT_GT(airplane.position().z, kRunwayStart.z);
  // Zero is the undamaged state here, as in the town plane's test, so even a scrape on landing
  // fails.
  EXPECT_EQ(airplane.require<AircraftPhysics>().Current_health, 0);
  leave(player);
}

// Test names may not hold spaces, so "Light plane" becomes "Lightplane".
INSTANTIATE_TEST_SUITE_P(Flight, EveryAirplane, testing::Values("Light plane", "Airliner", "Jet"),
                         [](const auto& kind) { return replaced(kind.param, " ", ""); });

TEST_F(Flight, TheTownPlaneReadsNoHeightParkedLetsItsPilotOutBesideAndHasAClearRun) {
  go_for_a_ride(player);
  board(player, vehicle_named("Town plane"));
  player.run("wait 0.5\nexpect text \"0000 متر\"");
  // Taken while aboard, because after leave() controlled_body() is the pilot, whose place is then
  // compared with the parked airplane's.
  auto& airplane = controlled_body()->require<AircraftPhysics>();
  const Vec3 parked = airplane.object().position();
  leave(player);
  EXPECT_LT(distance(flat(controlled_body()->position()), flat(parked + Vec3{-20, 0, 0})), 1);

  board(player, vehicle_named("Town plane"));
  player.run("hold @Throttle\nwait 6\nhold @Up\nuntil 10 y > 100");
  EXPECT_EQ(airplane.Current_health, 0) << "nothing stood in its way";
}

TEST_F(Flight, HardHitsMakeAnAirplaneSmokeThenExplodeAndItCanStillBeLeft) {
  Object& airplane = board_on_runway("Jet");
  auto& rules = airplane.require<AircraftPhysics>();
  // The lower limit must allow two stages: the first dive from 130 brings smoke without the
  // explosion, and the second, from 200, brings that.
  rules.Max_health = 120;  // a worn airframe, that a scrape sets smoking and a dive breaks
  // Copied before the dives, so that the count afterwards goes over the same parts; one that has
  // broken off has no parent.
  const std::vector<Ref<Object>> parts = rules.GameObject_BigBang_Tools_Airplane;
  player.run("hold @Throttle\nhold @Up\nuntil 40 y > 130\nrelease @Up\nhold @Down");
  player.until(60, "smoke", [&] { return rules.SmokeEffect->active(); });
  EXPECT_FALSE(rules.Thisis_Kill);
  player.run("release @Down\nhold @Up\nuntil 40 y > 200\nrelease @Up\nhold @Down");
  player.until(60, "the explosion", [&] { return rules.Thisis_Kill; });
  EXPECT_GE(std::ranges::count_if(parts, [](const auto& part) { return !part->parent(); }), 11);
  player.release_all();
  player.wait(10);
  leave(player);
  EXPECT_TRUE(player.holds("mode 1"));
}

TEST_F(Flight, TheHelicopterClimbsHoversTravelsAndLands) {
  Object& helicopter = board_on_runway("Gunship");
  player.run("expect mode 4\nexpect tidy\nhold @Up\nwait 1.5\nrelease @Up\nuntil 30 y > 153\nexpect hears \"rotor\"");
  const Vec3 hover = flat(kRunwayStart) + kUp * 170;
  // Steering comes before each frame, so that the keys it sets act in that frame.
  for (int frame = 0; frame < 900; ++frame, player.frame()) fly_helicopter_towards(player, hover);
  player.release_all();
  player.wait(5);
  // Five seconds without any key test the hover itself: the helicopter may end no more than 8
  // units from the point.
  EXPECT_LT(distance(helicopter.position(), hover), 8);

  player.tap("@Fire");
  EXPECT_EQ(helicopter.get_in_children<Tank_Script>()->Pool_Bullet->all_in_children<bullet_Script>().size(), 1u);

  fly_to(player, kRunwayEnd + Vec3{0, 60, -300}, 15, 60);
  land_helicopter(player);
  EXPECT_LT(height(), 3);
  leave(player);
}

TEST_F(Flight, TheBirdWalksFlapsAndGlides) {
  Object& bird = board_on_runway("Eagle");
  const auto& rules = *bird.get_in_children<Bird_Controler>();
  player.run("hold @Forward\nwait 3");
  EXPECT_TRUE(rules.IS_play(Bird_Controler::Ani_Walk));
  EXPECT_GT(bird.position().z, kRunwayStart.z + 15);
  player.run("release @Forward\nhold \"@Turn right\"");
  EXPECT_NEAR(turn_during(2), 120, 70);

  player.run("release \"@Turn right\"\nhold @Up\nwait 2\nrelease @Up\nuntil 10 y > 100\nexpect hears \"wing beats\"");
  EXPECT_TRUE(rules.IS_play(Bird_Controler::Ani_Parzadan));
  player.run("hold @Forward\nuntil 6 speed > 150\nexpect not hears \"wing beats\"");
  EXPECT_TRUE(rules.IS_play(Bird_Controler::Ani_Forward));
}

TEST_F(Flight, TheHelicopterCarFliesAndThenDrivesAgain) {
  board_on_runway("Helicopter car");
  player.run("tap \"@Rotor switch\"\nwait 0.1\nexpect tidy");
  fly_to(player, kRunwayStart + Vec3{0, 80, 500}, 15, 60);
  land_helicopter(player);
  player.run("tap \"@Rotor switch\"\nwait 0.1\nhold \"گاز\"\nuntil 10 speed > 100");
  EXPECT_LT(height(), 2);
}

struct WingKit : Flight, testing::WithParamInterface<int> {};

TEST_P(WingKit, MakesTheOwnCarFlyOnItsPedals) {
  // The kit is chosen before board_on_runway() starts the ride and looks up the own car.
  player.run(fmt::format("set {} int {}", selector_row("Aircarss").key, GetParam()));
  Object& car = board_on_runway([]() -> BoardingTrigger& { return *own_car(); });
  player.run("hold \"گاز\"\nwait 25");
  // Kit 1 leaves the car on the ground even after 25 seconds on the pedal; kits 2 and 3 must lift
  // it above 100 units.
  if (GetParam() == 1) {
    EXPECT_LT(height(), 2);
    return;
  }
  EXPECT_GT(height(), 100);
  player.hold("@Right");
  EXPECT_GT(turn_during(8), 45);
  player.run("release @Right\nwait 5\nrelease \"گاز\"\nhold \"ترمز\"");
  const double top = height();
  player.wait(8);
  EXPECT_LT(height(), top - 30);
  EXPECT_GT(car.up().y, 0.9);
}

INSTANTIATE_TEST_SUITE_P(Flight, WingKit, testing::Values(1, 2, 3));

TEST_F(Flight, TheTurretWarnsSweepsAndStopsWhenSwitchedOff) {
  go_for_a_ride(player);
  controlled_body()->set_position(place("barracks").point({60, 1, -140}));
  player.until(5, "the turret", [] { return find<Auto_Tir_Bar_Work>() != nullptr; });
  auto& turret = *find<Auto_Tir_Bar_Work>();
  // The pose before the alarm is the reference for the last check: switched off, the turret must
  // stand 28 to 32 degrees away from it.
  const Quat rest = turret.object().rotation();
  player.run("until 22 hears \"siren\"\nwait 4");
  EXPECT_TRUE(find_all<bullet_Script>().empty());
  player.wait(6);
  EXPECT_FALSE(find_all<bullet_Script>().empty());
  turret.set_enabled(false);
  player.wait(10);
  EXPECT_NEAR(angle_between(rest, turret.object().rotation()), 30, 2);
}

}  // namespace
