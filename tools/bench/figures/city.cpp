#include <sys/resource.h>

#include <chrono>
#include <ctime>

#include "bench/figures.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/system.h"
#include "game/foundation/tools.h"
#include "playtest/journeys/board.h"
#include "playtest/journeys/follow.h"

namespace bench {
namespace {

using namespace playtest;

constexpr int kAcrossTown = 615322, kShowroom = 12, kTownship = 0, kWorldsEnd = 435453453;  // destinations

/// Times the game's own frames, without what the scripted driver does between them.
struct Stopwatch final : System {
  using Clock = std::chrono::steady_clock;

  SystemOrder order() const override { return SystemOrder::kNetwork; }
  void begin_frame() override { began = Clock::now(); }
  double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - began).count(); }

  Clock::time_point began = Clock::now();
};

double peak_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void draw_to_the_end() {
  draw_frame();
  finish_drawing();
}

/// A drawn frame now and then is enough for all the scenery on the way to come and go.
void drive_and_glance(Driver& player, int destination) {
  navigate_to(player, destination);
  follow_guide(player, 220, [] {
    if (game_clock.frame % 300 == 0) draw_to_the_end();
    return false;
  });
}

void measure_drawn_drive(Driver& player) {
  constexpr std::size_t kFrames = 2400;
  const Stopwatch& stopwatch = system<Stopwatch>();
  std::vector<double> times, draws, triangles;
  navigate_to(player, kAcrossTown);
  draw_to_the_end();
  player.frame();
  const std::clock_t processor = std::clock();
  follow_guide(player, Pilot::kUsualSpeed, [&] {
    draw_to_the_end();
    times.push_back(stopwatch.milliseconds());
    draws.push_back(render_stats().draw_calls);
    triangles.push_back(render_stats().triangles);
    return times.size() == kFrames;
  });
  report("city_frame_ms", percentile(times, 0.5));
  report("city_frame_p99_ms", percentile(times, 0.99));
  // Of all threads together: the one figure that other load on the machine leaves alone.
  report("city_frame_cpu_ms", (std::clock() - processor) * 1000.0 / CLOCKS_PER_SEC / std::ssize(times));
  report("draw_calls", percentile(draws, 1));
  report("triangles", percentile(triangles, 0.5));
  report("most_triangles", percentile(triangles, 1));
}

}  // namespace

void measure_city(Driver& player) {
  report("city_load_ms", milliseconds_of([&] {
           player.enter_scene(kCityScene);
           drawn_frame();
         }));
  player.wait(1);
  board(player);
  measure_drawn_drive(player);

  navigate_to(player, kShowroom);
  const double began = real_now(), undrawn = milliseconds_of([&] { follow_guide(player); });
  report("sim_times_real", (real_now() - began) * 1000 / undrawn);

  for (const int destination : {kTownship, kShowroom}) drive_and_glance(player, destination);
  report("peak_mb", peak_megabytes());
  drive_and_glance(player, kWorldsEnd);
  report("far_drive_peak_mb", peak_megabytes());
}

}  // namespace bench
