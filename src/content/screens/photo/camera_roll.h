#pragma once

#include "content/kit/screen/screen.h"

namespace content {

/// Lets the scene take pictures: by `take_picture`, and by the capture key.
void add_screenshots();
void take_picture();

void register_share_card();

}  // namespace content
