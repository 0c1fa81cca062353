/*
 * Sends a piloted car or walker along paths through the running game, and checks that it arrives,
 * that the car bumps into nothing and that ground is there under a fast body. travel() sets the
 * controlled body down at a path's first point, then steers it to each later one against a time
 * limit. Every test runs a "ride" script first.
 */
#include "content/world/plan/places.h"
#include "content/world/plan/relief.h"
#include "content/world/plan/routes.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "playtest/conditions/body.h"
#include "playtest/pilot/pilot.h"
#include "support/game_test.h"

namespace content {
namespace {

// Notes where its own object stood when a contact began, not the point of contact.
struct Scratches final : Component {
  void on_collision_enter(const Collision& collision) override {
    const Vec3 at = object().position();
    list.push_back(fmt::format("{} at ({:.0f}, {:.0f}, {:.0f})", collision.other.object().name(), at.x, at.y, at.z));
  }

  std::vector<std::string> list;
};

// The path must hold at least `count` points, or the range would start before its beginning.
Path tail(const Path& path, std::size_t count) { return {path.end() - count, path.end()}; }

/// A way through a place, in its own space.
Path through(std::string_view name, Path points) {
  for (Vec3& point : points) point = place(name).point(point);
  return points;
}

class WorldJourneys : public GameTest {
 protected:
  // Needs two points or more, as the second gives the heading. Clearing both velocities keeps the
  // last drive's motion out of the next.
  void put_at_start_of(const Path& path) {
    Object& body = *playtest::controlled_body();
    body.set_pose({path[0] + kUp * 1.6, look_rotation(flat(path[1] - path[0]))});
    body.require<Rigidbody>().set_velocity({}).set_angular_velocity({});
    player.wait(1);
  }

  void travel(const Path& path, double speed, double near_enough) {
    put_at_start_of(path);
    playtest::Pilot pilot(player, speed);
    for (std::size_t i = 1; i < path.size(); ++i) {
      const auto left = [&] { return distance(playtest::controlled_body()->position(), path[i]); };
      const std::optional then = i + 1 < path.size() ? std::optional(path[i + 1]) : std::nullopt;
      // The limit is set once for each leg, from the distance at its start: 600 units allow 20 +
      // 100 = 120. A failed assertion leaves only travel(), so later drives still run.
      for (const double limit = now() + 20 + left() / 6; left() > near_enough;
           pilot.head_along({path[i - 1], path[i], then}))
        ASSERT_LT(now(), limit) << "never came to point " << i << ": " << player.state();
    }
  }
};

TEST_F(WorldJourneys, NoSeamRampOrHillTouchesTheCar) {
  const struct {
    std::string_view name;
    Path path;
  } drives[] = {
      {"up to the village", mission_route("Pos_Leve6_1")},
      {"down to the basement", {{2100, 59.2, 6181.3}, {1438.58, 57.9, 6357.26}, {1496.92, 52.18, 6361.27}}},
      {"over the flyover", {mission_route("Pos_Leve20_1").begin() + 2, mission_route("Pos_Leve20_1").begin() + 6}},
      {"to the top of the car park", tail(mission_route("Pos_Leve2_2"), 2)},
      {"up its first deck", through("multi-storey car park", {{72, 0, -100}, {72, 10.8, 80}})},
      {"into the underground car park", through("underground car park", {{0, 0, -125}, {0, -12, 40}})},
      {"through the tunnel", through("tunnel", {{0, 0, -480}, {0, -22, 0}, {0, 0, 470}})},
  };
  player.run("ride\nboard\nwait 3");
  auto& scratches = playtest::controlled_body()->add<Scratches>();
  for (const auto& [name, path] : drives) {
    SCOPED_TRACE(name);
    travel(path, 90, 12);
    // Taking the list empties it, so each drive answers for its own contacts.
    EXPECT_EQ(std::exchange(scratches.list, {}), std::vector<std::string>{});
  }
}

TEST_F(WorldJourneys, TheWalkerClimbsTheSchoolsStairs) {
  player.run("ride");
  travel(tail(mission_route("Pos_Leve20_1"), 7), 60, 4);
}

TEST_F(WorldJourneys, GroundIsMadeUnderFarAndFastBodiesAndGoesAfterThem) {
  player.run("ride");
  const auto ground_pieces = [] { return find_all_tagged("Land").size(); };
  const std::size_t at_first = ground_pieces();
  const Vec2 far_off{30000, 6000};
  Object& puck = create_object("Puck", {at_level(far_off, ground_height(far_off) + 2)});
  puck.add<SphereCollider>(1).set_friction(0);
  auto& body = puck.add<Rigidbody>();
  for (int frame = 0; frame < 20 * 60; ++frame) {
    // Upward speed is dropped before the push down, so a bounce cannot carry the puck over a gap:
    // 3 becomes -5, and -10 becomes -15.
    body.set_velocity({-500, std::min(body.velocity().y, 0.0) - 5, 0});
    player.frame();
    ASSERT_GT(puck.position().y, ground_height(on_map(puck.position())));
  }
  EXPECT_LT(puck.position().x, 26000);
  EXPECT_LE(ground_pieces(), at_first + 9);
}

}  // namespace
}  // namespace content
