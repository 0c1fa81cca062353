#include <random>

#include "content/world/plan/area.h"
#include "content/world/plan/relief.h"
#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/city/streaming/world_streamer.h"
#include "game/foundation/layers_and_tags.h"
#include "game/vehicle/car.h"
#include "support/game_test.h"
#include "support/vehicle_kinds.h"

namespace game {
namespace {

using content::at_level;
using content::ground_height;
using content::on_map;

constexpr std::string_view kGas = "گاز";

/// Something fixed that stands up in the town, and a clear run at it head on.
struct Solid {
  const Collider* collider = nullptr;
  Vec3 face;  ///< the point to be hit, at the height of a bumper
  Vec3 out;   ///< level, out of its face
};

bool stands_fast(const Collider& collider) {
  const auto* body = collider.object().get_in_parents<Rigidbody>();
  return !collider.is_trigger() && collider.object().tag() != kLandTag && (!body || body->kinematic());
}

/// Whatever stands fast first along the level from `from`, if a long vehicle can run at it straight over flat ground.
std::optional<Solid> solid_ahead(Vec3 from, Vec2 way, double run_up) {
  const auto first = raycast(from, at_level(way, 0), 60);
  if (!first || !stands_fast(*first->collider) || std::abs(first->normal.y) > 0.2) return std::nullopt;
  const Vec3 out = normalized(project_on_plane(first->normal, kUp));
  const Vec3 face = first->point, start = face + out * run_up, across = cross(kUp, out);
  if (std::abs(ground_height(on_map(start)) - ground_height(on_map(face))) > 0.3) return std::nullopt;
  // Across a wide vehicle's width and up to its roof the same face stands in its way, and nothing before it.
  for (const double side : {-1.6, 0.0, 1.6}) {
    for (const double up : {-0.95, -0.5, 0.3, 1.2}) {
      const Vec3 lane = across * side + kUp * up;
      const auto hit = linecast(start + lane, face + lane - out * 0.5);
      if (!hit || hit->collider != first->collider || distance(hit->point, face + lane) > 1) return std::nullopt;
    }
  }
  if (std::ranges::any_of(overlap_sphere(start, 3),
                          [](const Collider* part) { return part->object().tag() != kLandTag; }))
    return std::nullopt;
  return Solid{first->collider, face, out};
}

/// The solids that a vehicle touches, the ground left out, in order.
struct Touches final : Component {
  void on_collision_enter(const Collision& collision) override {
    if (collision.other.object().tag() != kLandTag && !std::ranges::count(met, &collision.other))
      met.push_back(&collision.other);
  }
  std::vector<const Collider*> met;
};

// Every kind that is driven or ridden on the ground, from the templates, runs into house fronts, walls and props of
// the running town at town speeds, some on the cinema avenue, on the gas or lifting off it as it hits: each is thrown
// back from what it hits, as a car is. A post that is made solid only once a vehicle comes near may stand in the way
// before or behind; such a drive is left out.
TEST(CrashesInTown, EveryKindIsThrownBackByTheTownsSolids) {
  playtest::Driver player;
  player.run("ride");
  WorldStreamer& streamer = *Ref(find<WorldStreamer>());
  constexpr double kRunUp = 16;  // units from the face to the vehicle's middle
  std::mt19937 random(45);
  std::vector<Solid> solids;
  for (int tries = 0; solids.size() < 60 && tries < 4000; ++tries) {
    // Half on the cinema avenue, across it; the rest anywhere round the start, any way.
    const bool avenue = tries % 2 == 0;
    const Vec2 at = avenue ? Vec2{std::uniform_real_distribution(-1816.0, -1804.0)(random),
                                  std::uniform_real_distribution(-200.0, 650.0)(random)}
                           : Vec2{std::uniform_real_distribution(-2000.0, -1400.0)(random),
                                  std::uniform_real_distribution(-300.0, 700.0)(random)};
    const Vec2 way =
        avenue ? Vec2{random() % 2 ? 1 : -1, 0} : content::heading(std::uniform_real_distribution(0.0, 360.0)(random));
    const Vec3 from = at_level(at, ground_height(at) + 1.2);
    streamer.make_solid(from, 80);
    if (const auto solid = solid_ahead(from, way, kRunUp)) solids.push_back(*solid);
  }
  ASSERT_GT(solids.size(), 40u);
  std::size_t next = 0;
  int kinds = 0, drives = 0, blocked = 0;
  for_each_ground_kind(
      player, at_level(on_map(solids[0].face), -500),
      [&](Object& vehicle, BoardingTrigger& offer, const std::string& path) {
        ++kinds;
        player.wait(1);
        offer.Gettingon();
        Rigidbody& body = vehicle.require<Rigidbody>();
        for (int drive = 0; drive < 2; ++drive) {
          const Solid& solid = solids[next++ % solids.size()];
          const double kmh = std::uniform_real_distribution(25.0, 58.0)(random);
          const bool lifts = random() % 2;
          SCOPED_TRACE(fmt::format("{} at {:.0f} km/h into {} at ({:.1f}, {:.1f}), {}", path, kmh,
                                   solid.collider->object().name(), solid.face.x, solid.face.z,
                                   lifts ? "lifting off the gas" : "on the gas"));
          const Vec3 start = solid.face + solid.out * kRunUp;
          vehicle.set_pose({at_level(on_map(start), ground_height(on_map(start)) + 1.5), look_rotation(-solid.out)});
          body.set_velocity({}).set_angular_velocity({});
          // After a hard hit the screen fades out and back.
          player.wait(1.5);
          player.until(10, "the pedal", [&] { return player.reachable(kGas); });
          auto& touches = vehicle.add<Touches>();
          body.set_velocity(-solid.out * (kmh / kKmhPerUnitSpeed));
          player.hold(kGas);
          double deepest = 1e9, back = 0;
          for (int frame = 0, since = 0; frame < 150 && since < 45 && touches.met.size() < 2; ++frame) {
            const bool met = !touches.met.empty();
            player.frame();
            if (!met && touches.met == std::vector{solid.collider} && lifts) player.release(kGas);
            if (touches.met.empty() || touches.met.front() != solid.collider) continue;
            ++since;
            const double off = dot(vehicle.position(), solid.out);
            deepest = std::min(deepest, off);
            back = std::max(back, off - deepest);
          }
          player.release(kGas);
          const std::vector<const Collider*> met = touches.met;
          touches.destroy();
          ++drives;
          if (met.empty() || met.front() != solid.collider || (met.size() > 1 && back <= 0.2)) {
            ++blocked;
            continue;
          }
          EXPECT_GT(back, 0.2) << "units back from it";
        }
        player.until(10, "the way off", [&] { return player.reachable("@Leave"); });
        player.run("leave\nwait 1");
      });
  EXPECT_GT(kinds, 40);
  EXPECT_LT(blocked, drives / 10) << "drives with something else in the way, of " << drives;
}

}  // namespace
}  // namespace game
