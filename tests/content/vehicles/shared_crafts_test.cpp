/*
 * Plays this process as host beside a guest process that follows a script of its own, and checks
 * that shared mounts, aircraft and trailers are in the same place and state for both. The guest
 * prints marks with echo, and the host waits for a mark before it looks at its own copy, so the
 * order of the script lines and of the checks belong together. The long waits that end the scripts
 * keep the guest in the session while the host is still checking.
 */
#include "engine/core/text.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/accessories/selector_table.h"
#include "game/multiplayer/local_player_scene.h"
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
    // The text is cut at the first place the mark occurs, so a mark must not turn up earlier in
    // the guest's output. The last " x " before it belongs to the newest state line.
    await(guest, mark);
    const std::string said = guest.output().substr(0, guest.output().find(mark));
    const std::vector<std::string> words = split(said.substr(said.rfind(" x ") + 1), " ");
    // Names and numbers alternate: in "x 12 y 60 z -3" the values are words 1, 3 and 5.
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
  // The plane reports as soon as it is slower than 3 and may still be rolling, without the wait
  // that the helicopter gets; its margin is 4 instead of 2.
  EXPECT_LT(disagreement(guest, "taxied", "Town plane"), 4);
}

TEST_F(SharedCrafts, TheHostSeesAGuestsTrailerFollowAndComeOff) {
  // The setting is written before joining, so the guest's car comes into the session with the
  // trailer already chosen.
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
  // The host does nothing here; the change has to arrive from the guest's tap on Unhitch.
  player.until(30, "the cut", [&] { return !trailer.is_joined; });
}

TEST_F(SharedCrafts, TheHostSeesAGuestBackUpToATrailerTowItAndLetItGo) {
  Process& guest = others.add(R"(
    join
    board
    echo aboard
    until 200 text "back"
    tap @BoxOk
    hold "ترمز"
    until 20 text "وصل یدک"
    release "ترمز"
    hold @Handbrake
    wait 1
    release @Handbrake
    tap @Hitch
    echo hitched
    hold "گاز"
    wait 4
    release "گاز"
    echo towed
    wait 1
    tap @Unhitch
    echo cut
    wait 200)");
  host(player, 2);
  await(guest, "aboard");
  // A main car that belongs to neither the host nor nobody can only be driven by the guest.
  const auto driven_by_guest = [](const Car* car) {
    return car->is_main_car() && net::owner_of(car->object()) != net::Connection::kHost &&
           net::owner_of(car->object()) != net::Connection::kNobody;
  };
  player.until(10, "the guest at the wheel", [&] { return std::ranges::any_of(find_all<Car>(), driven_by_guest); });
  const std::vector cars = find_all<Car>();
  const Object& car = (*std::ranges::find_if(cars, driven_by_guest))->object();
  // One of the city's trailers, brought to stand behind the guest's car.
  Triler_Conect& trailer = *Ref(find<Triler_Conect>());
  // Set 7 behind the car and in line with it, so that the guest only has to reverse straight.
  trailer.object().set_pose({car.position() - car.forward() * 7, car.rotation()});
  // The guest's script holds still until it sees the text "back", so this is sent only once the
  // trailer is in place.
  Ref(Local_Player_Scene::local())->Send_Pm_all_Group("Ali/-s4f/-back", false);

  await(guest, "hitched");
  player.until(10, "the hitch", [&] { return trailer.is_joined; });
  const Vec3 hitched_at = trailer.Rb->object().position();
  await(guest, "towed");
  // Both distances are needed: the first shows that the trailer travelled, the second that it did
  // so with the car and wasn't merely pushed away.
  EXPECT_GT(distance(trailer.Rb->object().position(), hitched_at), 20);
  EXPECT_LT(distance(trailer.Rb->object().position(), car.position()), 12);
  player.until(30, "the cut", [&] { return !trailer.is_joined; });
}

}  // namespace
