#include "engine/scene/find.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "game/foundation/dialogs/notices.h"
#include "game/group_games/group_canvas.h"
#include "game/group_games/manager.h"
#include "game/multiplayer/local_player_scene.h"
#include "playtest/journeys/games.h"
#include "support/game_test.h"

using namespace game;
using namespace playtest;

namespace {

/// The texts that lie under what the result popup shows, and what of it covers them.
std::string texts_under_the_popup() {
  ui::update_layout();
  const Canvas_WinAndGameover& popup = *Ref(find<Canvas_WinAndGameover>());
  std::vector<std::pair<std::string, ui::Rect>> parts;
  for (const Ref<Object>& panel : {popup.Win_msg, popup.Win_Gameover}) {
    if (!panel->active()) continue;
    // Its backdrop only tints, or else veils the whole screen; its words, hint and badge may hide what lies under them.
    for (int part = 1; part <= 3; ++part) {
      const Object& shown = *panel->children().at(part);
      if (shown.active()) parts.emplace_back(shown.name(), shown.require<ui::Element>().visible_rect());
    }
  }
  std::string under;
  for (const ui::Text* text : find_all<ui::Text>()) {
    if (text->object().is_within(popup.object()) || text->text.empty()) continue;
    for (const auto& [name, rect] : parts) {
      if (!text->element().visible_rect().cut_to(rect).empty())
        under += fmt::format(" «{}» under {}", text->text, name);
    }
  }
  return under;
}

// Lost in each of the group games, on a narrow screen too, the host can read why beside the popup, which goes three
// seconds later.
TEST(GroupGames, TheResultPopupOfEachLeavesTheGamesOwnResultReadableAndGoesAfterThreeSeconds) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {960, 720}}) {
    Driver player({.width = width, .height = height});
    player.run("set name_player_me text Ali\n host 1\n board");
    auto& games = *Ref(find<MultiPlayer_maniger_City>());
    for (const GroupGame& game : group_games()) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", game.id, width, height));
      open_game(player, game.id);
      Local_Player_Scene& rival = net::spawn(Local_Player_Scene::kTemplate).require<Local_Player_Scene>();
      player.tap("شروع بازی");
      games.Set_Player_List_TWG_1(rival, "Sara");
      player.run("until 5 round");
      if (game.has_goal) {
        games.claim_win(rival.id_text());
      } else if (game.id == RACE2CAR_GAME) {
        player.run("crash");
      } else if (game.with_cars) {
        player.run("hold ترمز\n until 60 text باختی\n release ترمز");  // backwards out of the ring
      } else {
        player.run("blunder");
      }
      player.run("until 1 text باختی\n wait 0.2");
      EXPECT_EQ(texts_under_the_popup(), "");
      player.wait(2.6);
      EXPECT_TRUE(find<Canvas_WinAndGameover>());
      player.wait(0.4);
      EXPECT_FALSE(find<Canvas_WinAndGameover>());
      player.run("expect text باختی");
      close_game(player);
      rival.object().destroy();
    }
    player.check_log();
  }
}

}  // namespace
