/*
 * Plays the city scene with a simulated player and checks how trains, hazards, animals, parked
 * vehicles and street props answer a walker or a car. The fixture enters the city before each
 * test; a test then usually puts the controlled body somewhere with `go`, walks, rolls or runs
 * script lines, and reads the state of the objects it found. Several things exist only while the
 * player is near, so moving the body is also how a test brings them in or clears them away.
 * Conditions handed to `until` and `wait_for` are polled while the game runs, and some of them
 * record a maximum on the way.
 */
#include <gmock/gmock.h>

#include "content/city/hazards/hazards.h"
#include "content/city/metro/stations.h"
#include "content/city/zoo/zoo.h"
#include "content/world/plan/places.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/device/wall_clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "game/city/hazards/chasing_tank.h"
#include "game/city/hazards/explosives.h"
#include "game/city/hazards/roadside.h"
#include "game/city/metro/train.h"
#include "game/city/props/animators.h"
#include "game/city/props/clocks.h"
#include "game/city/props/culling.h"
#include "game/city/traffic/scripted.h"
#include "game/city/zoo/animals.h"
#include "game/foundation/tools.h"
#include "game/vehicle/car.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "support/game_test.h"

using namespace playtest;
using content::place;

namespace {

// A spot to drop the body with room to drive. Tests also come here to get far from what they
// check, as the zoo test does before it expects no `Roaming` left.
constexpr Vec3 kOpenGround{-2814, 59.2, -2900};

class CityLife : public GameTest {
 protected:
  void SetUp() override {
    player.enter_scene(kCityScene);
    player.wait(1.5);
  }
  void TearDown() override {
    // The clock test replaces the wall time, which is no part of the scene, so it is reset here
    // whichever test ran.
    set_wall_time({});
    GameTest::TearDown();
  }

