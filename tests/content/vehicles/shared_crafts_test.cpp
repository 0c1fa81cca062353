#include "engine/core/text.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/accessories/selector_table.h"
#include "game/player/bikes/bike.h"
#include "game/vehicle/car.h"
#include "game/vehicle_features/towing/trailer.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "support/group_test.h"

using namespace playtest;

namespace {

class SharedCrafts : public GroupTest {
 protected:
  /// After the guest's `state` line and its `echo` of that mark: how far this phone's copy is from where it said.
  double disagreement(Process& guest, std::string_view mark, std::string_view vehicle) {
    await(guest, mark);
    const std::string said = guest.output().substr(0, guest.output().find(mark));
    const std::vector<std::string> words = split(said.substr(said.rfind(" x ") + 1), " ");
    const Vec3 place{*parse_real(words[1]), *parse_real(words[3]), *parse_real(words[5])};
    return distance(place, BoardingTrigger::spawned_with_name(vehicle)->vehicle().position());
  }
};

TEST_F(SharedCrafts, TheHostSeesRiderMountAndBirdWhereTheGuestDoes) {
  Process& guest = others.add(R"(
    join
    board Horse
    wait 1.5
    hold @Gas
    wait 1.5
    release @Gas
    until 20 speed < 0.5
    wait 1
    state
    echo ridden
    wait 2
    leave
    board Eagle
    hold @Up
    until 20 y > 68
    release @Up
    hold @Down
    until 40 y < 62.8
    wait 2
    state
    echo flown
    until 200 scene 4)");
  host(player, 2);
  EXPECT_LT(disagreement(guest, "ridden", "Horse"), 2);
  EXPECT_TRUE(BoardingTrigger::spawned_with_name("Horse")->vehicle().require<BikeControl>().Player->active());
  EXPECT_LT(disagreement(guest, "flown", "Eagle"), 2);
}

TEST_F(SharedCrafts, TheGuestSeesAHelicopterAndAnAirplaneWhereTheHostDoes) {
  Process& guest = others.add(R"(
    join
    board "Town helicopter"
    hold @Up
    until 20 y > 66
    release @Up
    hold @Down
    until 40 y < 62.2
    wait 2
    state
    echo landed
    wait 1
    leave
    board "Town plane"
    hold @Throttle
    until 10 speed > 25
    release @Throttle
    hold "@Wheel brake"
    until 10 speed < 3
    release "@Wheel brake"
    state
    echo taxied
    until 200 scene 4)");
  host(player, 2);
  EXPECT_LT(disagreement(guest, "landed", "Town helicopter"), 2);
  EXPECT_LT(disagreement(guest, "taxied", "Town plane"), 4);
}

TEST_F(SharedCrafts, TheHostSeesAGuestsTrailerFollowAndComeOff) {
  Process& guest = others.add(fmt::format(R"(
    set {} int 1
    join
    board
    hold "گاز"
    until 10 speed > 25
    release "گاز"
    echo towing
    wait 1.5
    tap @Unhitch
    until 200 scene 4)",
                                          selector_row("Tiretrilrme").key));
  host(player, 2);
  await(guest, "towing");
  const Triler_Conect& trailer = *find<Triler_spawn_multiplayer>()->object().get_in_children<Triler_Conect>();
  ASSERT_TRUE(trailer.is_joined);
  EXPECT_GT(length(trailer.Rb->velocity()), 3);
  EXPECT_LT(distance(trailer.Rb->object().position(), trailer._car->object().position()), 1.5);
  player.until(30, "the cut", [&] { return !trailer.is_joined; });
}

}  // namespace
