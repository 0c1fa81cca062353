#pragma once

#include <vector>

#include "content/kit/synth.h"

namespace content {

/// A few that differ a little.
std::vector<AudioClipPtr> footsteps();
/// Played for the salute.
AudioClipPtr bugle_call();

}  // namespace content
