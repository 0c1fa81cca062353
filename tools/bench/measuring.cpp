#include "bench/measuring.h"

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/core/clock.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/scene/system.h"

namespace bench {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr double kMegabyte = 1 << 20;

/// About a millisecond of arithmetic on one number, the same on every call.
double reference_work() {
  volatile double sum = 0;
  for (int i = 0; i < 400'000; ++i) sum = sum + i % 7 * 1.0001;
  return sum;
}

/// What this thread alone has spent: the game's own work, and the software renderer's that it does on the game's
/// behalf, but not the renderer's worker threads and not the time spent waiting for them.
double thread_ms() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return spent.tv_sec * 1e3 + spent.tv_nsec / 1e6;
}

double milliseconds_since(Clock::time_point moment) {
  return std::chrono::duration<double, std::milli>(Clock::now() - moment).count();
}

struct Stopwatch final : System {
  SystemOrder order() const override { return SystemOrder::kNetwork; }
  void begin_frame() override { frame_began = Clock::now(); }

  Clock::time_point frame_began = Clock::now();
};

}  // namespace

void report(std::string_view name, double value) {
  fmt::print("{} {:.1f}\n", name, value);
  std::fflush(stdout);
}

double milliseconds_of(const std::function<void()>& work) {
  const auto began = Clock::now();
  work();
  return milliseconds_since(began);
}

double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(share * (values.size() - 1))];
}

void show_frames() { window::open({.title = "bench"}); }

/// The frame is shown only in a shown window, where it is also finished.
void finish_frame() {
  window::present();
  finish_drawing();
}

double drawn_frame() {
  return milliseconds_of([] {
    run_frame(1.0 / game_clock.target_frame_rate, Draw::kYes);
    finish_frame();
  });
}

void draw_played_frame() {
  draw_frame();
  finish_frame();
}

FrameLog::FrameLog() {
  system<Stopwatch>();
  // After undrawn play, the first picture builds all the scenery at once.
  draw_played_frame();
  drawn_frame();
  began_ = std::clock();
  thread_began_ = thread_ms();
  run_frame(1.0 / game_clock.target_frame_rate, Draw::kNo);
}

void FrameLog::draw() {
  const double before = thread_ms();
  draw_played_frame();
  drawing_ms_ += thread_ms() - before;
  times_.push_back(milliseconds_since(system<Stopwatch>().frame_began));
  draws_.push_back(render_stats().draw_calls);
  triangles_.push_back(render_stats().triangles);
  const double before_reference = thread_ms();
  reference_times_.push_back(milliseconds_of([] { reference_work(); }));
  reference_ms_ += thread_ms() - before_reference;
}

std::vector<double> FrameLog::steady_times() const {
  const double usual = percentile(reference_times_);
  std::vector<double> steady;
  for (std::size_t frame = 0; frame < times_.size(); ++frame) {
    if (reference_times_[frame] < usual * 1.25) steady.push_back(times_[frame]);
  }
  return steady;
}

void FrameLog::report_as(std::string_view prefix) const {
  const std::pair<std::string_view, double> figures[] = {
      {"frame_ms", percentile(times_)},
      {"frame_p99_ms", percentile(times_, 0.99)},
      {"longest_frame_ms", percentile(times_, 1)},
      // Of all threads together: the one time that other load on the machine leaves nearly alone.
      {"frame_cpu_ms", (std::clock() - began_) * 1000.0 / CLOCKS_PER_SEC / count()},
      // The game's own thread, which the frame waits for: all of its work, and what drawing took of it.
      {"frame_main_thread_ms", (thread_ms() - thread_began_ - reference_ms_) / count()},
      {"frame_main_thread_drawing_ms", drawing_ms_ / count()},
      {"most_draws", percentile(draws_, 1)},
      {"triangles", percentile(triangles_)},
      {"most_triangles", percentile(triangles_, 1)},
      {"machine_p99_over_median", percentile(reference_times_, 0.99) / percentile(reference_times_)},
      {"steady_frames_percent", 100.0 * std::ssize(steady_times()) / count()},
      {"frame_p99_while_steady_ms", percentile(steady_times(), 0.99)}};
  for (const auto& [name, value] : figures) report(fmt::format("{}_{}", prefix, name), value);
}

double peak_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024 / kMegabyte;
}

void report_memory(std::string_view prefix) {
  double mapped = 0, resident = 0;  // pages
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  report(fmt::format("{}_mb", prefix), resident * getpagesize() / kMegabyte);
  const struct mallinfo2 heap = mallinfo2();
  report(fmt::format("{}_allocated_mb", prefix), (heap.uordblks + heap.hblkhd) / kMegabyte);
}

}  // namespace bench
