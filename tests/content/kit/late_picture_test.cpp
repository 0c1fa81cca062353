#include <gmock/gmock.h>

#include "content/garage/menu/menu_map.h"
#include "content/garage/menu/menu_pages.h"
#include "engine/core/random.h"
#include "engine/render/capture.h"
#include "engine/scene/find.h"
#include "engine/scene/stage.h"
#include "engine/ui/screens.h"
#include "engine/ui/ui.h"
#include "game/accessories/selector.h"
#include "game/accessories/selector_table.h"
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

/// The picture that the first image within that control shows.
std::shared_ptr<Texture> picture_within(const Object* control) {
  for (const ui::Image* image : find_all<ui::Image>()) {
    if (control && image->texture && image->object().is_within(*control)) return image->texture;
  }
  return nullptr;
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

/// A panel's cover on its category's page is the picture of its first item, which the panel then need not draw again.
TEST_F(TilePictures, APanelsCoverIsItsFirstTilesOwn) {
  const content::TuningPanel& racks = *content::find_tuning_panel("Barhighe");
  player.run("garage");
  player.tap("@Customise");
  player.tap("@" + content::button_of(content::category_of(racks.category)));
  const auto cover = picture_within(player.reachable("@" + content::button_of(racks)));
  ASSERT_NE(cover, nullptr);
  player.tap("@" + content::button_of(racks));
  EXPECT_EQ(picture_within(player.reachable("@Item 1")), cover);
}

/// Opened from its category's page, a panel finds the pictures of the tiles that it fills first made while the page
/// waited for the tap, and hands over none of its own: the first such panel of each category, on a car that wears a
/// random item of it, on screens of two heights.
class PicturesMadeAhead : public GameTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  PicturesMadeAhead() : GameTest({.width = GetParam().x, .height = GetParam().y}) {}
};

TEST_P(PicturesMadeAhead, AreThoseThatAPanelOpenedFromItsCategoryFillsFirst) {
  Random random(GetParam().y);
  player.run("garage");
  player.tap("@Customise");
  for (const content::MenuCategory& category : content::menu_categories()) {
    const std::vector<const content::TuningPanel*> entries = content::panels_in(category.id);
    const auto first = std::ranges::find_if(entries, [](const auto* entry) { return bool(entry->first_pictures); });
    if (first == entries.end()) continue;
    const content::TuningPanel& entry = **first;
    SCOPED_TRACE(entry.name);
    const game::SelectorRow& row = game::selector_row(entry.name);
    const int item = random.whole(1, row.items + 1);
    game::selector_on(playtest::tuned_car(), row.name)->pick(item);
    player.tap("@" + content::button_of(category));
    // Drawn as the game draws them: the page makes one picture in each, and a panel opens on at most two screens.
    for (int frame = 0; frame < 40; ++frame) {
      player.frame();
      draw_frame();
    }
    player.tap("@" + content::button_of(entry));
    EXPECT_FALSE(pictures_wait()) << "wearing item " << item;
    EXPECT_THAT(blank_tiles(), testing::IsEmpty());
    player.tap("@Back");
    player.tap("@Back");
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PicturesMadeAhead, testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1024, 768}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

/// Scrolled to the end of the longest panel, the tiles' pictures that it showed on the way do not all stay in memory,
/// and scrolled back, its first tiles show theirs again.
TEST_F(TilePictures, FewBeyondThoseOnShowAreKept) {
  player.run("panel Barhighe");
  auto* list = find<ui::RecyclingList>();
  ASSERT_NE(list, nullptr);
  std::vector<std::weak_ptr<Texture>> shown;
  for (int index = 0; index < list->count(); index += list->columns) {
    list->scroll_to(index);
    player.frame();
    for (const ui::Image* image : find_all<ui::Image>()) {
      const bool new_here =
          image->texture && image->object().is_within(list->object()) &&
          std::ranges::none_of(shown, [&](const auto& seen) { return seen.lock() == image->texture; });
      if (new_here) shown.push_back(image->texture);
    }
  }
  const auto kept = std::ranges::count_if(shown, [](const auto& picture) { return !picture.expired(); });
  EXPECT_GT(std::ssize(shown), 140);
  // Beyond the tiles on show, only the latest few screens of them.
  EXPECT_LE(kept, 96) << "of " << shown.size();
  // Those forgotten are made again on the way back.
  list->scroll_to(0);
  player.frame();
  EXPECT_THAT(blank_tiles(), testing::IsEmpty());
}

}  // namespace
