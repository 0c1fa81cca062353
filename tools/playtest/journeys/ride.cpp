/*
 * Starts rides and missions by tapping through the garage's menus, then waits until the city is
 * ready. Both ways begin in the garage, and a free ride sets the traffic there first because that
 * is a setting of the garage.
 */
#include "playtest/journeys/ride.h"

#include "game/city/ride/level_list.h"
#include "game/foundation/options/traffic_option.h"
#include "game/foundation/tools.h"
#include "playtest/journeys/garage.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

void await_city(Driver& player) {
  player.until(30, "the city", Tools_projects::IS_City_SCENE);
  // The scene is there before the start customizing is done, so this waits out that delay and a
  // little more.
  player.wait(SaveRuntTime::Number_latency_Start_Customize + 0.2);
}

}  // namespace

void switch_traffic(Driver& player, bool on) {
  go_to_garage(player);
  // Leaves the settings closed when nothing has to change.
  if (Setting_qulity_Game::Get_Save_TrafficStatus() == on) return;
  player.tap("@Settings");
  // Their first opening may have switched it on.
  if (Setting_qulity_Game::Get_Save_TrafficStatus() != on) player.tap("@Traffic");
  // A box may come up over the settings, and it has to go before Escape can close them.
  if (player.reachable("@BoxOk")) player.tap("@BoxOk");
  player.press("Escape");
}

void go_for_a_ride(Driver& player, std::string_view time, std::string_view weather, bool traffic) {
  switch_traffic(player, traffic);
  player.tap("@Play");
  player.tap("@SinglePlayer");
  player.tap(fmt::format("@{}", weather));
  player.tap(fmt::format("@{}", time));
  await_city(player);
}

void start_mission(Driver& player, MissionId mission) {
  go_to_garage(player);
  player.tap("@Missions");
  player.wait(0.5);  // the list scrolls by itself first
  player.tap("@" + mission.text());
  await_city(player);
}

void add_ride_journeys(Vocabulary& words) {
  words.seeds["unlock"] = [](Driver&, Words&) { WhatherSetUI::Set_1_L(protected_progress(all_missions_won()), true); };
  words.lines["ride"] = [](Driver& player, Words& line) {
    // Words are taken in the order time, weather, traffic, and missing ones fall back: "ride
    // Morning" has sun and no traffic.
    const std::string time = line.empty() ? "Morning" : line.text();
    const std::string weather = line.empty() ? "Sun" : line.text();
    go_for_a_ride(player, time, weather, !line.empty() && line.text() == "Traffic");
  };
  words.lines["mission"] = [](Driver& player, Words& line) {
    start_mission(player, MissionId::from_decimal(line.number()));
  };
}

}  // namespace playtest
