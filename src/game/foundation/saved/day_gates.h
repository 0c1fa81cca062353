#pragma once

#include <string_view>

#include "engine/device/wall_clock.h"
#include "game/game.h"

namespace game::Tools_projects {

void Set_Save_DateTime(std::string_view name, DateTime time);
/// An unreadable date counts as absent.
DateTime Get_Save_DateTime(std::string_view name, DateTime fallback);
/// Whole days, a half going to the even neighbour.
double Distance_To_Date(DateTime begin, DateTime end);

/// Opens `days` after its first use and then stays open.
bool Is_Day_allowd(std::string_view name, int days, bool reset);
/// Opens every `days`: once, or for the whole of that day.
bool Is_Day_allowd_Repeted(std::string_view name, int days, bool once_a_period, bool reset);

}  // namespace game::Tools_projects
