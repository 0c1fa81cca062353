#pragma once

#include "game/city/missions/mission_id.h"
#include "playtest/driver.h"

namespace playtest {

/// From the start scene or the garage to a free ride in the city. `time` and `weather` name buttons of the ride setup.
void go_for_a_ride(Driver& player, std::string_view time = "Morning", std::string_view weather = "Sun",
                   bool traffic = false);
/// By the garage's settings.
void switch_traffic(Driver& player, bool on);
/// The same into a mission, which must be open.
void start_mission(Driver& player, game::MissionId mission);

}  // namespace playtest
