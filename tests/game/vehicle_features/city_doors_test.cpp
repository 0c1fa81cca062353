/*
 * Casts a line through the gated villa and checks which door it meets first, toggling each by id
 * until nothing is in the way.
 */
#include "content/world/plan/places.h"
#include "engine/physics/casts.h"
#include "game/foundation/tools.h"
#include "game/vehicle_features/rotating/rotators.h"
#include "support/game_test.h"

namespace game {
namespace {

using CityDoors = GameTest;

TEST_F(CityDoors, EachIdOpensItsOwnWayIntoTheVilla) {
  player.enter_scene(kCityScene);
  const content::Place& villa = content::place("gated villa");
  const auto first_in_the_way = [&] {
    const auto hit = linecast(villa.point({1, 2, -45}), villa.point({1, 2, 15}));
    return hit ? hit->collider->object().name() : "nothing";
  };
  for (const char* id : {"rotate_Door", "rotate_Door_Home"}) {
    EXPECT_EQ(first_in_the_way(), id);
    Rotate_things_inCity_Id::toggle_all(id);
    player.wait(1);
    // This early second toggle must bring the refusal and leave the door open, or the next pass
    // would meet it again.
    Rotate_things_inCity_Id::toggle_all(id);
    player.until(10, "the refusal", [&] { return player.holds("text \"*\""); });
    player.wait(2.2);
  }
  EXPECT_EQ(first_in_the_way(), "nothing");
}

}  // namespace
}  // namespace game
