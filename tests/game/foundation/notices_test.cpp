/*
 * Puts a long notice over the game's screens and checks that it covers nothing the layout check
 * reports. The fixture shows the notice, opens a screen beneath it and then shows the notice
 * afresh over that screen; the last test starts the game with a faulty settings file and watches
 * the notice the game itself raises. Both take their verdict from the same filter on the layout
 * faults, frame by frame, so a fault that shows for a single frame counts too.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <functional>

#include "content/garage/menu/menu_map.h"
#include "engine/device/profile.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "engine/ui/toast.h"
#include "engine/ui/ui.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/tools.h"
#include "playtest/journeys/fit.h"
#include "support/game_test.h"

using namespace engine;
using namespace game;
using testing::IsEmpty;

namespace {

/// As long as the notice of a settings file with three faults.
constexpr std::string_view kNote =
    "فایل تنظیمات settings.toml ایراد داشت:\nتنظیم window.width در خط 2 درست نبود؛ به جای آن 1280 به کار "
    "رفت.\nتنظیم window.fullscreen در خط 3 درست نبود؛ به جای آن false به کار رفت.";

// The prefix has to match the wording that layout_faults() uses: were the two to differ, the list
// would stay empty and the checks here would pass whatever the notice covers.
std::vector<std::string> what_the_notice_hides() {
  std::vector<std::string> hidden;
  for (const std::string& fault : ui::layout_faults()) {
    if (fault.starts_with("a notice lies over")) hidden.push_back(fault);
  }
  return hidden;
}

class NoticeOverEveryScreen : public GameTest {
 protected:
  /// A notice shows, the screen opens beneath it, and later a new notice comes over that screen.
  void expect_clear(const std::string& where, const std::function<void()>& open) {
    SCOPED_TRACE(where);
    // Removes the notice an earlier call left up, so that each screen meets a fresh one.
    ui::withdraw_toast(kNote);
    ui::show_toast_to_read(kNote);
    player.wait(0.1);
    open();
    for (int frame = 0; frame < 12; ++frame) {
      player.frame();
      // A failed ASSERT leaves this method alone; the caller goes on with its next screen, and the
      // next call withdraws the notice still showing.
      ASSERT_THAT(what_the_notice_hides(), IsEmpty()) << "frame " << frame;
    }
    ui::withdraw_toast(kNote);
    ui::show_toast_to_read(kNote);
    player.frame();
    EXPECT_THAT(what_the_notice_hides(), IsEmpty());
  }

  /// Each box of the scene, whether it shows or not, shown by itself and put back as it was.
  void open_every_box() {
    for (ui::Modal* box : find_all<ui::Modal>(Inactive::kInclude)) {
      std::vector<Ref<Object>> hidden;
      // Climbs from the box to the root, because a box shows only when its parents are active as
      // well.
      for (Object* each = &box->object(); each; each = each->parent()) {
        if (!each->active_self()) hidden.emplace_back(each);
      }
      if (hidden.empty()) continue;
      expect_clear(fmt::format("{} in scene {}", box->object().name(), scene_index()), [&] {
        for (const Ref<Object>& each : hidden) each->set_active(true);
      });
      for (const Ref<Object>& each : hidden) {
        // An object may have been destroyed while its box was open, and its Ref is then false.
        if (each) each->set_active(false);
      }
      player.wait(0.3);
    }
  }
};

TEST_F(NoticeOverEveryScreen, LiesOverNoControlAndNoWordsOfAnyPanelOrBox) {
  player.start();
  expect_clear("the terms", [] {});
  player.run("garage");
  expect_clear("the garage", [] {});
  open_every_box();
  expect_clear("a message",
               [] { MSGBOX_TAZO::Show_Msg_1(nullptr, "پیام", std::string(kNote), 1, "باشه", false, true); });
  player.run("tap @BoxOk\nwait 0.5");
  expect_clear("a question",
               [] { MSGBOX_TAZO::Show_Msg_2(nullptr, "پرسش", std::string(kNote), 2, "بله", "خیر", true, true, true); });
  player.run("tap @BoxNo\nwait 0.5");
  for (const content::TuningPanel& panel : content::tuning_panels())
    expect_clear(panel.name, [&] { playtest::open_panel(player, panel.name); });
  for (const int scene : {kCityScene, kPhotoScene, kRoomScene}) {
    player.enter_scene(scene);
    player.wait(2);
    expect_clear(fmt::format("scene {}", scene), [] {});
    open_every_box();
  }
}

TEST(SettingsNotice, StandsBesideTheTermsTheSettingsAndTheQuitBox) {
  const TemporaryFolder profile;
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // driver starts.
  std::ofstream(profile.path() / "settings.toml") << "[window]\nwidth = \"wide\"\nfullscreen = \"yes\"\n";
  playtest::Driver player({.profile = profile.path()});
  const auto expect_beside = [&](std::string_view where) {
    SCOPED_TRACE(where);
    for (int frame = 0; frame < 20; ++frame) {
      player.frame();
      ASSERT_TRUE(ui::is_text_visible("settings.toml ایراد داشت")) << "frame " << frame;
      ASSERT_THAT(what_the_notice_hides(), IsEmpty()) << "frame " << frame;
    }
  };
  player.start();
  expect_beside("the terms");
  player.run("garage\ntap @Settings");
  expect_beside("the settings");
  // Switches the sound off and on again under the notice, then moves on to the quit box.
  player.run("tap \"صدا: روشن\"\ntap \"صدا: خاموش\"\nexpect text \"صدا: روشن\"\ntap @Close\ntap @QuitGame");
  expect_beside("the quit box");
  player.check_log();
}

}  // namespace
