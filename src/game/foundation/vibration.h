#pragma once

#include <cstdint>
#include <vector>

#include "engine/device/rumble.h"
#include "game/game.h"

/// The phone's vibrator; here the pad rumbles.
namespace game::Vibration {

/// Alternating pauses and vibrations in milliseconds, repeated from index `repeat` (−1: once).
inline void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  std::vector<double> durations;
  for (const std::int64_t milliseconds : pattern) durations.push_back(static_cast<double>(milliseconds) / 1000);
  rumble(std::move(durations), repeat);
}
inline void Vibrate(std::int64_t milliseconds) { Vibrate({0, milliseconds}, -1); }
inline void Cancel() { stop_rumble(); }
constexpr bool HasVibrator() { return true; }
constexpr bool isAndroid() { return true; }

}  // namespace game::Vibration
