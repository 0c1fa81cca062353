/*
 * Declares the mission routines, grouped by the source that defines them, for the table that
 * begin_story() searches. They share one signature because that table stores them as plain
 * function pointers; a routine with another parameter list would not fit. Each is a coroutine that
 * keeps the run by reference.
 */
#pragma once

#include "game/city/missions/mission_list.h"

// The stories of the missions, each a routine of steps.
namespace game {

// errands.cpp
Routine deliver_from_showroom(Level_Maniger& run);
Routine recover_stolen_car(Level_Maniger& run);
Routine patrol_the_town(Level_Maniger& run);
Routine deliver_cargo(Level_Maniger& run);
Routine clear_the_rockfall(Level_Maniger& run);
Routine visit_the_school(Level_Maniger& run);
Routine deliver_ambulance(Level_Maniger& run);
// Serves missions 4.1, 13.1, 22.1 and 30.
Routine collect_award(Level_Maniger& run);

// careful_drives.cpp
Routine keep_the_speed_limit(Level_Maniger& run);
Routine deliver_to_village(Level_Maniger& run);
Routine nurse_broken_car(Level_Maniger& run);
Routine deliver_to_township(Level_Maniger& run);
Routine rush_to_the_airport(Level_Maniger& run);

// timed_drives.cpp
Routine drive_against_the_clock(Level_Maniger& run);

// flights.cpp
Routine fly_to_the_cave(Level_Maniger& run);
Routine fly_the_old_airplane(Level_Maniger& run);
Routine fly_through_rings(Level_Maniger& run);

// outings.cpp
Routine watch_the_air_show(Level_Maniger& run);
Routine take_exercise(Level_Maniger& run);
Routine walk_past_the_zoo(Level_Maniger& run);
Routine watch_the_launch(Level_Maniger& run);

}  // namespace game
