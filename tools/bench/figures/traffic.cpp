/*
 * Finds what the traffic adds to a frame, in wall time and in processor time. add_frames sums both
 * into a Cost, one for active traffic and one for inactive, and measure_traffic compares the sums
 * at the end.
 */
#include <ctime>

#include "bench/figures.h"
#include "engine/scene/find.h"
#include "game/city/traffic/traffic_system.h"
#include "game/foundation/tools.h"
#include "playtest/journeys/board.h"
#include "playtest/journeys/follow.h"

namespace bench {
namespace {

using namespace playtest;

struct Cost {
  double wall = 0, processor = 0;  ///< milliseconds
};

// std::clock counts all threads of the process, so the processor time can exceed the wall time.
void add_frames(Cost& cost, int frames) {
  const std::clock_t began = std::clock();
  for (int frame = 0; frame < frames; ++frame) cost.wall += drawn_frame();
  cost.processor += (std::clock() - began) * 1000.0 / CLOCKS_PER_SEC;
}

}  // namespace

// One view down a busy avenue, with the traffic on and off by turns, so that other load weighs on both alike.
void measure_traffic(Driver& player) {
  constexpr int kTurns = 30, kFramesATurn = 20;
  player.enter_scene(kCityScene);
  player.wait(1);
  board(player);
  travel_to(player, {-1790, 59.2, 0});
  travel_to(player, {-1790, 59.2, 120});
  TrafficSystem& traffic = *Ref(find<TrafficSystem>());
  // Keeps the cost of the first picture after the journey out of the first turn.
  drawn_frame();

  Cost with, without;
  for (int turn = 0; turn < kTurns; ++turn) {
    add_frames(with, kFramesATurn);
    traffic.object().set_active(false);
    add_frames(without, kFramesATurn);
    traffic.object().set_active(true);
  }
  report("traffic_cars", std::ssize(traffic.cars()));
  report("traffic_frame_ms", with.wall / (kTurns * kFramesATurn));
  // 12 s with traffic against 10 s without gives 20.
  report("traffic_added_percent", 100 * (with.wall / without.wall - 1));
  report("traffic_added_cpu_percent", 100 * (with.processor / without.processor - 1));
}

}  // namespace bench
