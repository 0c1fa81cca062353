/*
 * Gathers the words that scripts may use into one table. It is built on the first call, which the
 * language keeps to a single thread, and later calls return the same object.
 */
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

Vocabulary gather() {
  Vocabulary words;
  add_basic_lines(words);
  add_basic_conditions(words);
  add_body_conditions(words);
  add_garage_journey(words);
  add_boarding_journeys(words);
  add_group_journeys(words);
  add_game_journeys(words);
  add_fit_journey(words);
  add_ride_journeys(words);
  add_follow_journeys(words);
  add_dial_journey(words);
  add_random_play(words);
  add_mission_journeys(words);
  return words;
}

}  // namespace

const Vocabulary& vocabulary() {
  static const Vocabulary all = gather();
  return all;
}

}  // namespace playtest
