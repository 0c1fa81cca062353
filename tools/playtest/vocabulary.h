#pragma once

#include "playtest/script.h"

// Each file of lines, journeys or conditions has one of these.
namespace playtest {

void add_basic_lines(Vocabulary& words);
void add_basic_conditions(Vocabulary& words);
void add_body_conditions(Vocabulary& words);
void add_garage_journey(Vocabulary& words);
void add_boarding_journeys(Vocabulary& words);
void add_group_journeys(Vocabulary& words);
void add_game_journeys(Vocabulary& words);
void add_fit_journey(Vocabulary& words);
void add_ride_journeys(Vocabulary& words);
void add_follow_journeys(Vocabulary& words);
void add_dial_journey(Vocabulary& words);
void add_random_play(Vocabulary& words);
void add_mission_journeys(Vocabulary& words);

}  // namespace playtest
