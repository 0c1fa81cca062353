#include <algorithm>
#include <numeric>

#include "bench/figures.h"
#include "content/garage/menu/menu_map.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/foundation/tools.h"
#include "game/tuning/tuning_hub.h"

namespace bench {
namespace {

using namespace game;

std::vector<double> drawn_frames(int count) {
  std::vector<double> times(count);
  std::ranges::generate(times, drawn_frame);
  return times;
}

/// The longest frame, the one of the tap included, while a page of the menu opens and fills with pictures.
double longest_frame_opening(MenuState page) {
  const double tap = milliseconds_of([page] { find<Sa1>()->CallRefreshState(page); });
  std::vector<double> times = drawn_frames(30);
  times.front() += tap;
  return std::ranges::max(times);
}

/// The median of the taps on a selector's save, each after another item was picked: a save is one commit of the store,
/// on the disk of the profile.
double save_tap(playtest::Driver& player) {
  player.run("panel Hoodvagons");
  std::vector<double> times;
  for (int save = 0; save < 40; ++save) {
    player.tap(fmt::format("@Item {}", 4 + save % 2));
    times.push_back(milliseconds_of([&] { player.tap("@Save"); }));
  }
  return percentile(times, 0.5);
}

}  // namespace

void measure_garage(playtest::Driver& player) {
  app::open_start_scene();
  for (app::FramePacer pacer; scene_index() != kGarageScene;) run_frame(pacer.next_frame(), Draw::kYes);
  drawn_frame();
  report("start_ms", milliseconds_running());

  player.wait(2);
  const std::vector<double> resting = drawn_frames(60);
  report("garage_frame_ms", std::reduce(resting.begin(), resting.end()) / std::ssize(resting));

  const content::TuningPanel& racks = *content::find_tuning_panel("Barhighe");
  report("category_longest_frame_ms", longest_frame_opening(content::category_of(racks.category).page));
  report("big_panel_longest_frame_ms", longest_frame_opening(racks.state));
  find<ui::RecyclingList>()->scroll_to(159, 3000);
  report("big_panel_scroll_longest_frame_ms", std::ranges::max(drawn_frames(140)));
  player.tap("@Home");
  report("save_tap_ms", save_tap(player));
  player.tap("@Home");
}

}  // namespace bench
