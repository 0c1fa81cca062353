#pragma once

namespace content {

/// Fills in what all cars share: the driving presets, the grounds' grip, and the sounds and effects of both.
void register_handling();

}  // namespace content
