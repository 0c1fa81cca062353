#include "content/world/build/props.h"
#include "content/world/plan/area.h"
#include "content/world/plan/relief.h"
#include "content/world/world.h"
#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "game/city/streaming/world_streamer.h"
#include "game/foundation/layers_and_tags.h"
#include "game/player/bikes/bike.h"
#include "game/player/bikes/horse.h"
#include "game/player/boarding/boarding_trigger.h"
#include "game/player/walker/walker_control.h"
#include "game/vehicle/car.h"
#include "playtest/conditions/body.h"
#include "support/game_test.h"

namespace content {
namespace {

using Aspect = WorldStreamer::Aspect;

constexpr std::string_view kGas = "گاز";
/// The walker's band above the floor that it stands on, in units: what is lower it steps over or through.
constexpr double kKnee = 1.25, kHead = 2.8;
/// How far a drawn point may lie from a collider, less than the walker's radius, so that it never shows inside it.
constexpr double kReach = 0.5;

/// A stretch of 4 by 4 units of something drawn that a walker passes through.
struct Hole {
  std::string where;
  Vec3 at;
  int points = 0;
};

bool is_brushed_through(const MeshRenderer& renderer) {
  // What yields: a bush's leaves, and the road's marker posts, which bend, and let rocks pushed off the road by.
  const auto& mesh = renderer.parts.front().mesh;
  return mesh == plant(Plant::kBush).model.parts().front().mesh || mesh == marker_post().model.parts().front().mesh;
}

/// What is drawn under `looks` at a walker's height above a floor, with no collider within reach. Props are drawn in
/// copies; the rest is merged.
std::vector<Hole> walked_through(const Object& looks, std::string_view name, bool props) {
  std::map<std::tuple<const MeshRenderer*, int, int>, Hole> found;
  for (const MeshRenderer* renderer : looks.all_in_children<MeshRenderer>()) {
    if (renderer->copies().empty() == props || is_brushed_through(*renderer)) continue;
    const std::vector<Placement> copies = props ? renderer->copies() : std::vector<Placement>{{}};
    const Object& object = renderer->object();
    for (const MeshPart& part : renderer->parts) {
      // A patch of paint, or a glow, which nothing feels.
      if (part.mesh->bounds().size().y < 0.1 || part.material->blend == Blend::kAdditive) continue;
      for (const Placement& copy : copies) {
        for (const Vertex& vertex : part.mesh->vertices()) {
          const Vec3 point =
              object.to_world(copy.position + euler(0, copy.yaw, 0) * (Vec3(vertex.position) * copy.scale));
          double above = point.y - ground_height(on_map(point));
          for (const CastHit& floor : raycast_all(point, -kUp, kHead)) {
            if (floor.collider->object().tag() == game::kLandTag) above = std::min(above, floor.distance);
          }
          if (above < kKnee || above > kHead || !overlap_sphere(point, kReach).empty()) continue;
          // Steps drawn under a walkable slope are underfoot.
          const auto over = raycast(point, kUp, kHead);
          if (over && over->collider->object().tag() == game::kLandTag) continue;
          const glm::ivec2 bucket = glm::floor(on_map(point) / 4.0);
          Hole& hole = found[{renderer, bucket.x, bucket.y}];
          if (hole.points++ == 0) {
            const Vec3 size = renderer->bounds().size();
            hole.where = fmt::format("{}, in what is {:.1f} by {:.1f} by {:.1f}", name, size.x, size.y, size.z);
            hole.at = point;
          }
        }
      }
    }
  }
  std::vector<Hole> all;
  for (auto& [key, hole] : found) all.push_back(std::move(hole));
  return all;
}

std::string listed(std::vector<Hole> holes) {
  std::ranges::sort(holes, std::greater{}, &Hole::points);
  std::string list;
  for (const Hole& hole : holes)
    list += fmt::format("{} points at ({:.1f}, {:.1f}, {:.1f}) of {}\n", hole.points, hole.at.x, hole.at.y, hole.at.z,
                        hole.where);
  return list;
}

class Solids : public GameTest {
 protected:
  Solids() { player.run("ride"); }

  /// Builds both aspects of a piece of the world where they are built in play, and looks for what is only drawn.
  std::vector<Hole> holes_in(std::string_view name, const std::function<void(Object&, Aspect)>& build, bool props) {
    Object& solids = create_object("Solids");
    Object& looks = create_object("Looks");
    engine::build([&] {
      build(solids, Aspect::kSolids);
      build(looks, Aspect::kLooks);
    });
    player.frame();
    std::vector<Hole> holes = walked_through(looks, name, props);
    solids.destroy();
    looks.destroy();
    player.frame();
    return holes;
  }

