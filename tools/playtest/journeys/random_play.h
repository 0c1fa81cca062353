#pragma once

#include "playtest/driver.h"

namespace playtest {

/// Plays for that long with no plan: taps, drags, keys, dial codes, vehicles and scene changes, all from the seed. It
/// fails only if the game logs an error, and then says what it did last.
void play_at_random(Driver& player, double duration, std::uint64_t seed);

}  // namespace playtest
