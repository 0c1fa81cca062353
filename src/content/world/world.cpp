/*
 * Sets up the streamed world: a builder for the ordinary land of each cell, a landmark for each
 * place that can be built, and distant mountains outside the streaming. The streamer calls the
 * builders later, one aspect at a time, so they must depend only on their arguments and on lasting
 * plan data.
 */
#include "content/world/world.h"

#include "content/world/build/buildings.h"
#include "content/world/build/ground.h"
#include "content/world/build/mountains.h"
#include "content/world/build/road_marks.h"
#include "content/world/build/roadside.h"
#include "content/world/plan/places.h"
#include "game/city/scenery/horizon.h"

namespace content {
namespace {

using Aspect = WorldStreamer::Aspect;

/// Places under a roof or underground, which rain and snow never reach.
constexpr std::string_view kIndoors[] = {"school", "underground car park", "basement", "tunnel", "cave"};

void build_cell(Object& root, glm::ivec2 cell, Aspect aspect) {
  Scenery scenery(root.set_position(at_level(Vec2(cell) * kCellSize)), aspect);
  CellGround ground(scenery, cell);
  mark_roads(scenery, ground);
  furnish_roads(scenery, ground);
  // The steps share one ground and one scenery, which are finished only once everything has been
  // added.
  grow_countryside(scenery, ground);
  add_town_houses(scenery, cell);
  ground.finish();
  scenery.finish();
}

WorldStreamer::Landmark landmark_of(const Place& place) {
  // Captures the place by reference and outlives this call, so the elements of places() must stay
  // where they are.
  const auto build = [&place](Object& root, Aspect aspect) {
    Scenery scenery(root.set_pose(place.pose()), aspect, std::ranges::count(kIndoors, place.name) > 0);
    place.build(scenery);
    scenery.finish();
  };
  return {std::string(place.name), place.center, std::max(length(place.size) / 2, place.reach), build};
}

}  // namespace

void add_world() {
  WorldStreamer& streamer = create_object("World").add<WorldStreamer>();
  streamer.cell_size = kCellSize;
  streamer.build_cell = build_cell;
  for (const Place& place : places()) {
    // Places without a builder still count in the plan, for instance in blocking side streets.
    if (place.build) streamer.landmarks.push_back(landmark_of(place));
  }
  streamer.make_solid(kCityStart);

  Object& mountains = create_object("Mountains");
  mountains.add<MeshRenderer>(far_mountains());
  mountains.add<Horizon>().ground_level = kGroundLevel;
}

Object& add_while_near(std::string_view name, const Pose& pose, double reach, std::function<void(Object&)> build) {
  WhileNear& keeper = create_object(name, pose).add<WhileNear>();
  keeper.reach = reach;
  // Kept for repeated use, so whatever it captures must last as long as the keeper.
  keeper.build = std::move(build);
  return keeper.object();
}

}  // namespace content
