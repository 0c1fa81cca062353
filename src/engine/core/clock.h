#pragma once

#include <cstdint>

namespace engine {

inline constexpr double kStepTime = 0.02;  ///< seconds of game time in one physics step
inline constexpr double kGravity = 9.81;   ///< units/s²

/// The game's time. Only the stage advances it.
struct Clock {
  double now = 0;              ///< seconds, scaled
  double real_now = 0;         ///< seconds, unscaled
  double frame_time = 0;       ///< seconds, scaled; the step inside a step
  double real_frame_time = 0;  ///< seconds, unscaled
  double step_blend = 0;       ///< how far this frame lies past the last step, 0..1 of a step
  double scale = 1;
  int target_frame_rate = 60;  ///< frames a second
  std::uint64_t frame = 0;
  bool in_step = false;
};

inline constinit Clock game_clock;

inline double now() { return game_clock.now; }
inline double real_now() { return game_clock.real_now; }
inline double frame_time() { return game_clock.frame_time; }
inline double real_frame_time() { return game_clock.real_frame_time; }
inline double time_scale() { return game_clock.scale; }
inline void set_time_scale(double scale) { game_clock.scale = scale > 0 ? scale : 0; }

}  // namespace engine
