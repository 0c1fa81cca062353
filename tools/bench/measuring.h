#pragma once

#include <fmt/format.h>

#include <ctime>
#include <functional>
#include <string_view>
#include <vector>

namespace bench {

/// Prints one "name value" line.
void report(std::string_view name, double value);

/// How long that takes on the wall clock.
double milliseconds_of(const std::function<void()>& work);

/// The value that this share of them stay under: 0.5 is the median, 1 the greatest.
double percentile(std::vector<double> values, double share = 0.5);

/// From then on every frame drawn is shown in a window on the display.
void show_frames();

/// Plays one frame and draws it to the end; gives the milliseconds that it took.
double drawn_frame();

/// Draws the frame that the driver has just played, to the end.
void draw_played_frame();

/// Times the game's own frames on a journey, without what the scripted driver does between them. After each frame it
/// also times a fixed sum, which shows how fast the machine itself ran just then: a virtual machine's share of its host
/// comes and goes.
class FrameLog {
 public:
  FrameLog();

  /// Draws the frame that was just played, and notes what it cost.
  void draw();
  int count() const { return std::ssize(times_); }
  void report_as(std::string_view prefix) const;

 private:
  /// Of the frames after which the fixed sum took its usual time.
  std::vector<double> steady_times() const;

  std::vector<double> times_, draws_, triangles_, reference_times_;
  std::clock_t began_ = 0;
  double thread_began_ = 0, drawing_ms_ = 0, reference_ms_ = 0;  ///< of the game's thread
};

/// The most of the machine's memory that the process has held, libraries included.
double peak_megabytes();
/// Reports what the process holds now, and how much of that it has allocated and not freed.
void report_memory(std::string_view prefix);

}  // namespace bench
