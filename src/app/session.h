#pragma once

#include <chrono>
#include <functional>

#include "engine/device/profile.h"
#include "engine/scene/stage.h"

namespace app {

/// Games are played on this UDP port, and found on the next.
void use_port(int port);

/// One run of the game on one profile: its settings, its store, its content and an empty stage.
class Session {
 public:
  /// Faults in the settings are shown, and their defaults used. `before_saving` runs once the settings are read and
  /// before anything is written to the disk; what it throws stops the session. A store that the disk will not take is
  /// kept in memory, and the player is told why. A profile that another running game holds is left alone: the title
  /// gives way to a screen that says so, and nothing is saved.
  explicit Session(const engine::Profile& profile, const std::function<void()>& before_saving = {});

 private:
  engine::StageScope stage_;
};

/// Holds frames to the game's target rate.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds since the last one.
  double next_frame();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
};

/// Shows the title, and readies the renderer behind it.
void open_start_scene();

}  // namespace app
