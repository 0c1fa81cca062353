/*
 * Sweeps a box the size of a car or a walker along the planned routes, courses and traffic lanes,
 * with no driving. sweep() checks one straight leg and answers with the first trouble it meets, or
 * an empty string; expect_clear() hands it a path leg by leg. The streamer makes the world solid
 * round a point, so the sweep asks for that again as it moves on.
 */
#include "content/world/plan/routes.h"

#include "content/world/places/proving_ground.h"
#include "content/world/plan/places.h"
#include "content/world/plan/relief.h"
#include "content/world/plan/roads.h"
#include "content/world/world.h"
#include "engine/physics/casts.h"
#include "engine/scene/find.h"
#include "game/city/streaming/world_streamer.h"
#include "game/foundation/layers_and_tags.h"
#include "game/vehicle/ground_materials.h"
#include "support/engine_test.h"

namespace content {
namespace {

// Width, height and length; the length lies along the way.
constexpr Vec3 kCar{3, 2.3, 7.2}, kWalker{1.4, 2.6, 1.4};

class Routes : public EngineTest {
 protected:
  /// Carries a car, or inside the school a walker, along the ground from one point of a route to the next. Says what
  /// went wrong, if anything.
  std::string sweep(Vec3 from, Vec3 to) {
    // The leg's end alone decides, so a leg that leads into the school is swept as a walker from
    // its start.
    const Area school = place("school").area();
    const bool on_foot = school.contains(on_map(to));
    const Vec3 size = on_foot ? kWalker : kCar, way = normalized(flat(to - from));
    const double clearance = on_foot ? 0.5 : 0.3, span = length(flat(to - from));
    double y = from.y;
    // Steps of 0.7 of the length make neighbouring boxes overlap: 5.04 units for the car's 7.2.
    // The clamp lands the last step exactly on `span`, which the comparison that ends the loop
    // relies on.
    for (double along = 0;; along = std::min(along + size.z * 0.7, span)) {
      const Vec3 point = flat(from) + way * along;
      const auto trouble = [&](std::string_view what) {
        return fmt::format("{} at ({:.0f}, {:.0f}, {:.0f})", what, point.x, y, point.z);
      };
      // The exchange stores the new centre but hands back the old one, so the outer distance still
      // shows the move. The far-off first value of `solid_at_` makes the first point count as a
      // move.
      if (distance(point, std::exchange(solid_at_, distance(point, solid_at_) > 50 ? point : solid_at_)) > 50)
        streamer_->make_solid(point);
      // Looks from 4.5 above the last ground height to 9.5 below it. Following `y` keeps the sweep
      // on its own level where one road crosses over another.
      const auto under = [&](double ahead) { return raycast(point + way * ahead + kUp * (y + 4.5), -kUp, 14); };
      const auto middle = under(0), front = under(size.z * 0.3), rear = under(size.z * -0.3);
      if (!middle || !front || !rear) return trouble("no ground");
      if (middle->collider->object().tag() != kLandTag) return trouble("an obstacle");
      if (middle->surface != kAsphalt && along > 0 && along < span) return trouble("no road");
      y = middle->point.y;
      // The box leans with the slope between the front and rear hits and floats by `clearance`, so
      // that the ground itself does not count as a hit.
      const Quat tilt = look_rotation(front->point - rear->point);
      const Vec3 center = (front->point + rear->point) / 2 + tilt * kUp * (clearance + size.y / 2);
      if (const auto hits = overlap_box({center, tilt}, size); !hits.empty())
        return trouble(hits[0]->object().name() + " of " + hits[0]->object().parent()->name());
      // A sweep that followed another level to the same spot on the map is caught here.
      if (along == span) return std::abs(y - to.y) < 3.5 ? "" : trouble("the wrong height");
    }
  }

  void expect_clear(std::string_view name, const Path& points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
      // Legs are told apart by the map positions of their ends, not their heights; the same leg
      // driven backwards counts as a new one.
      if (!swept_.insert({points[i - 1].x, points[i - 1].z, points[i].x, points[i].z}).second) continue;
      EXPECT_EQ(sweep(points[i - 1], points[i]), "") << name << ", on the way to point " << i;
    }
  }

 private:
  // The comma makes the world before the streamer is looked up in it.
  WorldStreamer* streamer_ = (add_world(), find<WorldStreamer>());
  Vec3 solid_at_{1e9};
  std::set<std::array<double, 4>> swept_;
};

TEST_F(Routes, EveryMissionRouteOnTheGroundIsPavedAndClear) {
  for (const MissionRoute& route : mission_routes()) {
    if (route.travel != Travel::kFlown) expect_clear(route.name, route.points);
  }
  expect_clear("from one round of the town to the other",
               {mission_route("Pos_Leve4_1").back(), mission_route("Pos_Leve4_2").front()});
  expect_clear("the fire engine's way",
               {{1148.5, 59.2, 503.6}, {770.1, 59.2, 290.6}, {131.7, 59.2, 293.4}, {-2329.3, 59.2, -2512}});
}

TEST_F(Routes, TheCoursesAreClearBetweenTheirWalls) {
  for (const int mission : {3, 5, 10, 21, 24, 26})
    expect_clear(fmt::format("lane {}", mission), test_lane(mission).line);
  expect_clear("race track", race_course().line);
}

TEST_F(Routes, EveryGuideRouteIsPavedAndClear) {
  for (const Destination& destination : destinations()) expect_clear(destination.table, destination.route);
}

TEST_F(Routes, RoadsLeadFromTheStartToEveryDestination) {
  std::set<int> ids;
  std::size_t route_points = 0;
  for (const Destination& destination : destinations()) {
    ids.insert(destination.id);
    if (!destination.table.empty()) route_points += destination.route.size();
    const Vec2 end = on_map(destination.route.back());
    const Outline way = road_graph().way(on_map(kCityStart), end);
    ASSERT_FALSE(way.empty()) << destination.name;
    // Routes with a table are swept whole in the test above; for the others only the last stretch,
    // from the road to the destination, is left to check.
    if (!destination.table.empty()) continue;
    EXPECT_EQ(sweep(at_level(way.back() + 0.1), at_level(end)), "") << destination.name;
  }
  EXPECT_EQ(ids.size(), 67);
  EXPECT_EQ(route_points, 310);
}

TEST_F(Routes, NothingStandsInALane) {
  const RoadGraph& graph = road_graph();
  for (int number = 0; number < std::ssize(graph.links()); ++number) {
    const RoadGraph::Link& link = graph.links()[number];
    for (const int node : link.nodes) {
      if (!link.has_traffic()) continue;
      // Measured from either node in turn, leaving out one unit at both ends of the link.
      const auto at = [&](double along) {
        const Vec2 point = graph.lane_point(number, node, link.lanes() - 1, along);
        return at_level(point, ground_height(point));
      };
      EXPECT_EQ(sweep(at(1), at(link.length - 1)), "");
    }
  }
}

}  // namespace
}  // namespace content
