#pragma once

#include <functional>
#include <string_view>

#include "playtest/driver.h"

// Each file in figures/ measures one group of figures, going on from where the one before left the game.
namespace bench {

/// Prints one "name value" line.
void report(std::string_view name, double value);

/// How long that takes on the wall clock.
double milliseconds_of(const std::function<void()>& work);

/// The value that this share of them stay under: 0.5 is the median, 1 the greatest.
double percentile(std::vector<double> values, double share = 0.5);

/// Plays one frame and draws it to the end; gives the milliseconds that it took.
double drawn_frame();

/// `launch` is the milliseconds that it took to load the program and open its session.
void measure_garage(playtest::Driver& player, double launch);
void measure_traffic(playtest::Driver& player);
/// Starts a ride of its own, and so goes last.
void measure_accessories(playtest::Driver& player);

/// Opens the city, and leaves the own car at the far end of the world.
void measure_city(playtest::Driver& player);

}  // namespace bench
