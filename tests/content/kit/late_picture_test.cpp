#include <gmock/gmock.h>

#include "content/garage/menu/menu_map.h"
#include "content/garage/menu/menu_pages.h"
#include "engine/scene/find.h"
#include "engine/ui/screens.h"
#include "engine/ui/ui.h"
#include "playtest/journeys/fit.h"
#include "support/game_test.h"

namespace {

using namespace engine;

/// Shown places of pictures that are still to come: neither drawn nor given up for their icon.
std::vector<std::string> blank_tiles() {
  ui::update_layout();
  std::vector<std::string> blank;
  for (const ui::Screens::Shown& shown : system<ui::Screens>().shown()) {
    Object& place = shown.element->object();
    const ui::Image* picture = place.get<ui::Image>();
    const std::vector<Object*>& parts = place.children();
    if (picture && !picture->enabled() && parts.size() == 1 && parts[0]->get<ui::Icon>() && !parts[0]->active_self() &&
        !shown.element->visible_rect().empty())
      blank.push_back(place.parent()->name());
  }
  return blank;
}

class TilePictures : public GameTest {};

TEST_F(TilePictures, ShowAsSoonAsAPanelOpensAndAfterAFling) {
  player.run("garage");
  for (const content::TuningPanel& panel : content::tuning_panels()) {
    SCOPED_TRACE(panel.name);
    playtest::open_panel(player, panel.name);
    EXPECT_THAT(blank_tiles(), testing::IsEmpty());
    const auto* list = find<ui::RecyclingList>();
    if (!list || list->max_scroll() <= 0) continue;
    // A fling starts on a cell, as a finger's would.
    player.drag("@" + list->object().children().front()->name(), {0, -500});
    for (int frame = 0; frame < 20; ++frame) {
      player.frame();
      ASSERT_THAT(blank_tiles(), testing::IsEmpty()) << "flung, frame " << frame;
    }
  }
}

}  // namespace
