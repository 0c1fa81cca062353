#pragma once

namespace content {

/// The flames and the smoke that the boosts put on a car's pipes.
void register_boost_effects();

}  // namespace content
