#pragma once

#include <vector>

namespace engine {

/// Shakes every open pad by a pattern of alternating pauses and shakes, in seconds of real time. It goes round again
/// from `repeat_from`, or ends when that is no index of the pattern. Replaces whatever was running.
void rumble(std::vector<double> pattern, int repeat_from = -1);
void stop_rumble();
/// With or without a pad.
bool is_rumbling();

}  // namespace engine
