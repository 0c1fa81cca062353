#include "support/group_test.h"

using namespace playtest;

namespace {

constexpr std::string_view kRideSetup = "آب و هوا و زمان";

// A host who has closed the ride setup to wait for more players sees it again once each newcomer is ready, however it
// was closed.
TEST_F(GroupTest, TheRideSetupComesBackEachTimeAPlayerJoinsAfterTheHostClosedIt) {
  open_room(player, 1);
  player.run(fmt::format("tap @StartRide\n expect tidy\n tap @Close\n until 2 not text \"{}\"", kRideSetup));
  Process& first = others.add("join\n echo in");
  player.run(fmt::format("until 200 players 2\n until 3 text \"{}\"\n key Escape down\n key Escape up", kRideSetup));
  player.run(fmt::format("until 2 not text \"{}\"", kRideSetup));
  Process& second = others.add("join\n echo in");
  player.run(fmt::format("until 200 players 3\n until 3 text \"{}\"\n expect tidy", kRideSetup));
  start_group_ride(player);
  await(first, "in");
  await(second, "in");
}

}  // namespace
