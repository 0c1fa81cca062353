#include <time.h>

#include "bench/figures.h"
#include "game/foundation/tools.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "playtest/journeys/follow.h"

namespace bench {
namespace {

using namespace playtest;

constexpr int kAcrossTown = 615322, kShowroom = 12, kTownship = 0, kWorldsEnd = 435453453;  // destinations

/// What the game's own thread has spent, which other load on the machine leaves nearly alone.
double thread_seconds() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

/// A drawn frame now and then is enough for all the scenery on the way to come and go.
void drive_and_glance(Driver& player, int destination) {
  navigate_to(player, destination);
  follow_guide(player, 220, [] {
    if (game_clock.frame % 300 == 0) draw_played_frame();
    return false;
  });
  draw_played_frame();
}

}  // namespace

void measure_city(Driver& player) {
  constexpr int kFrames = 2400;
  report("city_load_ms", milliseconds_of([&] {
           player.enter_scene(kCityScene);
           drawn_frame();
         }));
  player.wait(1);
  board(player);
  navigate_to(player, kAcrossTown);
  FrameLog frames;
  follow_guide(player, Pilot::kUsualSpeed, [&] {
    frames.draw();
    return frames.count() == kFrames;
  });
  frames.report_as("city");

  navigate_to(player, kShowroom);
  // Where the undrawn drive sets out and how long it takes in game time tell whether two runs drove the same drive.
  const Vec3 start = Ref(controlled_body())->position();
  const double began = real_now(), thread_began = thread_seconds();
  const double undrawn = milliseconds_of([&] { follow_guide(player); });
  report("undrawn_times_real", (real_now() - began) * 1000 / undrawn);
  report("undrawn_game_seconds", real_now() - began);
  report("undrawn_main_thread_ms_a_game_second", (thread_seconds() - thread_began) * 1000 / (real_now() - began));
  report("undrawn_start_x", start.x);
  report("undrawn_start_z", start.z);
}

void measure_long_drive(Driver& player) {
  player.enter_scene(kCityScene);
  player.wait(1);
  board(player);
  const double began = real_now();
  for (int lap = 1; lap <= 3; ++lap) {
    for (const int destination : {kTownship, kShowroom}) drive_and_glance(player, destination);
    report_memory(fmt::format("lap_{}", lap));
  }
  report("peak_before_worlds_end_mb", peak_megabytes());
  drive_and_glance(player, kWorldsEnd);
  report_memory("worlds_end");
  report("drive_minutes", (real_now() - began) / 60);
}

}  // namespace bench
