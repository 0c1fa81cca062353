#pragma once

#include "bench/measuring.h"
#include "playtest/driver.h"

// Each file in figures/ measures one section, and opens the scenes that it needs.
namespace bench {

/// It times the start of the process, and so goes first.
void measure_garage(playtest::Driver& player);
void measure_city(playtest::Driver& player);
void measure_traffic(playtest::Driver& player);
void measure_long_drive(playtest::Driver& player);
void measure_flight(playtest::Driver& player);
void measure_scene_changes(playtest::Driver& player);
void measure_accessories(playtest::Driver& player);
/// What six players who drive cost one guest. They are processes of their own, in real time.
void measure_network(playtest::Driver&);

/// Of the wall clock, since the program was launched.
double milliseconds_running();

}  // namespace bench
