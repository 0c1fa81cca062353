#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/world/world.h"
#include "engine/scene/find.h"
#include "game/foundation/layers_and_tags.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using namespace game;
using engine::physics::around;
using engine::physics::Shape;
using engine::physics::world;

class PhysicsLayerSearch : public GameTest {
 protected:
  /// What a search for all layers finds, less the shapes of other layers.
  static std::vector<Shape*> of_layers(std::vector<Shape*> shapes, std::uint32_t layers) {
    std::erase_if(shapes, [&](const Shape* shape) { return !(layers >> shape->collider.object().layer() & 1); });
    std::ranges::sort(shapes);
    return shapes;
  }

  /// Boxes round the town's own colliders, some of them swept far; counts the searches that found anything. Before each
  /// search, `change` may change the still shapes and give a place to search round in half of the searches.
  int compare_searches(Random& random, int searches, const std::function<Vec3()>& change = {}) {
    const std::vector<Collider*> colliders = find_all<Collider>();
    std::vector<std::uint32_t> masks = {mask_of(kVehicleLayer, kWalkerLayer, kPropLayer)};
    for (const Collider* collider : colliders) masks.push_back(1u << collider->object().layer());
    int found_any = 0;
    for (int search = 0; search < searches; ++search) {
      const Collider& near = *colliders[random.whole(0, static_cast<int>(colliders.size()))];
      const Vec3 changed = change ? change() : Vec3();
      const Vec3 center = (change && random.chance(0.5) ? changed : near.object().position()) +
                          Vec3(random.real(-20, 20), random.real(-5, 5), random.real(-20, 20));
      const Bounds box = around(center, Vec3(random.real(0.5, 30), random.real(0.5, 8), random.real(0.5, 30)));
      const Vec3 motion = random.chance(0.3) ? Vec3(random.real(-80, 80), 0, random.real(-80, 80)) : Vec3();
      const std::uint32_t layers = random.chance(0.2) ? static_cast<std::uint32_t>(random.bits())
                                                      : masks[random.whole(0, static_cast<int>(masks.size()))];
      const std::vector<Shape*> every = world().look_up(box, motion);
      const std::vector<Shape*> wanted = of_layers(every, layers);
      std::vector<Shape*> found = world().look_up(box, motion, layers);
      std::ranges::sort(found);
      const std::string where =
          fmt::format("search {} at ({:.1f}, {:.1f}, {:.1f})", search, center.x, center.y, center.z);
      EXPECT_EQ(found, wanted) << where << fmt::format(" for layers {:#x}", layers);
      // A body's search for what it senses: of the still shapes, the triggers alone.
      std::vector<Shape*> sensed = every, still_triggers;
      std::erase_if(sensed, [](const Shape* shape) { return !shape->body && shape->solid(); });
      world().find_shapes(box, motion, still_triggers, nullptr, ~0u, true);
      std::ranges::sort(sensed);
      std::ranges::sort(still_triggers);
      EXPECT_EQ(still_triggers, sensed) << where << " for triggers";
      found_any += !wanted.empty();
      if (HasFailure()) break;
    }
    return found_any;
  }
};

// A search for some layers finds exactly what a search for all of them finds of those layers, and one for what a body
// senses finds every trigger: no branch of the still shapes is passed by that holds one of them, nor one that has just
// been set down or moved to another layer, while the traffic moves.
TEST_F(PhysicsLayerSearch, FindsExactlyTheAskedLayersOfTheRunningTown) {
  player.run("ride Morning Sun Traffic");
  Random random(4712);
  EXPECT_GT(compare_searches(random, 3000), 1000);

  // A still thing of a layer that the town's still shapes lack, set down after a search for it.
  const Vec3 spot = find_all<Collider>().front()->object().position() + Vec3(0, 3, 0);
  const std::uint32_t props = mask_of(kPropLayer);
  (void)world().look_up(around(spot, Vec3(2)), {}, props);
  Object& post = create_object("Post", {spot}).set_layer(kPropLayer);
  post.add<BoxCollider>(Vec3(0.3, 2, 0.3));
  const auto finds_post = [&](std::uint32_t layers) {
    return std::ranges::any_of(world().look_up(around(spot, Vec3(2)), {}, layers),
                               [&](const Shape* shape) { return &shape->collider.object() == &post; });
  };
  EXPECT_TRUE(finds_post(props));
  // Moved to another layer where it stands, it is found for that layer alone.
  post.set_layer_of_subtree(kOtherWalkerLayer);
  EXPECT_TRUE(finds_post(mask_of(kOtherWalkerLayer)));
  EXPECT_FALSE(finds_post(props));
  // Made a trigger, it is among what a body senses; made solid again, it is not.
  const auto sensed = [&] {
    std::vector<Shape*> found;
    world().catch_up();
    world().find_shapes(around(spot, Vec3(2)), {}, found, nullptr, ~0u, true);
    return std::ranges::any_of(found, [&](const Shape* shape) { return &shape->collider.object() == &post; });
  };
  EXPECT_FALSE(sensed());
  post.require<BoxCollider>().set_trigger(true);
  EXPECT_TRUE(sensed());
  post.require<BoxCollider>().set_trigger(false);
  EXPECT_FALSE(sensed());
  post.destroy();

  player.wait(8);
  EXPECT_GT(compare_searches(random, 1000), 300);

  // The tree changes between searches, as while the town streams in round a car and an airliner taxis by: still
  // things of the looked-for layers and triggers, moved and taken out and set down again.
  const std::vector<Collider*> town = find_all<Collider>();
  std::vector<BoxCollider*> movers;
  for (const int layer : {kPropLayer, kWalkerLayer, kVehicleLayer, kOtherWalkerLayer, kPropLayer, kWalkerLayer}) {
    Object& mover = create_object(fmt::format("Still mover {}", movers.size()), {spot}).set_layer(layer);
    movers.push_back(&mover.add<BoxCollider>(Vec3(random.real(0.3, 6), 2, random.real(0.3, 6))));
    movers.back()->set_trigger(movers.size() % 3 == 0);
  }
  const auto change = [&] {
    BoxCollider& mover = *movers[random.whole(0, static_cast<int>(movers.size()))];
    const Object& near = town[random.whole(0, static_cast<int>(town.size()))]->object();
    mover.object().set_local_position(near.position() + Vec3(random.real(-10, 10), 0, random.real(-10, 10)));
    if (random.chance(0.2)) mover.set_enabled(!mover.enabled());
    return mover.object().position();
  };
  EXPECT_GT(compare_searches(random, 2000, change), 600);
  for (BoxCollider* mover : movers) mover->object().destroy();
}

}  // namespace