  // Looked up on every call, because the controlled body changes when the player boards or leaves.
  // A reference kept from before boarding would still mean the walker.
  static Object& body() { return *Ref(controlled_body()); }
  /// Puts the walker or the car at that spot of the ground, standing.
  void go(const Pose& spot) {
    // The body starts 1.5 above the spot and drops onto it. Its velocities are cleared so that
    // earlier motion does not carry it away, and the wait covers both the landing and whatever
    // wakes because the player is near.
    body().set_pose({spot.position + kUp * 1.5, spot.rotation});
    body().require<Rigidbody>().set_velocity({}).set_angular_velocity({});
    player.wait(1.5);
  }
  // Gives a starting speed along the body's heading and replaces the whole velocity. Nothing keeps
  // that speed up afterwards.
  static void roll(double speed) { body().require<Rigidbody>().set_velocity(body().forward() * speed); }
};

TEST_F(CityLife, AWalkerRidesTheMetroToTheNextStation) {
  const PingPongMover& train = *Ref(find<PingPongMover>());
  const Vec3 central = train.pointA->position(), north = train.pointB->position();
  go(place("central station").pose_at({12, 0, -80}, 0));
  walk_to(player, central + kRight * 10);
  EXPECT_NE(train.Txt_Salon_Metro_pointA->text().find("ایستگاه شمال"), std::string::npos);
  player.until(150, "the train", [&] { return train.standing_at() == train.pointA.get(); });
  player.run("until 1 hears whistle\n until 2 hears \"central station announcement\"\n wait 2");
  walk_to(player, central);
  player.until(20, "full speed", [&] { return train.object().position().z > central.z + 200; });
  // Between 0.5 and 3.5 units from the train's origin while it moves: the walker travels with the
  // carriage.
  EXPECT_NEAR(distance(body().position(), train.object().position()), 2, 1.5);
  player.until(60, "the north station", [&] { return train.standing_at() == train.pointB.get(); });
  player.wait(3.6);
  EXPECT_EQ(train.Txt_Vagon->color(), (Color{1, 0, 0}));
  walk_to(player, north + kRight * 12);
  // Long enough for a walker still tied to the train to be carried off, which the distance below
  // would show.
  player.wait(20);
  EXPECT_LT(distance(body().position(), north + kRight * 12), 4);
}

// From the platform, where the guide's way comes up its ramp or across from where the doors stop, into the train that
// stands there, along to the other end and out onto that platform, at each station of the line.
TEST_F(CityLife, AWalkerOnThePlatformBoardsTheStandingTrainAtEveryStation) {
  using content::kMetroStations;
  const PingPongMover& train = *Ref(find<PingPongMover>());
  // The line has two ends, so a station whose stop is not within 1 unit of `pointA` belongs to
  // `pointB`.
  const auto stop_of = [&](const content::MetroStation& station) {
    const Vec3 stop = place(station.place).point(content::kTrainStop);
    return distance(train.pointA->position(), stop) < 1 ? train.pointA.get() : train.pointB.get();
  };
  const auto platform_of = [](const content::MetroStation& station, double z) {
    return place(station.place).point({station.side * 14, content::kPlatformHeight, z});
  };
  const auto stands_at = [&](const Object* stop) {
    player.until(150, "the train at the stop", [&] { return train.standing_at() == stop; });
    player.wait(4);  // while its doors open
  };
  const auto leaves = [&](const Object* stop) {
    player.until(60, "the train far off", [&] { return distance(train.object().position(), stop->position()) > 150; });
  };
  const double doors = content::kTrainStop.z;
  // Each pass of the inner loop starts with the walker near `station` and ends on the platform of
  // `other`, which is the next station of the loop. After both stations the walker is back at the
  // first, ready for the second waiting place, so this is the one jump needed.
  go({platform_of(kMetroStations[0], doors)});
  for (const double waiting : {doors, -38.0}) {
    for (const content::MetroStation& station : kMetroStations) {
      SCOPED_TRACE(fmt::format("{}, waiting at {}", station.place, waiting));
      // Compares addresses, so `station` must stay a reference into `kMetroStations`; a copy would
      // match neither entry.
      const content::MetroStation& other = kMetroStations[&station == &kMetroStations[0] ? 1 : 0];
      const Object *stop = stop_of(station), *there = stop_of(other);
      walk_to(player, platform_of(station, waiting));
      // One that stands here already came before the walker did.
      player.until(150, "the train on its way", [&] { return train.standing_at() != stop; });
      stands_at(stop);
      walk_to(player, platform_of(station, doors));
      walk_to(player, stop->position() + kUp * content::kPlatformHeight);
      leaves(stop);
      // Heights are left out, since the walker stands on the carriage floor and the train's origin
      // may lie at another level.
      EXPECT_LT(distance(flat(body().position()), flat(train.object().position())), 6) << "it rides in the carriage";
      stands_at(there);
      walk_to(player, platform_of(other, doors));
      leaves(there);
      EXPECT_LT(distance(body().position(), platform_of(other, doors)), 3) << "it stays on the platform";
    }
  }
}

// Waiting on the track ahead of the stop, or standing where the train's side comes to rest: the train pushes the walker
// aside or ahead of it, and no part of the walker is ever inside it.
TEST_F(CityLife, TheArrivingTrainShovesAWalkerAndNeverClosesRoundIt) {
  const PingPongMover& train = *Ref(find<PingPongMover>());
  // Tells how deep the walker is in the train's solid parts, sampled at three heights of the body.
  // Triggers are skipped because they do not push.
  const auto inside = [&] {
    double deepest = 0;
    for (const double height : {0.8, 1.6, 2.6}) {
      const Vec3 point = body().position() + kUp * height;
      for (const Collider* part : train.object().all_in_children<Collider>()) {
        if (part->is_trigger()) continue;
        double depth = 0;
        // A point inside a collider is its own closest point. The probe climbs in steps of 0.05
        // until that stops being so: a point 0.12 below the top of a part is inside at 0, 0.05 and
        // 0.10, outside at 0.15, and counts as 0.15 deep. The climb ends at about 2.
        while (depth < 2 && distance(part->closest_point(point + kUp * depth), point + kUp * depth) < 1e-6)
          depth += 0.05;
        deepest = std::max(deepest, depth);
      }
    }
    return deepest;
  };
  for (const Vec3& spot : {Vec3{0, 0, 20}, Vec3{-3, 0, 50}}) {
    const Object& stop = *train.pointB;
    SCOPED_TRACE(fmt::format("{} {}", spot.x, spot.z));
    // The walker must not be dropped into a train that already stands here, so the test first
    // waits until it stands at neither stop.
    player.until(150, "the train on its way", [&] { return !train.standing_at(); });
    go({stop.position() + spot});
    double deepest = 0;
    // The condition also takes the sample, so the depth is measured throughout the arrival and not
    // just at its end.
    player.until(150, "the train at the stop", [&] {
      deepest = std::max(deepest, inside());
      return train.standing_at() == &stop;
    });
    // One step of the probe already gives 0.05, so a single sampled point inside the train at any
    // poll fails this.
    EXPECT_LT(deepest, 0.05) << "units of the walker inside the train";
    player.until(40, "the train far off", [&] { return distance(train.object().position(), stop.position()) > 150; });
    EXPECT_GT(distance(body().position(), train.object().position()), 100) << "it is not carried off";
  }
}

TEST_F(CityLife, ABarrelThrowsACarButNotAWalker) {
  const content::Place& yard = place("barrel yard");
  EXPECT_FALSE(find<TNT_Bomb>());
  go(yard.pose_at({0, 0, -35}, 0));
  const Object& barrel = Ref(find<TNT_Bomb>())->object();
  double highest = 0;
  // Returns the highest point so far, not the present height, so a short hop between two polls of
  // the caller still counts once it was seen. `highest` also serves as the failure message of the
  // car's throw.
  const auto height = [&] { return highest = std::max(highest, body().position().y - yard.point().y); };
  walk_to(player, barrel.position(), [&] { return barrel.descendant("Blast").active(); });
  EXPECT_TRUE(player.holds("hears explosion"));
  EXPECT_TRUE(find_named("Shard")->get<Rigidbody>());
  EXPECT_FALSE(player.wait_for(2, [&] { return height() > 1; }));

  // Leaving the yard clears its barrels, so the car later meets a yard that was set up again after
  // the walker's blast.
  go(place("start square").pose());
  EXPECT_FALSE(find<TNT_Bomb>());
  board(player);
  go(yard.pose_at({0, 0, -12}, 0));
  roll(15);
  EXPECT_TRUE(player.wait_for(4, [&] { return height() > 7; })) << highest;
}

TEST_F(CityLife, RammingAnAnimalEndsTheGameAndANudgeDoesNot) {
  board(player);
  for (const double speed : {5, 25}) {
    // The speed doubles as an offset: the two runs take place 20 units apart, so the second car
    // does not meet the first cow.
    go({kOpenGround + kRight * speed});
    Object& cow = instantiate(content::animal_template(content::Animal::kCow), {body().position() + Vec3{0, -1.3, 8}});
    // With its own walking off, a change of the cow's position comes from the car.
    cow.require<Roaming>().set_enabled(false);
    const double from = cow.position().z;
    double furthest = from;
    roll(speed);
    // A hard blow ends the ride, and the cow may go with the scene.
    const Ref<Object> alive(cow);
    for (int frame = 0; alive && furthest < from + 0.2 && frame < 120; ++frame) {
      furthest = std::max(furthest, alive->position().z);
      player.frame();
    }
    player.wait(2);
    EXPECT_GT(furthest, from + 0.2);
    EXPECT_EQ(player.holds("text \"حیوانات مثل ما زنده هستند\""), speed > 10);
  }
  player.run("tap \"باشه\"\n until 10 scene 1");
}

TEST_F(CityLife, RammingAParkedHorseRestartsTheRide) {
  board(player);
  Object& horse = vehicle_named("Horse").vehicle();
  // Turned by 90 degrees, the horse stands broadside across the car's way. At speed 65 the 14
  // units take about 0.2 seconds.
  horse.set_pose({kOpenGround + Vec3{0, 1.6, 14}, euler(0, 90, 0)});
  go({kOpenGround});
  roll(65);
  player.run("until 3 text \"حیوانات مثل ما جان دارند\"\n until 1 text \"شروع مجدد\"");
}

TEST_F(CityLife, APlaceholderTurnsIntoACarThatNeverVanishesUnderThePlayer) {
  const optimizecar& placeholder = *Ref(optimizecar::named("Black saloon"));
  // Inactive cars are counted too, so a larger number later means that a car was created, not
  // merely switched on.
  const std::size_t cars = find_all<Car>(Inactive::kInclude).size();
  EXPECT_FALSE(placeholder.shows_vehicle());
  go({placeholder.object().position() + kRight * 30});
  EXPECT_GT(find_all<Car>(Inactive::kInclude).size(), cars);
  player.run("board \"Black saloon\"");
  Object& car = body();
  go({kOpenGround});
  // The drive covers 200 units, from z -2900 to -2700. Going back to the open ground then puts
  // that distance between the player and the parked car, enough to have it replaced by its
  // placeholder.
  player.run("hold \"گاز\"\n until 20 z > -2700\n halt\n leave\n wait 1");
  EXPECT_TRUE(car.active());
  const Vec3 parked = car.position();
  go({kOpenGround});
  EXPECT_FALSE(car.active());
  EXPECT_LT(distance(placeholder.object().position(), parked), 1);
  player.run("board \"Black saloon\"");
  // The same object comes back, so whatever state the player's car had is not lost to a fresh
  // copy.
  EXPECT_EQ(&body(), &car);
}

TEST_F(CityLife, TheZooWakesForAVisitor) {
  EXPECT_FALSE(find<Roaming>());
  go(place("zoo").pose_at({0, 0, -130}, 0));
  EXPECT_TRUE(player.holds("hears trumpeting"));
  const Object& lion = *Ref(find_named("Lion"));
  const Vec3 from = lion.position();
  walk_to(player, place("zoo").point({-7, 0, -37}));
  player.run("until 15 hears roar");
  player.until(20, "its stroll", [&] { return distance(lion.position(), from) > 2; });
  walk_to(player, place("zoo").point({0, 0, 62}));
  EXPECT_TRUE(player.holds("hears waterfall"));
  go({kOpenGround});
  EXPECT_FALSE(find<Roaming>());
}

TEST_F(CityLife, AVisitorOfTheSchoolMeetsTheBoardThatWritesSums) {
  player.run("navigate 5\n follow");
  // In at the door, across the hall and into the maths classroom.
  walk_to(player, place("school").point({-30, 0, 20}));
  walk_to(player, place("school").point({56, 0, 100}));
  const auto* board = find<class_mathe>();
  ASSERT_TRUE(board);
  const TextMesh& chalk = *Ref(board->object().parent()->get_in_children<TextMesh>());
  player.until(10, "a sum on the board", [&] { return chalk.text().find(" = ") != std::string::npos; });
  // The text already holds " = " while the sum is being written; white chalk marks it as complete.
  // A finished text such as "7 × 8 = 56 " matches, including its closing space.
  player.until(10, "the whole sum", [&] { return chalk.color() == kWhite; });
  EXPECT_THAT(chalk.text(), testing::MatchesRegex("[1-9] × [1-9] = [1-9][0-9]* "));
}

TEST_F(CityLife, TheTankChasesOnlyWithinItsRangeAndEndsTheGame) {
  go(place("forbidden city").pose_at({0, 0, -340}, 0));
  const Object& tank = Ref(find<Follow_tank>())->object();
  const Vec3 post = tank.position();
  player.wait(5);
  // Compared exactly, so even a slight drift towards a player out of range fails.
  EXPECT_EQ(tank.position(), post);
  go(place("forbidden city").pose_at({0, 0, -260}, 0));
  player.wait(2);
  // `go` has already waited 1.5 seconds, so 3.5 have passed since the player came into range: 49
  // units are an average of 14 per second.
  EXPECT_NEAR(distance(tank.position(), post), 49, 2);
  player.run("until 30 text \"باید مراقب خودت باشی\"");
}

TEST_F(CityLife, TheBoundarySendsBackTheWalkerAndTheOwnCarOnly) {
  const auto is_sent_back = [&] {
    body().set_position({-9400, 300, 0});
    player.wait(0.1);
    return distance(body().position(), Manage_City_Exit_Range::kReturnPoint) < 2;
  };
  EXPECT_TRUE(is_sent_back());
  for (const char* name : {"Main car", "Taxi"}) {
    go(place("start square").pose());
    // The player still sits in the main car from the previous pass and has to get out before
    // boarding the taxi.
    if (name == std::string_view("Taxi")) leave(player);
    player.run(fmt::format("board \"{}\"", name));
    // The string view makes this compare the letters; two plain `const char*` would compare
    // addresses.
    EXPECT_EQ(is_sent_back(), name != std::string_view("Taxi"));
  }
}

TEST_F(CityLife, TheRoadPlaysItsTuneWhereTheCarIs) {
  board(player);
  go(place("musical road").pose_at({0, 0, -480}, 0));
  player.run("hold \"گاز\"\n until 10 hears \"road tune\"");
  // The dot product is the distance driven past the road's reference point along the car's
  // heading. It turns positive at the middle, where the tune should be half played, whatever speed
  // the car had.
  player.until(30, "the middle",
               [] { return dot(body().position() - place("musical road").point(), body().forward()) > 0; });
  const AudioSource& music = *Ref(find<MusicSeekRoad>())->music;
  EXPECT_NEAR(music.time() / music.clip->length(), 0.5, 0.02);
  player.run("halt\n wait 0.3\n expect not hears \"road tune\"");
}

TEST_F(CityLife, RoadsideThingsAnswerACar) {
  board(player);
  go(place("start square").pose_at({-55, 0, -66}, 180));
  roll(8);
  player.run("until 3 hears \"car alarm\"");

  go(place("fuel station").pose_at({-68, 0, -70}, 0));
  go(place("fuel station").pose_at({-68, 0, -40}, 0));
  player.run("wait 11\n expect hears \"limiter show\"");
  go(place("fuel station").pose_at({-68, 0, -70}, 0));
  player.run("wait 1\n expect not hears \"limiter show\"");

  go(place("hospital").pose_at({-56, 0, -82}, 0));
  const std::size_t lamps = find_all<Lighonoroff>().size();
  roll(12);
  player.wait(1);
  // Back beside the hospital before counting, so a smaller number comes from the lamp that was hit
  // and not from the player being elsewhere.
  go(place("hospital").pose());
  player.wait(21);
  EXPECT_LT(find_all<Lighonoroff>().size(), lamps);
}

TEST_F(CityLife, OnlyACarThatTouchesTheRoadThrowsSparks) {
  board(player);
  go({kOpenGround});
  player.hold("گاز");
  EXPECT_FALSE(player.wait_for(5, [&] { return player.holds("hears scraping"); }));
  // Rolled by 180 degrees and lifted by 1, the car drops onto its roof. The throttle is still
  // held, yet the scraping has to end once the car stops sliding.
  body().set_pose({body().position() + kUp, euler(0, 0, 180)});
  player.run("until 2 hears scraping\n until 60 not hears scraping");
}

TEST_F(CityLife, ClocksShowTheDevicesTime) {
  // A clock turns its hands only when the second changes, and the real one may have shown second 5 already.
  set_wall_time(DateTime::from({2025, 3, 21, 15, 30, 4}));
  player.wait(2);
  set_wall_time(DateTime::from({2025, 3, 21, 15, 30, 5}));
  player.wait(2);
  const Object& street_clock = *Ref(find_named("Street clock"));
  const AnalogClock& clock = *Ref(street_clock.get_in_children<AnalogClock>());
  // At 15:30:05 the hour hand stands at 15.5 × 30 = 465 degrees, which is 105 after a full turn,
  // the minute hand at 30 × 6 and the second hand at 5 × 6; clockwise is negative. The tolerance
  // of 0.01 also pins that the seconds move neither of the slower hands, as 5 seconds would add
  // 0.5 degrees to the minute hand. `delta_angle` takes care of full turns.
  for (const auto& [hand, angle] : {std::pair(clock.hourHand, -105), {clock.minuteHand, -180}, {clock.secondHand, -30}})
    EXPECT_NEAR(delta_angle(hand->local_euler().z, angle), 0, 0.01);
  EXPECT_EQ(street_clock.get_in_children<TextMesh>()->text(), "15:30:05");
}

TEST_F(CityLife, AnAirlinerThatFliesPassesOverTheTown) {
  Object& airliner = Ref(find<trafice_airplane>())->object();
  Animation& flight = airliner.require<Animation>();
  // Its pending calls are dropped so that they cannot disturb the flight started by hand below.
  airliner.require<trafice_airplane>().cancel_calls();
  flight.set_enabled(true);
  flight.state(trafice_airplane::kFlight).speed = 20;
  flight.play(trafice_airplane::kFlight);
  player.until(20, "its passing", [&] { return distance(airliner.position(), body().position()) < 600; });
  EXPECT_GT(airliner.position().y, 250);
  EXPECT_LT(find_all<trafice_airplane>().size(), 6u);
}

}  // namespace
