/*
 * Plays the city with its traffic and checks how the cars behave: they keep to the asphalt and
 * apart, stop for a walker and steer round, honk, and come loose when rammed. Most tests switch
 * the option on, enter the city, and then wait for a car whose surroundings suit the test, since
 * the cars keep moving and none has a known place. Positions are judged against the road graph
 * itself, so the route test needs no running game. The last tests check where there must be no
 * traffic: in a mission, with the option left alone, and in a shared city.
 */
#include <set>

#include "content/world/plan/roads.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/city/traffic/reactions.h"
#include "game/city/traffic/scripted.h"
#include "game/city/traffic/traffic_system.h"
#include "game/foundation/options/traffic_option.h"
#include "game/foundation/tools.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "playtest/journeys/ride.h"
#include "support/game_test.h"
#include "support/group_test.h"

using namespace playtest;

namespace {

class CityTraffic : public GameTest {
 protected:
  // The system is looked for a second after the scene is entered, and the result is dereferenced
  // unchecked, so a caller can count on a reference but not on any cars yet.
  TrafficSystem& enter_city_with_traffic() {
    Setting_qulity_Game::Set_Statuse_Traffic(true);
    player.enter_scene(kCityScene);
    player.wait(1);
    return *Ref(find<TrafficSystem>());
  }

