#pragma once

#include "content/kit/screen/screen.h"

// Each fills its parent, and hides that to close.
namespace content {

screen::Node snakes_and_ladders_screen();
screen::Node noughts_and_crosses_screen();

}  // namespace content
