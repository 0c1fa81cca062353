#pragma once

#include "game/player/player_type.h"
#include "playtest/driver.h"

namespace playtest {

PlayerTypeSelected controlled_mode();
/// The walker or the vehicle that the player controls; null when there is none.
Object* controlled_body();
/// km/h
double speed_of(const Object& body);

}  // namespace playtest