  static WorldStreamer& streamer() { return *Ref(find<WorldStreamer>()); }
};

// Every kind of thing that the town puts by the hundred, wherever a builder puts it: benches, bins, shelters, kiosks,
// lamps, poles, trees, rocks, parked cars and wrecks, solar panels. Its collider must cover what is drawn of it at a
// walker's height, or the walker runs into it and shows inside.
TEST_F(Solids, EveryPropThatStandsInTheWayIsSolidAsItIsDrawn) {
  std::vector<Hole> holes;
  for (const auto& landmark : streamer().landmarks)
    std::ranges::move(holes_in(landmark.name, landmark.build, true), std::back_inserter(holes));
  const glm::ivec2 home = cell_of(on_map(kCityStart));
  for (int x = -1; x <= 1; ++x) {
    for (int z = -1; z <= 1; ++z) {
      const glm::ivec2 cell = home + glm::ivec2{x, z};
      const auto build = [&](Object& root, Aspect aspect) { streamer().build_cell(root, cell, aspect); };
      std::ranges::move(holes_in(fmt::format("the cell {} {}", cell.x, cell.y), build, true),
                        std::back_inserter(holes));
    }
  }
  EXPECT_TRUE(holes.empty()) << holes.size() << " stretches:\n" << listed(holes);
}

// Each landmark's own furniture, merged into its looks: desks, stalls, pumps, fountains, statues, sculptures, signs.
TEST_F(Solids, EveryPlaceIsSolidAsItIsDrawn) {
  std::vector<Hole> holes;
  for (const auto& landmark : streamer().landmarks)
    std::ranges::move(holes_in(landmark.name, landmark.build, false), std::back_inserter(holes));
  EXPECT_TRUE(holes.empty()) << holes.size() << " stretches:\n" << listed(holes);
}

/// How far the walker's hands, knees, feet or head reach into those colliders, in units.
double depth_inside(const Object& walker, const std::vector<Collider*>& solids) {
  double deepest = 0;
  for (const char* limb : {"Hand L", "Hand R", "Knee L", "Knee R", "Foot L", "Foot R", "Head"}) {
    const Vec3 tip = walker.descendant(limb).position(), out = normalized(flat(walker.position() - tip));
    for (const Collider* part : solids) {
      double depth = 0;
      while (depth < 1 && distance(part->closest_point(tip + out * depth), tip + out * depth) < 1e-6) depth += 0.02;
      deepest = std::max(deepest, depth);
    }
  }
  return deepest;
}

/// A copy on the ground of each kind of prop round the start, as the streamed town puts them, and its size across.
std::map<const Mesh*, std::pair<Vec3, double>> one_of_each_kind_round_the_start(double lowest = kKnee) {
  const Vec2 start = on_map(kCityStart);
  std::map<const Mesh*, std::pair<Vec3, double>> nearest;
  for (const MeshRenderer* renderer : MeshRenderer::all()) {
    if (renderer->copies().empty() || is_brushed_through(*renderer)) continue;
    const Bounds bounds = renderer->mesh_bounds();
    if (bounds.size().y < lowest) continue;
    for (const Placement& copy : renderer->copies()) {
      const Vec3 foot = renderer->object().to_world(copy.position);
      const double off = distance(on_map(foot), start);
      if (std::abs(foot.y - ground_height(on_map(foot))) > 0.2 || off > 400) continue;
      auto [kind, fresh] = nearest.try_emplace(renderer->parts.front().mesh.get(), foot, 0);
      if (fresh || off < distance(on_map(kind->second.first), start))
        kind->second = {foot, std::max(bounds.size().x, bounds.size().z) * copy.scale / 2};
    }
  }
  return nearest;
}

/// The solid colliders round a prop, the land left out.
std::vector<Collider*> solids_of(Vec3 foot, double reach) {
  std::vector<Collider*> solids = overlap_sphere(foot + kUp * 1.5, reach + 0.5);
  std::erase_if(solids, [](const Collider* part) { return part->object().tag() == game::kLandTag; });
  return solids;
}

// One of each kind of prop round the start, as the streamed town puts them: the walker is held straight at it by the
// stick from six units off, and must stop before it.
TEST_F(Solids, TheWalkerStopsAtOneOfEveryKindOfPropRoundTheStart) {
  streamer().show_surroundings(engine::Drawing::kFrame);
  const auto nearest = one_of_each_kind_round_the_start();
  EXPECT_GT(nearest.size(), 8u) << "kinds of prop round the start";
  Object& walker = *Ref(playtest::controlled_body());
  std::size_t walked = 0;
  for (const auto& [kind, spot] : nearest) {
    const auto& [foot, reach] = spot;
    SCOPED_TRACE(fmt::format("the prop at ({:.1f}, {:.1f}), {:.1f} across", foot.x, foot.z, 2 * reach));
    // From whichever side nothing else stands on.
    std::optional<Vec3> from;
    for (const double yaw : {0, 90, 180, 270}) {
      const Vec3 spot_from = foot + at_level(heading(yaw) * (reach + 6), 1.5);
      if (!overlap_sphere(spot_from, 1.2).empty()) continue;
      const auto hit = linecast(spot_from, foot + kUp * 1.5);
      if (!hit || distance(flat(hit->point), flat(foot)) < reach + 1) {
        from = spot_from;
        break;
      }
    }
    if (!from) continue;
    walker.set_pose({*from, look_rotation(flat(foot - *from))});
    walker.require<Rigidbody>().set_velocity({});
    player.wait(1);
    const std::vector<Collider*> solids = solids_of(foot, reach);
    double deepest = 0;
    for (int frame = 0; frame < 75; ++frame) {
      const double turn = yaw_of(foot - walker.position()) - main_camera()->object().euler().y;
      player.hold("@WalkStick", Vec2(sin_degrees(turn), -cos_degrees(turn)) * 160.0);
      player.wait(1.0 / 30);
      deepest = std::max(deepest, depth_inside(walker, solids));
    }
    player.release("@WalkStick");
    ++walked;
    EXPECT_FALSE(solids.empty()) << "nothing solid there";
    EXPECT_LT(deepest, 0.05) << "units of the walker inside it";
    EXPECT_GT(distance(flat(walker.position()), flat(foot)), 0.5) << "it got through";
  }
  EXPECT_GT(walked, nearest.size() * 3 / 4) << "kinds walked at, of " << nearest.size();
}

/// How a vehicle driven at a prop came off.
struct Drive {
  bool met = false;        ///< it touched the prop
  double slowest = 0;      ///< units/s towards the prop, the least in half a second from then
  double rise = 0;         ///< units that it rose until then, upright; a bike, the least of its middle's and hubs'
  double turned = 0;       ///< degrees that it turned aside until then
  bool inside = false;     ///< its middle was inside the prop at some time
  bool gives_way = false;  ///< the prop can be pushed
};

/// What a vehicle has touched.
struct Touches final : Component {
  void on_collision_enter(const Collision& collision) override { met.insert(&collision.other); }
  std::set<const Collider*> met;
};

/// From `from`, at `kmh` along the level towards `foot`, on the gas for two seconds.
Drive drive_at(playtest::Driver& player, Object& vehicle, Vec3 from, Vec3 foot, double reach, double kmh) {
  const Vec3 way = normalized(flat(foot - from));
  Rigidbody& body = vehicle.require<Rigidbody>();
  vehicle.set_pose({at_level(on_map(from), ground_height(on_map(from)) + 1), look_rotation(way)});
  body.set_velocity({}).set_angular_velocity({});
  // After a hard hit the screen fades out and back.
  player.wait(1.5);
  player.until(10, "the pedal", [&] { return player.reachable(kGas); });
  Drive drive;
  const std::vector<Collider*> prop = solids_of(foot, reach);
  drive.gives_way =
      std::ranges::any_of(prop, [](const Collider* part) { return part->object().get_in_parents<Rigidbody>(); });
  auto& touches = vehicle.add<Touches>();
  // A bike that stops dead may stand on its nose, which lifts its middle and back hub but not its front one, or go
  // over it.
  std::vector<const Object*> gauges{&vehicle};
  if (vehicle.get<game::BikeControl>()) {
    for (const Wheel* wheel : vehicle.all_in_children<Wheel>()) gauges.push_back(&wheel->object());
  }
  std::vector<double> starts;
  for (const Object* gauge : gauges) starts.push_back(gauge->position().y);
  const auto least_rise = [&] {
    double least = gauges.front()->position().y - starts.front();
    for (std::size_t i = 1; i < gauges.size(); ++i) least = std::min(least, gauges[i]->position().y - starts[i]);
    return least;
  };
  drive.slowest = kmh / game::kKmhPerUnitSpeed;
  body.set_velocity(way * drive.slowest);
  player.hold(kGas);
  for (int frame = 0, since = 0; frame < 120; ++frame) {
    player.frame();
    const Vec3 middle = vehicle.position();
    drive.met |= std::ranges::any_of(prop, [&](const Collider* part) { return touches.met.contains(part); });
    drive.inside |= std::ranges::any_of(
        prop, [&](const Collider* part) { return distance(part->closest_point(middle), middle) < 1e-6; });
    if (!drive.met || since++ > 30) continue;
    drive.slowest = std::min(drive.slowest, dot(body.velocity(), way));
    if (vehicle.up().y > 0.8) drive.rise = std::max(drive.rise, least_rise());
    drive.turned = std::max(drive.turned, angle_between(flat(vehicle.forward()), way));
  }
  player.release(kGas);
  touches.destroy();
  return drive;
}

/// A spot `off` units from the prop along the level, from which the way to it is clear across a car's width, if any.
std::optional<Vec3> clear_way_to(Vec3 foot, double reach, double off) {
  for (const double yaw : {0, 90, 180, 270}) {
    const Vec3 from = foot + at_level(heading(yaw) * (reach + off), 1.2), across = at_level(heading(yaw + 90), 0);
    if (std::abs(ground_height(on_map(from)) - foot.y) > 0.5 || !solids_of(from - kUp * 1.5, 2).empty()) continue;
    const bool clear = std::ranges::all_of(std::array{-1.5, 0.0, 1.5}, [&](double side) {
      const auto hit = linecast(from + across * side - kUp * 0.6, foot + kUp * 0.6 + across * side);
      return !hit ||
             (hit->collider->object().tag() != game::kLandTag && distance(flat(hit->point), flat(foot)) < reach + 1);
    });
    if (clear) return from;
  }
  return std::nullopt;
}

// The own car and a motorbike, at one of each kind of prop round the start, at a town's speeds. The car is stopped or
// thrown back; the motorbike, whose round nose glances off what it meets at a slant, is stopped or turned aside;
// neither climbs onto the prop nor goes through it.
TEST_F(Solids, VehiclesAreStoppedByOneOfEveryKindOfPropRoundTheStart) {
  streamer().show_surroundings(engine::Drawing::kFrame);
  const auto nearest = one_of_each_kind_round_the_start(0.5);
  const std::vector<std::string> templates = template_paths();
  const auto motorbike = std::ranges::find_if(templates, [](const std::string& path) {
    return path.starts_with(game::vehicle_folder(game::PlayerTypeSelected::motorcycle)) && path.ends_with("Motorbike");
  });
  ASSERT_NE(motorbike, templates.end());
  player.run("board\nwait 2");
  Object& car = *Ref(playtest::controlled_body());
  std::set<const Mesh*> tried, met, gives_way;
  // In the same order each time, for one drive may shove a parked car into another's way.
  std::vector<std::pair<const Mesh*, std::pair<Vec3, double>>> kinds(nearest.begin(), nearest.end());
  std::ranges::sort(kinds, {}, [](const auto& kind) { return std::pair(kind.second.first.x, kind.second.first.z); });
  for (const bool on_the_bike : {false, true}) {
    if (on_the_bike) player.run("leave\nwait 2");
    for (const auto& [kind, spot] : kinds) {
      const auto& [foot, reach] = spot;
      const std::optional from = clear_way_to(foot, reach, 7);
      if (!from) continue;
      tried.insert(kind);
      for (const double kmh : {20, 50}) {
        // A fresh one each time, for a rider thrown off stays off.
        Object* bike = on_the_bike ? &instantiate(*motorbike, {*from + kRight * 6}) : nullptr;
        if (bike) {
          player.wait(1);
          Ref(bike->get_in_children<game::BoardingTrigger>())->Gettingon();
          player.wait(1);
        }
        Object& vehicle = bike ? *bike : car;
        SCOPED_TRACE(fmt::format("{} at {} km/h at the prop at ({:.1f}, {:.1f}), {:.1f} across", vehicle.name(), kmh,
                                 foot.x, foot.z, 2 * reach));
        const Drive drive = drive_at(player, vehicle, *from, foot, reach, kmh);
        if (bike) {
          player.until(10, "the way off", [&] { return player.reachable("@Leave"); });
          player.run("leave\nwait 1");
          bike->destroy();
          player.frame();
        }
        if (!drive.met) continue;
        met.insert(kind);
        // A parked car, made when one comes near, may be shoved or glanced off; what stands fast stops what hits it.
        if (drive.gives_way) gives_way.insert(kind);
        EXPECT_FALSE(drive.inside) << "through it";
        EXPECT_LT(drive.rise, 0.4) << "units up onto it";
        if (!gives_way.contains(kind) && (!on_the_bike || drive.turned < 20)) {
          EXPECT_LT(drive.slowest, 0.2 * kmh / game::kKmhPerUnitSpeed) << "units/s on after the hit";
        }
      }
    }
  }
  EXPECT_GT(tried.size(), nearest.size() * 3 / 4) << "kinds driven at, of " << nearest.size();
  for (const Mesh* kind : tried) {
    const Vec3 foot = nearest.at(kind).first;
    EXPECT_TRUE(met.contains(kind)) << "nothing solid at the prop at (" << foot.x << ", " << foot.z << ")";
  }
}

}  // namespace
}  // namespace content
