/*
 * Changes scene 50 times in a round of five and reports memory after changes 10, 30 and 50. These
 * are whole rounds, so the garage is open at each reading.
 */
#include "bench/figures.h"
#include "game/foundation/tools.h"

namespace bench {

using namespace playtest;

void measure_scene_changes(Driver& player) {
  constexpr int kRound[] = {kCityScene, kGarageScene, kPhotoScene, kRoomScene, kGarageScene};
  for (int change = 1; change <= 50; ++change) {
    player.enter_scene(kRound[(change - 1) % std::size(kRound)]);
    player.wait(1);
    drawn_frame();
    if (change == 10 || change == 30 || change == 50) report_memory(fmt::format("scene_change_{}", change));
  }
}

}  // namespace bench
