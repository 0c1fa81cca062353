#include <ranges>

#include "content/city/dialled/dialled.h"
#include "content/world/build/props.h"
#include "content/world/plan/area.h"
#include "content/world/plan/relief.h"
#include "content/world/plan/towns.h"
#include "content/world/world.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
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
#include "game/city/props/culling.h"
#include "game/city/streaming/world_streamer.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/widgets/motions.h"
#include "game/phone_media/dialer/dialer.h"
#include "game/phone_media/dialer/dinosaur.h"
#include "game/player/bikes/bike.h"
#include "game/player/bikes/horse.h"
#include "game/player/boarding/boarding_trigger.h"
#include "game/player/drag_reporter.h"
#include "game/player/mode_controller.h"
#include "game/player/set_down.h"
#include "game/player/walker/walker_control.h"
#include "game/player/walker/walker_motor.h"
#include "game/vehicle/car.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "playtest/journeys/fly.h"
#include "support/game_test.h"
#include "support/lens_points.h"

namespace content {
namespace {

using Aspect = WorldStreamer::Aspect;

constexpr std::string_view kGas = "گاز";
/// The band above the floor in which a body meets what is drawn, in units: from a car's bumper, below which a car
/// drives over what it meets as over a kerb, to the walker's head. The walker steps over what is lower than his knee.
constexpr double kBumper = 0.6, kKnee = 1.25, kHead = 2.8;
/// How far a drawn point may lie from a collider, less than the walker's radius, so that it never shows inside it.
constexpr double kReach = 0.5;

/// A stretch of 4 by 4 units of something drawn that a walker passes through.
struct Hole {
  std::string where;
  Vec3 at;
  int points = 0;
};

/// What may be gone through, each for its reason.
bool is_brushed_through(const MeshRenderer& renderer) {
  if (renderer.parts.empty()) return true;
  const auto& mesh = renderer.parts.front().mesh;
  const auto is = [&](const Model& model) { return mesh == model.parts().front().mesh; };
  // A bush's leaves and long grass bend; the road's marker posts bend too, and let rocks pushed off the road by.
  if (is(plant(Plant::kBush).model) || is(grass_patch()) || is(marker_post().model)) return true;
  // Falling water, and balloons on their strings, which sway aside.
  const Object& object = renderer.object();
  if (object.name() == "Waterfall" || object.get<game::PingPongRotation>()) return true;
  // What a walker wears goes with him, and his own body meets the world for it.
  if (object.get_in_parents<game::ThirdPersonCharacter>()) return true;
  // The dialer's marker, which shakes where a strike is aimed for two seconds and is gone.
  if (object.name() == "Target cube") return true;
  // The dialled dinosaur's touch is what it is there for: it catches whoever it reaches.
  return object.get_in_parents<game::follow_dinasor_me>() != nullptr;
}

/// Whether a drawn point stands in the way of a walker or a vehicle with nothing solid within reach of it.
bool stands_in_the_way_unfelt(Vec3 point) {
  double above = point.y - ground_height(on_map(point));
  if (above < kBumper) return false;
  if (!overlap_sphere(point, kReach).empty()) return false;
  for (const CastHit& floor : raycast_all(point, -kUp, kHead)) {
    if (floor.collider->object().tag() == game::kLandTag) above = std::min(above, floor.distance);
  }
  if (above < kBumper || above > kHead) return false;
  // A body that came at it would first meet a solid that stands in the same column of the band, over it or under it:
  // a spoiler over a car's tail, a bike's grips over its frame.
  const double floor = point.y - above;
  const auto column =
      overlap_box({{point.x, floor + (kBumper + kHead) / 2, point.z}, {}}, {2 * kReach, kHead - kBumper, 2 * kReach});
  if (std::ranges::any_of(column, [](const Collider* solid) { return solid->object().tag() != game::kLandTag; }))
    return false;
  // Steps drawn under a walkable slope are underfoot.
  const auto over = raycast(point, kUp, kHead);
  return !over || over->collider->object().tag() != game::kLandTag;
}

/// Above the band a helicopter, a flying car, an aircraft flown low through the streets and the camera, which keeps
/// clear of solids, meet what is drawn, to the top of the tallest thing.
bool stands_overhead_unfelt(Vec3 point) {
  return point.y - ground_height(on_map(point)) > kHead && overlap_sphere(point, kReach).empty();
}

bool is_brushed_through_anywhere(const MeshRenderer& renderer, Vec3) { return is_brushed_through(renderer); }

/// Whether it draws a tree with a crown of leaves, which a rotor cuts through as through the bushes; its trunk is solid
/// up to the crown.
const Prop* leafy_tree(const MeshRenderer& renderer) {
  if (renderer.parts.empty()) return nullptr;
  for (const Plant kind : {Plant::kPlane, Plant::kPoplar, Plant::kCypress, Plant::kOak, Plant::kPine, Plant::kSnowyPine,
                           Plant::kMaple, Plant::kBirch, Plant::kBlossom, Plant::kPalm}) {
    if (renderer.parts.front().mesh == plant(kind).model.parts().front().mesh) return &plant(kind);
  }
  return nullptr;
}

/// What may be flown through above the band, besides what may be gone through below it, each for its reason; `local`
/// is the point in the thing's own space.
bool is_flown_through(const MeshRenderer& renderer, Vec3 local) {
  if (is_brushed_through(renderer) || leafy_tree(renderer)) return true;
  const auto& mesh = renderer.parts.front().mesh;
  const auto is = [&](const Model& model) { return mesh == model.parts().front().mesh; };
  // Flags and pennants are cloth, which gives; a flag's pole is not.
  return is(bunting().model) || (is(flag_pole().model) && length(flat(local)) > 0.4);
}

/// Where a body meets what is drawn, in units above the floor, and what of it stands there with nothing solid near.
struct Band {
  double bottom, top;
  bool (*unfelt)(Vec3 point);
  bool (*let_through)(const MeshRenderer& renderer, Vec3 local);
  /// Whether its edges are tried every unit along them, for arms and boards that lie level, or only across the band.
  bool along = false;
  /// Whether only the props that stand on the floor are tried, each copy of them, and not the houses' and places'
  /// own pieces nor what a house carries.
  bool standing_props = false;
  /// Whether only the houses' own walls and roofs are tried, drawn merged with their cell, and not what they carry.
  bool houses = false;
};
constexpr Band kWalkersBand{kBumper, kHead, stands_in_the_way_unfelt, is_brushed_through_anywhere};
constexpr Band kOverhead{kHead, 1e9, stands_overhead_unfelt, is_flown_through, true, true};
constexpr Band kOverHouses{kHead, 1e9, stands_overhead_unfelt, is_flown_through, true, false, true};

/// What is drawn below `root` in that band with no collider within reach, from the renderers' own list, whether drawn
/// once, in copies or merged.
std::vector<Hole> walked_through(const Object& root, std::string_view name, const Band& band = kWalkersBand) {
  std::map<std::tuple<const MeshRenderer*, int, int>, Hole> found;
  // The houses, from their own solids, with room round them for what hangs on their walls and stands on their roofs.
  std::vector<const Object*> houses;
  const std::function<void(const Object&)> gather = [&](const Object& object) {
    if (object.get<BoxCollider>() && object.name() == "House") houses.push_back(&object);
    for (const Object* child : object.children()) gather(*child);
  };
  // Over a house's walls, or as far out as its eaves, from its foot to as high as a roof rises; but not the ledges
  // along its fronts, which stand out from the walls by less than a unit, nearer than a rotor or the lens comes.
  const auto over_a_house = [&](Vec3 point) {
    bool within = false;
    for (const Object* house : houses) {
      const Vec3 half = house->require<BoxCollider>().size() / 2.0, local = house->to_local(point);
      const Vec2 out = glm::abs(Vec2{local.x, local.z}) - Vec2{half.x, half.z};
      if (local.y < -half.y || local.y > half.y + 25 || out.x > 1.5 || out.y > 1.5) continue;
      if (local.y < half.y + 0.05 && std::max(out.x, out.y) > 0 && out.x < 1 && out.y < 1) return false;
      within = true;
    }
    return within;
  };
  if (band.houses) gather(root);
  // A tree is also drawn from afar as a few triangles that stand for its crown, merged with the rest of its cell.
  std::vector<Bounds> crowns;
  for (const MeshRenderer* renderer : MeshRenderer::all()) {
    const Prop* tree = band.along && renderer->object().is_within(root) ? leafy_tree(*renderer) : nullptr;
    if (!tree) continue;
    Bounds bounds = renderer->mesh_bounds();
    bounds = {glm::min(bounds.min, tree->core.bounds().min), glm::max(bounds.max, tree->core.bounds().max)};
    for (const Placement& copy : renderer->copies()) {
      const double across = std::max(bounds.size().x, bounds.size().z) / 2 * copy.scale;
      const Vec3 foot = renderer->object().to_world(copy.position);
      crowns.push_back({foot + Vec3{-across, bounds.min.y * copy.scale, -across},
                        foot + Vec3{across, bounds.max.y * copy.scale, across}});
    }
  }
  for (const MeshRenderer* renderer : MeshRenderer::all()) {
    const Object& object = renderer->object();
    // A parked vehicle's stand-in, which the vehicle itself takes the place of before anyone comes near.
    if (!object.is_within(root) || is_brushed_through(*renderer) || object.get_in_parents<game::optimizecar>())
      continue;
    if ((band.standing_props && renderer->copies().empty()) || (band.houses && !renderer->copies().empty())) continue;
    std::vector<Placement> copies = renderer->copies().empty() ? std::vector<Placement>{{}} : renderer->copies();
    if (band.standing_props) {
      std::erase_if(copies, [&](const Placement& copy) {
        const Vec3 foot = object.to_world(copy.position);
        return std::abs(foot.y - ground_height(on_map(foot))) > 0.2;
      });
    }
    for (const MeshPart& part : renderer->parts) {
      // A patch of paint, or a glow, which nothing feels.
      if (part.mesh->bounds().size().y < 0.1 || part.material->blend == Blend::kAdditive) continue;
      const auto& vertices = part.mesh->vertices();
      const auto& indices = part.mesh->indices();
      for (const Placement& copy : copies) {
        const auto at = [&](std::uint32_t index) {
          return object.to_world(copy.position + euler(0, copy.yaw, 0) * (Vec3(vertices[index].position) * copy.scale));
        };
        const auto check = [&](Vec3 point) {
          if (!band.unfelt(point)) return;
          if (std::ranges::any_of(crowns, [&](const Bounds& crown) { return crown.contains(point); })) return;
          // What stands just beside something else that is solid, and not a house, is that thing's.
          if (band.houses &&
              (!over_a_house(point) || std::ranges::any_of(overlap_sphere(point, 1.5), [](const Collider* solid) {
                return solid->object().name() != "House";
              })))
            return;
          const Vec3 local = inverse(euler(0, copy.yaw, 0)) * (object.to_local(point) - copy.position) / copy.scale;
          if (band.let_through(*renderer, local)) return;
          const glm::ivec2 bucket = glm::floor(on_map(point) / 4.0);
          Hole& hole = found[{renderer, bucket.x, bucket.y}];
          if (hole.points++ == 0) {
            const Vec3 size = renderer->mesh_bounds().size() * copy.scale, local = object.to_local(point);
            hole.where =
                fmt::format("{} ({}), in what is {:.1f} by {:.1f} by {:.1f}, at ({:.1f}, {:.1f}, {:.1f}) in it", name,
                            object.name(), size.x, size.y, size.z, local.x, local.y, local.z);
            hole.at = point;
          }
        };
        for (std::uint32_t index = 0; index < vertices.size(); ++index) check(at(index));
        // A post or a wall may have no corner at all at that height: each edge is tried every unit across the band.
        for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
          for (int edge = 0; edge < 3; ++edge) {
            const Vec3 from = at(indices[corner + edge]), to = at(indices[corner + (edge + 1) % 3]);
            const double floor = ground_height(on_map((from + to) / 2.0));
            const double low = std::min(from.y, to.y), high = std::max(from.y, to.y);
            if (high < floor + band.bottom || low > floor + band.top) continue;
            if (band.along) {
              const int steps = std::min(64, static_cast<int>(std::ceil(distance(from, to))));
              for (int step = 1; step < steps; ++step) check(from + (to - from) * (double(step) / steps));
              continue;
            }
            if (high - low < 0.5) continue;
            const double bottom = std::max(low, floor + band.bottom), top = std::min(high, floor + band.top);
            const int steps = std::min(32, static_cast<int>(std::ceil(top - bottom)) + 1);
            for (int step = 0; step <= steps; ++step) {
              const double y = bottom + (top - bottom) * step / steps;
              check(from + (to - from) * ((y - from.y) / (to.y - from.y)));
            }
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

  /// Builds a piece of the world where it is built in play, and looks for what is only drawn.
  /// `settle` is the seconds that it is given to come to rest, as what falls or drives does.
  void sweep(std::string_view name, const std::function<void(Object& root)>& build, Object* within = nullptr,
             double settle = 0, const Band& band = kWalkersBand) {
    Object& root = within ? within->add_child(name) : create_object(name);
    engine::build([&] { build(root); });
    show_what_waits([&](const Object& object) { return object.is_within(root); });
    player.frame();
    player.wait(settle);
    std::ranges::move(walked_through(root, name, band), std::back_inserter(holes));
    root.destroy();
    player.frame();
  }
  /// The same, for a piece that the streamer builds in two aspects.
  void sweep(std::string_view name, const std::function<void(Object&, Aspect)>& build,
             const Band& band = kWalkersBand) {
    sweep(
        name,
        [&](Object& root) {
          build(root.add_child("Solids"), Aspect::kSolids);
          build(root.add_child("Looks"), Aspect::kLooks);
        },
        nullptr, 0, band);
  }

  /// Shows everything that passes `among` whose looks are built only when it is first shown, as the game shows it when
  /// the player comes to it, with whatever is built inside it in turn; returns what it showed, in order.
  static std::vector<Object*> show_what_waits(const std::function<bool(const Object&)>& among) {
    std::vector<Object*> shown;
    for (bool more = true; more;) {
      more = false;
      for (const BuildWhenShown* waiting : find_all<BuildWhenShown>(Inactive::kInclude)) {
        if (waiting->object().active() || !among(waiting->object())) continue;
        for (Object* hidden = &waiting->object(); hidden; hidden = hidden->parent()) {
          if (!hidden->active_self()) shown.push_back(&hidden->set_active(true));
        }
        more = true;
      }
    }
    return shown;
  }

  static WorldStreamer& streamer() { return *Ref(find<WorldStreamer>()); }

  std::vector<Hole> holes;
};

// Everything that the town streams in: its cells, with their houses, roads and roadside things, and its places with
// their furniture. What is drawn at a walker's or a vehicle's height must have a collider round it, or the walker runs
// into it and shows inside, and a car drives through it.
TEST_F(Solids, EverythingThatTheTownStreamsIsSolidAsItIsDrawn) {
  Vec2 low{1e30}, high{-1e30};
  for (const auto& landmark : streamer().landmarks) {
    sweep(landmark.name, landmark.build);
    low = glm::min(low, landmark.center);
    high = glm::max(high, landmark.center);
  }
  // Every cell of every town, and as many again drawn at random from the land between the farthest places.
  std::set<std::pair<int, int>> cells;
  for (const Town& town : towns()) {
    const glm::ivec2 first = cell_of(town.area().low()), last = cell_of(town.area().high());
    for (int x = first.x; x <= last.x; ++x) {
      for (int z = first.y; z <= last.y; ++z) cells.emplace(x, z);
    }
  }
  Random random(45);
  for (std::size_t towns_cells = cells.size(); cells.size() < 2 * towns_cells;) {
    const glm::ivec2 cell = cell_of({random.real(low.x, high.x), random.real(low.y, high.y)});
    cells.emplace(cell.x, cell.y);
  }
  for (const auto& [x, z] : cells) {
    sweep(fmt::format("the cell {} {}", x, z),
          [&, cell = glm::ivec2{x, z}](Object& root, Aspect aspect) { streamer().build_cell(root, cell, aspect); });
  }
  EXPECT_TRUE(holes.empty()) << holes.size() << " stretches:\n" << listed(holes);
}

// The cells round the start and the places in them, above the walkers' band: what flies low through the streets, or the
// camera turned up over a lamp, must meet a collider wherever something hard is drawn, or it passes through it.
TEST_F(Solids, WhatStandsAboveTheStreetsRoundTheStartIsSolidToWhatFlies) {
  const glm::ivec2 start = cell_of(on_map(kCityStart));
  const auto near = [&](glm::ivec2 cell) { return std::abs(cell.x - start.x) <= 2 && std::abs(cell.y - start.y) <= 2; };
  for (const auto& landmark : streamer().landmarks) {
    if (near(cell_of(landmark.center))) sweep(landmark.name, landmark.build, kOverhead);
  }
  for (int x = start.x - 2; x <= start.x + 2; ++x) {
    for (int z = start.y - 2; z <= start.y + 2; ++z) {
      for (const Band* band : {&kOverhead, &kOverHouses}) {
        sweep(
            fmt::format("the cell {} {}", x, z),
            [&, cell = glm::ivec2{x, z}](Object& root, Aspect aspect) { streamer().build_cell(root, cell, aspect); },
            *band);
      }
    }
  }
  EXPECT_TRUE(holes.empty()) << holes.size() << " stretches:\n" << listed(holes);
}

// What is built only while the player is near (the roadside attractions, the hazards, the parked aircraft, the zoo,
// the metro) or only when it is first shown, shown as it is when they come, and everything that the phone's dialer
// brings, come to rest where it falls.
TEST_F(Solids, EverythingBuiltNearThePlayerOrDialledIsSolidAsItIsDrawn) {
  for (WhileNear* keeper : find_all<WhileNear>(Inactive::kInclude)) {
    // Beside what it builds for, which may be moving: a train, an airliner.
    sweep(keeper->object().name(), keeper->build, &keeper->object());
  }
  // The zones whose things are shown only while the player's body is inside: the barrel yard, the mines, the meadow.
  for (game::OptimzeObj* zone : find_all<game::OptimzeObj>(Inactive::kInclude)) {
    Object& shown = zone->object();
    std::vector<std::pair<Object*, bool>> children;
    for (Object* child : shown.children()) children.emplace_back(child, child->active_self());
    for (const auto& [child, was] : children) child->set_active(true);
    player.frame();
    std::ranges::move(walked_through(shown, shown.name()), std::back_inserter(holes));
    for (const auto& [child, was] : children) child->set_active(was);
  }
  // What the scene holds hidden until it is first shown: the award lot's cars and stands, the zoo's kept animals, what
  // the walker wears.
  const std::vector<Object*> shown = show_what_waits([](const Object&) { return true; });
  player.frame();
  for (const Object* each : shown) {
    if (std::ranges::none_of(shown, [&](const Object* other) { return other != each && each->is_within(*other); }))
      std::ranges::move(walked_through(*each, each->name()), std::back_inserter(holes));
  }
  for (Object* each : shown | std::views::reverse) each->set_active(false);
  // Where the dialer puts them: ahead of the walker and above him, on whatever ground is there, to fall onto their
  // wheels, feet or floor.
  const Vec3 ahead = Ref(playtest::controlled_body())->position() + Vec3{-12, 3, 20};
  for (const std::string& path : template_paths()) {
    if (!path.starts_with(game::kDialledFolder)) continue;
    streamer().make_solid(ahead);
    sweep(path, [&](Object& root) { game::set_down(instantiate(path, root.set_position(ahead)), ahead); }, nullptr, 2);
  }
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

/// A street lamp's head round the start, as the streamed town puts them: the middle of its lamp box, the way out along
/// its arm, and how the lamp is turned and sized.
struct LampHead {
  Vec3 head, way;
  Quat turn;
  double scale = 1;

  /// Whether a point lies inside the box of the lamp that is drawn at the head, or in the arm that holds it.
  bool holds(Vec3 point) const {
    const Vec3 local = inverse(turn) * (point - head) / scale;
    if (std::abs(local.x) < 0.6 && std::abs(local.y) < 0.225 && std::abs(local.z) < 1.5) return true;
    const Vec3 from{0, -0.6, 6.5}, to{0, 0, 1};
    const double along = std::clamp(dot(local - from, to - from) / dot(to - from, to - from), 0.0, 1.0);
    return distance(local, from + (to - from) * along) < 0.2;
  }
};

/// The nearest street lamp to the start whose head is open to the air along its arm for `off` units.
std::optional<LampHead> a_lamp_head_in_the_open(WorldStreamer& streamer, double off) {
  const auto& lamp = street_lamp().model.parts().front().mesh;
  std::vector<LampHead> lamps;
  for (const MeshRenderer* renderer : MeshRenderer::all()) {
    if (renderer->parts.empty() || renderer->parts.front().mesh != lamp) continue;
    for (const Placement& copy : renderer->copies()) {
      const Object& object = renderer->object();
      const Vec3 foot = object.to_world(copy.position);
      const Vec3 head = object.to_world(copy.position + euler(0, copy.yaw, 0) * (Vec3{0, 19.6, -8.5} * copy.scale));
      lamps.push_back({head, normalized(flat(head - foot)), object.rotation() * euler(0, copy.yaw, 0), copy.scale});
    }
  }
  std::ranges::sort(lamps, {}, [](const LampHead& lamp) { return distance(on_map(lamp.head), on_map(kCityStart)); });
  for (const LampHead& lamp : lamps) {
    const Vec3 from = lamp.head + lamp.way * off;
    streamer.make_solid(from, off);
    if (!overlap_sphere(from, 8).empty() || std::abs(ground_height(on_map(from)) - (lamp.head.y - 19.6)) > 1) continue;
    const auto hit = linecast(from, lamp.head - lamp.way * 3);
    // Nothing else on the way, and below it room to climb from.
    if ((!hit || distance(hit->point, lamp.head) < 3) &&
        overlap_box({at_level(on_map(from), ground_height(on_map(from)) + 10), {}}, {14, 16, 14}).size() <= 1)
      return lamp;
  }
  return std::nullopt;
}

/// Turns the view of the body controlled, as a drag across the screen does.
void turn_the_view(Vec2 by) {
  auto& modes = *Ref(find<game::ManagePlayercontroler>());
  for (const auto& component : Ref(modes.camera_of(playtest::controlled_mode()))->components()) {
    if (auto* turned = dynamic_cast<game::DragTurned*>(component.get())) turned->OnDrag(by);
  }
}

/// Each of what flies by a rotor, boarded on the street beside a street lamp round the start and flown up through its
/// controls to hover off the lamp's head, out along its arm.
struct FlownAtALamp : Solids, testing::WithParamInterface<const char*> {
  static constexpr double kOff = 30;

  void SetUp() override {
    streamer().show_surroundings(engine::Drawing::kFrame);
    const std::optional found = a_lamp_head_in_the_open(streamer(), kOff);
    ASSERT_TRUE(found) << "a street lamp with room round its head";
    lamp = *found;
    from = lamp.head + lamp.way * kOff;
    const Vec3 below = at_level(on_map(from), ground_height(on_map(from)));
    playtest::BoardingTrigger& door = playtest::vehicle_named(GetParam());
    craft = &door.vehicle().set_active(true);
    game::set_down(*craft, below + kUp);
    player.wait(1);
    game::set_down_walker(*Ref(playtest::controlled_body()), below - lamp.way * 10 + kUp);
    player.wait(1);
    playtest::board(player, door);
    if (std::string_view(GetParam()) == "Helicopter car") player.run("tap \"@Rotor switch\"\nwait 0.1");
    playtest::fly_to(player, from, 6, 60);
    for (int frame = 0; frame < 240; ++frame, player.frame()) playtest::fly_helicopter_towards(player, from);
    ASSERT_LT(distance(craft->position(), from), 8) << "hovering off the head";
  }

  std::string where() const {
    return fmt::format("the lamp's head at ({:.1f}, {:.1f}, {:.1f})", lamp.head.x, lamp.head.y, lamp.head.z);
  }

  LampHead lamp;
  Vec3 from;
  Object* craft = nullptr;
};

// Straight at the head along the arm, led on by a point a little ahead so that it keeps its height: the head stops it
// as any solid does.
TEST_P(FlownAtALamp, TheHeadStopsIt) {
  SCOPED_TRACE(where());
  const std::vector<Collider*> solids = solids_of(lamp.head - kUp * 1.5, 2);
  EXPECT_FALSE(solids.empty()) << "nothing solid at the head";
  auto& touches = craft->add<Touches>();
  double furthest = -1e9;
  for (int frame = 0; frame < 900; ++frame, player.frame()) {
    // On through where the head is, as far again beyond it.
    const double past = dot(craft->position() - lamp.head, -lamp.way);
    // What sinks as it goes is led higher.
    const double sunk = std::max(0.0, lamp.head.y - craft->position().y);
    playtest::fly_helicopter_towards(player, lamp.head - lamp.way * std::min(kOff, past + 10) + kUp * (2 * sunk));
    furthest = std::max(furthest, past);
  }
  player.release_all();
  // A picture from the side, when one is asked for.
  if (const char* shot = std::getenv("LAMP_SHOT")) {
    for (int frame = 0; frame < 60; ++frame, player.frame()) {
      turn_the_view({std::atof(std::getenv("LAMP_TURN") ?: "0") / 60, 0});
      playtest::fly_helicopter_towards(player, craft->position());
    }
    player.release_all();
    player.run(fmt::format("shot {}", shot));
  }
  EXPECT_TRUE(std::ranges::any_of(solids, [&](const Collider* part) { return touches.met.contains(part); }))
      << "it never met the head";
  EXPECT_LT(furthest, 0) << "units that its middle went past the head's middle";
  EXPECT_LT(std::abs(craft->position().y - lamp.head.y), 3) << "units off the head's height";
}

// With the view turned up, the craft is held where its lens would come to the lamp's head, and at places along the
// head and the arm, while the view turns a little to and fro: the lens keeps out of the head, as out of any solid.
TEST_P(FlownAtALamp, TheLensTurnedUpKeepsOutOfTheHead) {
  SCOPED_TRACE(where());
  player.release_all();
  Rigidbody& body = craft->require<Rigidbody>();
  // Facing out along the arm, so that the lens behind it comes to the head from beyond its end, clear of the pole.
  const Quat facing = look_rotation(lamp.way);
  const auto hold = [&](Vec3 at, double seconds, const std::function<void(int)>& each) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      craft->set_pose({at, facing});
      body.set_velocity({}).set_angular_velocity({});
      each(frame);
      player.frame();
    }
  };
  // Turned up, or down, until the lens stands over the craft by no more than the craft can be held under the head,
  // clear of the street.
  const double room = lamp.head.y - ground_height(on_map(lamp.head)) - 4;
  const auto lens_off = [&] { return main_camera()->object().position() - craft->position(); };
  hold(from, 1, [](int) {});
  for (int step = 0; step < 60; ++step) {
    const double up = lens_off().y;
    if (up > 3 && up < room) break;
    hold(from, 0.2, [&](int) { turn_the_view({0, up < 3 ? -8.0 : 8.0}); });
  }
  const Vec3 off = lens_off();
  int inside = 0, frames = 0;
  // From the end of the head back along the arm, towards the pole.
  for (const double along : {1.2, 0.0, -1.2, -3.0, -4.5}) {
    const Vec3 at = lamp.head + lamp.way * along - off;
    hold(at, 2, [](int) {});
    hold(at, 1, [&](int frame) {
      turn_the_view({frame % 40 < 20 ? 1.0 : -1.0, 0});
      ++frames;
      if (std::ranges::any_of(lens_points(), [&](Vec3 point) { return lamp.holds(point); })) ++inside;
    });
  }
  EXPECT_LT(off.y, room) << "units that the lens stands over the craft";
  EXPECT_EQ(inside, 0) << "frames of " << frames << " with the lens inside the head, held " << off.y
                       << " units below it";
}

INSTANTIATE_TEST_SUITE_P(Solids, FlownAtALamp, testing::Values("Town helicopter", "Helicopter car"),
                         [](const auto& kind) { return replaced(kind.param, " ", ""); });

}  // namespace
}  // namespace content
