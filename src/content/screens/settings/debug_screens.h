#pragma once

#include "content/kit/screen/screen.h"

namespace content {

/// Opens the frame-rate panel, or closes it.
void toggle_frame_rate_panel();
void register_frame_rate_panel();

}  // namespace content
