#pragma once

#include "playtest/driver.h"

namespace playtest {

/// From the start scene, past the terms, to the garage's start menu. Does nothing in the garage.
void go_to_garage(Driver& player);

}  // namespace playtest
