/*
 * Takes one vehicle of each boarding mode away from the player and back, and compares what is
 * drawn of it at each stage. The renderer count and the bounds read while the vehicle stands whole
 * beside the player are the yardstick for the far and the near checks that follow.
 */
#include "game/multiplayer/proximity.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "support/game_test.h"

using namespace game;
using namespace playtest;

namespace {

constexpr Vec3 kFarAway{-490, 60, -2010};

int renderers_of(const Object& vehicle) {
  int count = 0;
  for_each_renderer(vehicle, [&](const MeshRenderer&) { ++count; });
  return count;
}

TEST_F(GameTest, EveryKindOfVehicleThatIsLeftFarBehindIsOneMeshAndComesBackWhole) {
  player.run("host 1");
  std::map<PlayerTypeSelected, std::string> one_of_each;
  // emplace keeps the first trigger found for a mode and ignores later ones, so each mode is tried
  // on a single vehicle.
  for (const auto* trigger : find_all<BoardingTrigger>())
    one_of_each.emplace(trigger->mode(), trigger->Prefab_Name_obj);
  ASSERT_EQ(one_of_each.size(), 5);

  const auto stand_at = [&](Vec3 place) {
    controlled_body()->set_position(place);
    player.wait(1);
  };
  for (const auto& [mode, name] : one_of_each) {
    SCOPED_TRACE(name);
    const Vec3 beside = vehicle_named(name).vehicle().position() + Vec3(-6, 1, 0);
    stand_at(kFarAway);
    stand_at(beside);
    board(player, vehicle_named(name));
    const Object& vehicle = *controlled_body();
    player.run("wait 2\n leave\n wait 8");
    const auto& culling = *Ref(vehicle.get_in_children<Optimize_Multiplayer>());
    const int whole = renderers_of(vehicle);
    const Bounds looks = bounds_of(vehicle);
    EXPECT_GT(whole, 1);

    stand_at(kFarAway);
    ASSERT_TRUE(culling.Is_Statuse_op);
    EXPECT_EQ(renderers_of(vehicle), 1);
    EXPECT_LT(distance(bounds_of(vehicle).center(), looks.center()), 1);
    // This is a ratio of diagonals, so the single mesh may be 0.6 to 1.4 times the size of the
    // whole vehicle.
    EXPECT_NEAR(length(bounds_of(vehicle).size()) / length(looks.size()), 1, 0.4);

    stand_at(beside);
    EXPECT_EQ(renderers_of(vehicle), whole);
    EXPECT_LT(distance(bounds_of(vehicle).center(), looks.center()), 0.5);
    board(player, vehicle_named(name));
    player.run("wait 2\n leave");
  }
}

}  // namespace
