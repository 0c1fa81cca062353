/*
 * Takes several players from the garage through the lobby into a shared city, and measures the
 * network traffic there. One player runs host, which opens a room, waits for the others and starts
 * the ride; the others run join. Both paths end in await_group_ride, so when they return the
 * player has a body to control.
 */
#include "playtest/journeys/group.h"

#include "engine/scene/find.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/lobby/room_player.h"
#include "game/multiplayer/lobby/wait_screen.h"
#include "game/vehicle/car.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/garage.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

constexpr double kPatience = 180;  ///< seconds; the others may be slow on a busy machine

/// Forward with a swerve each way, and back: three seconds a round.
void weave(Driver& player, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    // The throttle stays down through both swerves and is released before the brake is pressed.
    player.run("hold گاز\n hold @Left\n wait 0.5\n release @Left\n hold @Right\n wait 0.5\n release @Right");
    player.run("release گاز\n hold ترمز\n wait 2\n release ترمز");
  }
}

}  // namespace

void go_to_lobby(Driver& player) {
  // A player who is already in the lobby skips the garage and the menus.
  if (!Tools_projects::IS_Room_SCENE()) {
    go_to_garage(player);
    player.tap("@Play");
    player.tap("@MultiPlayer");
    player.until(30, "the lobby", Tools_projects::IS_Room_SCENE);
  }
  player.wait(0.1);
  // Whichever of these boxes is open is closed, so that it doesn't cover the lobby's buttons.
  for (const char* way_out : {"@BoxOk", "@TutorialDone", "@Close"}) {
    if (player.reachable(way_out)) player.tap(way_out);
  }
}

void open_room(Driver& player, int players) {
  go_to_lobby(player);
  player.tap("@HostGroup");
  player.until(kPatience, "the other players",
               [&] { return std::ssize(net::connections()) >= players && net::everyone_ready(); });
}

void enter_room(Driver& player) {
  go_to_lobby(player);
  player.tap("@FindGroups");
  // The host may still be on the way to opening the room, hence the long patience.
  player.tap_when_shown("@Join 1", kPatience);
}

void start_group_ride(Driver& player, std::string_view time, std::string_view weather) {
  // A time button within reach means that the choices are already open, and @StartRide isn't
  // needed.
  if (!player.reachable(fmt::format("@{}", time))) player.tap_when_shown("@StartRide");
  player.tap(fmt::format("@{}", weather));
  player.tap(fmt::format("@{}", time));
}

void await_group_ride(Driver& player) {
  player.until(kPatience, "the shared city", [] {
    // If the session ends during loading, this fails at once instead of using up the 180 seconds.
    if (!net::is_active()) throw Failure("the group has ended");
    // Having a body isn't enough: the wait screen must be gone as well.
    return controlled_body() && !find<Wait_for_all_scen_load>();
  });
}

void host(Driver& player, int players, std::string_view time, std::string_view weather) {
  open_room(player, players);
  start_group_ride(player, time, weather);
  await_group_ride(player);
}

void join(Driver& player) {
  enter_room(player);
  await_group_ride(player);
}

double traffic_while_driving(Driver& player, int rounds) {
  const auto bytes = [] { return static_cast<double>(net::traffic().sent + net::traffic().received); };
  const double before = bytes();
  // By the wall clock, which no player outruns.
  const auto began = std::chrono::steady_clock::now();
  weave(player, rounds);
  // Sent and received bytes together, in thousands per second: 90,000 bytes in 6 seconds give 15.
  return (bytes() - before) / 1000 / std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

void add_group_journeys(Vocabulary& words) {
  words.lines["lobby"] = [](Driver& player, Words&) { go_to_lobby(player); };
  words.lines["join"] = [](Driver& player, Words&) { join(player); };
  words.lines["host"] = [](Driver& player, Words& line) {
    const int players = line.whole();
    // Each word is optional from the right: "host 2" rides on a sunny morning, and a single
    // further word sets the time and leaves the weather at Sun.
    const std::string time = line.empty() ? "Morning" : line.text();
    host(player, players, time, line.empty() ? "Sun" : line.text());
  };
  words.lines["traffic"] = [](Driver& player, Words& line) {
    fmt::print("{:.1f} KB/s\n", traffic_while_driving(player, line.whole()));
  };
  words.lines["weave"] = [](Driver& player, Words& line) { weave(player, line.whole()); };
  words.conditions["drivers"] = [](Words& line) {
    // Counts the cars whose Car component is enabled, not all cars in the scene.
    return std::ranges::count(find_all<Car>(), true, &Car::enabled) == line.whole();
  };
  words.conditions["players"] = [](Words& line) {
    return std::ssize(find_all<NetworkRoomPlayerExt>()) == line.whole();
  };
}

}  // namespace playtest