  /// A car with a long, free, straight run ahead of it.
  TrafficCar& cruising_car(const TrafficSystem& traffic) {
    TrafficCar* found = nullptr;
    player.until(60, "a cruising car", [&] {
      // There is no early exit, so when several cars qualify at once the last one in the list is
      // taken.
      for (const Ref<TrafficCar>& car : traffic.cars()) {
        const Footprint ground = car->footprint();
        const RoadGraph::Spot here = traffic.roads->nearest(ground.center);
        // A circle of radius 50 centred 40 ahead reaches from 10 behind the car to 90 in front of
        // it. Another car in there could slow this one down or stop it before the walker does.
        const bool alone = std::ranges::none_of(traffic.cars(), [&](const Ref<TrafficCar>& other) {
          return other != car && distance(other->footprint().center, ground.center + ground.heading * 40) < 50;
        });
        // The link under the car must still be the nearest one 130 further on, so the road neither
        // ends nor gives way to another within the run.
        if (alone && car->speed() > 18 && car->size.y < 9 && traffic.roads->links()[here.link].lanes() > 1 &&
            traffic.roads->nearest(ground.center + ground.heading * 130).link == here.link)
          found = car.get();
      }
      return found;
    });
    return *found;
  }
};

// A point counts when it lies nearer to a link's middle line than half the link's width: on a road
// 10 wide, 4.9 aside is on the asphalt and 5 is not. Measuring to the segment, not to the endless
// line, rounds off each end, which covers the corners where links meet. Paths do not count.
bool is_on_asphalt(Vec2 point) {
  const RoadGraph& roads = content::road_graph();
  return std::ranges::any_of(roads.links(), [&](const RoadGraph::Link& link) {
    // A quick way out: the offset from the endless line is never more than the distance to the
    // segment, so no point that the full test below would accept is dropped here.
    if (std::abs(turn(link.direction, point - roads.nodes()[link.nodes[0]].position)) > link.width / 2) return false;
    const Vec2 middle =
        nearest_on_segment(roads.nodes()[link.nodes[0]].position, roads.nodes()[link.nodes[1]].position, point);
    return link.kind != RoadKind::kPath && distance(middle, point) < link.width / 2;
  });
}

// Five places with 240 looks half a second apart make 120 seconds each, 600 in all.
TEST_F(CityTraffic, ForTenMinutesCarsKeepToTheRoadAndApartAndMoving) {
  const TrafficSystem& traffic = enter_city_with_traffic();
  double speeds = 0, samples = 0;
  // The start, a boulevard, slanting crossings, the roundabout and the country.
  for (const Vec2& place : {Vec2{-1695, 23}, {-1000, 980}, {-1700, 360}, {1760, -4500}, {-2300, -3380}}) {
    controlled_body()->set_position(traffic.on_road(place) + kUp);
    for (int moment = 0; moment < 240; ++moment) {
      player.wait(0.5);
      for (const Ref<TrafficCar>& car : traffic.cars()) {
        const Footprint ground = car->footprint();
        SCOPED_TRACE(fmt::format("at {:.0f} {:.0f}", ground.center.x, ground.center.y));
        ASSERT_TRUE(is_on_asphalt(ground.center));
        // Waiting is allowed, but a car that has stood for 40 seconds is taken to be stuck.
        ASSERT_LT(car->standing_time(), 40);
        for (const Ref<TrafficCar>& other : traffic.cars())
          ASSERT_TRUE(other == car || !other->footprint().overlaps(ground));
        speeds += car->speed();
        ++samples;
      }
    }
    EXPECT_GE(traffic.cars().size(), 8u);
  }
  // The mean is over every car at every look, so standing cars pull it down. Had no car been seen,
  // 0 / 0 would give a NaN, which is not greater than 12, and the test would still fail.
  EXPECT_GT(speeds / samples, 12);
}

TEST(LaneRoutes, KeepToTheAsphaltAllOverTheWorld) {
  const RoadGraph& roads = content::road_graph();
  std::set<std::pair<int, int>> strays;
  for (int link = 0; link < std::ssize(roads.links()); ++link) {
    const RoadGraph::Link& road = roads.links()[link];
    for (const int node : road.nodes) {
      // Odd links are tried in lane 0 and even ones in their last lane, which covers both edges of
      // the road without doubling the work.
      LaneSpot spot{link, node, link % 2 ? 0 : road.lanes() - 1};
      // Moves the spot to the far end of its link, so that the route starts just before the
      // crossing, where it is likeliest to leave the asphalt.
      spot.along = spot.room_ahead(roads);
      if (!road.has_traffic() || spot.room_behind(roads) < 0) continue;
      LaneRoute route(roads, spot, link + node);
      // Every second mark is checked, mark 0 in any case, until one is back in a lane. If marks 2
      // and 4 are out of lane and 6 is in one, then 0, 2 and 4 are checked.
      for (int mark = 0; mark < 2 || !route[mark].in_lane; mark += 2) {
        const Vec2 point = route[mark].point;
        // Rounded to whole units, neighbouring strays fall together, and the failure prints a list
        // of places instead of stopping at the first.
        if (!is_on_asphalt(point)) strays.emplace(round_to_int(point.x), round_to_int(point.y));
      }
    }
  }
  EXPECT_EQ(strays, decltype(strays)());
}

TEST_F(CityTraffic, ACarStopsForTheWalkerAndThenSteersRound) {
  const Ref car = cruising_car(enter_city_with_traffic());
  const Vec3 way = car->object().forward(), spot = car->object().position() + way * 55;
  controlled_body()->set_position(spot);
  player.until(8, "its stop", [&] { return car->speed() == 0; });
  EXPECT_NEAR(distance(car->object().position(), spot), 15, 5);
  // The dot product measures progress along the car's first heading, so the car has to get 10
  // beyond the walker. The walker must hardly have moved by then, which shows that it was passed
  // and not pushed.
  player.until(20, "its passing", [&] { return dot(car->object().position() - spot, way) > 10; });
  EXPECT_LT(distance(controlled_body()->position(), spot), 0.5);
}

TEST_F(CityTraffic, ACarHonksAndFlashesAtAWalkerInItsWay) {
  TrafficCar& car = cruising_car(enter_city_with_traffic());
  car.set_enabled(false);
  const auto& temper = car.object().require<Traffic_Options_System>();
  const auto step_to = [&](double ahead) {
    controlled_body()->set_position(car.object().to_world(kForward * ahead));
    player.wait(0.2);
  };
  // Each happens only most of the time.
  for (int tries = 0; tries < 20 && !(temper._audioSource_Booq->playing() && temper._norbala->active()); ++tries) {
    // Going back to 25 before each approach makes the walker come near anew, which gives the car
    // another chance to react. Twenty tries of 0.4 seconds take 8 seconds at most.
    step_to(25);
    step_to(10);
  }
  EXPECT_TRUE(temper._audioSource_Booq->playing() && temper._norbala->active());
  step_to(25);
  EXPECT_FALSE(temper._audioSource_Booq->playing() || temper._norbala->active());
}

TEST_F(CityTraffic, ARammedCarIsKnockedLoose) {
  const TrafficSystem& traffic = enter_city_with_traffic();
  // Boarding comes first, because the controlled body is used as the rammer below and needs a
  // vehicle's weight and rigid body.
  board(player);
  const Ref car = cruising_car(traffic);
  const Vec3 way = car->object().forward();
  controlled_body()->set_pose({car->object().position() - way * 14 + kUp * 1.4, car->object().rotation()});
  controlled_body()->require<Rigidbody>().set_velocity(way * 60);
  player.until(2, "the crash", [&] { return car->is_wreck(); });
  player.wait(0.2);
  EXPECT_GT(dot(car->object().require<Rigidbody>().velocity(), way), 25);
  EXPECT_NEAR(speed_of(*controlled_body()), 130, 40);
}

TEST_F(CityTraffic, ItIsOnAtFirstButNotInAMission) {
  const bool strong = !Setting_qulity_Game::GetDeviceStatus_power().ends_with("Weak");
  player.run("garage");
  EXPECT_EQ(Setting_qulity_Game::Get_Save_TrafficStatus(), strong);
  switch_traffic(player, true);
  player.run("mission 1");
  EXPECT_TRUE(find_all<TrafficCar>().empty());
  player.wait(10);
  // Inactive objects are included, so a system that was merely switched off would fail here too.
  EXPECT_FALSE(find<TrafficSystem>(Inactive::kInclude));
}

TEST_F(CityTraffic, WithoutItScriptedCarsGoRoundAndWaitForThePlayer) {
  player.enter_scene(kCityScene);
  player.wait(3);
  EXPECT_FALSE(find<TrafficSystem>());
  const Object& car = Ref(find<AniTrafick>())->object();
  const Vec3 spot = car.position() + car.forward() * 40;
  controlled_body()->set_position(spot);
  player.wait(5);
  EXPECT_NEAR(distance(car.position(), spot), 12, 3);
  // Six to the side clears the way, and the car that waited must then drive on.
  controlled_body()->set_position(spot + car.right() * 6);
  for (int second = 0; second < 100; ++second) {
    player.wait(1);
    for (const AniTrafick* each : find_all<AniTrafick>())
      ASSERT_TRUE(is_on_asphalt(content::on_map(each->object().position()))) << each->object().position().x;
  }
  EXPECT_GT(distance(car.position(), spot), 30);
}

TEST_F(GroupTest, ASharedCityHasNoTraffic) {
  switch_traffic(player, true);
  // The option is on in this test, so only the sharing of the city can account for the missing
  // traffic.
  host(player, 1);
  EXPECT_FALSE(find<TrafficSystem>());
  EXPECT_FALSE(find<TrafficCar>());
}

}  // namespace
