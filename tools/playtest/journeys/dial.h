#pragma once

#include "playtest/driver.h"

namespace playtest {

/// Opens the phone's dialer, keys the digits in and calls. The phone stays open.
void dial(Driver& player, std::string_view digits);

}  // namespace playtest
