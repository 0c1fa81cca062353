#pragma once

#include <optional>
#include <span>
#include <stdexcept>

#include "game/city/missions/level_objects.h"
#include "game/city/missions/mission_id.h"
#include "game/city/missions/mission_steps.h"
#include "game/city/ride/ride_setup.h"

namespace game {

struct Prerequisite;

/// One mission, whole: its cell in the list, its story and what the city builds for it.
struct Mission {
  MissionId id;
  Routine (*play)(Level_Maniger&);
  Track music;
  const Prerequisite* needs = nullptr;  ///< something that must be fitted in the garage first
  TimeOfDay time = TimeOfDay::Play_Sobeh;
  std::optional<TypeWhaTher> weather;  ///< none keeps the weather that stands
  bool award = false;                  ///< its cell shows a gift
  LevelObjects objects;                ///< built in the city only while it runs
};

/// In the list's order.
std::span<const Mission> missions();
/// Null, with an error in the log, for a number that is on no list.
const Mission* find_mission(MissionId id);
/// The progress that winning that mission earns.
MissionId mission_after(MissionId id);
/// The progress once the last is won: every mission is open.
MissionId all_missions_won();

/// Starts the mission that was chosen in the list.
void begin_story(Level_Maniger& run);

/// The row of a story's own table for that mission. Throws, so that the log names the mission, if it has none.
template <class Rows>
const auto& row_for(const Rows& rows, MissionId id) {
  for (const auto& row : rows) {
    if (row.mission == id) return row;
  }
  throw std::out_of_range(fmt::format("mission {} has no row in its story's table", id.text()));
}

}  // namespace game
