/*
 * Plays through the game's outward links as a player would and checks what leaves the game:
 * addresses opened, clipboard text and messages on screen. The desktop layer records openings in
 * one growing list, so the tests compare its length around an action or read its last entry.
 * Settings, the offline flag and the wall clock are shared state, which the fixture's teardown
 * resets after each test.
 */
#include "game/phone_media/links/links.h"

#include <regex>
#include <set>

#include "engine/core/text.h"
#include "engine/device/desktop.h"
#include "engine/device/preferences.h"
#include "engine/device/profile.h"
#include "engine/device/wall_clock.h"
#include "engine/scene/find.h"
#include "game/foundation/settings.h"
#include "game/foundation/tools.h"
#include "playtest/journeys/board.h"
#include "support/game_test.h"

namespace {

using namespace game;

const DateTime kFirstStart = DateTime::from({2024, 3, 1, 9, 5, 7});

class Links : public GameTest {
 protected:
  void SetUp() override { set_wall_time(kFirstStart); }
  void TearDown() override {
    // A test that expects unset addresses must not inherit those of an earlier one, so the keys
    // under `links.` are blanked; other settings keep their values.
    for (Setting& setting : settings().all) {
      if (std::string_view(setting.key).starts_with("links.")) setting.value = std::string();
    }
    desktop::force_offline(false);
    set_wall_time({});
    GameTest::TearDown();
  }

  static void set_addresses() {
    settings().site = "test://site";
    settings().store_page = "test://store";
    settings().store_scheme = "store://";
    settings().store_name = "shop";
    settings().support_telegram = "test://support";
    settings().whatsapp = "test://chat";
    settings().support_phone = "+100";
    settings().channels_page = "test://channel";
  }

  std::string opened_by(std::string_view button) {
    const std::size_t before = desktop::opened_addresses().size();
    player.tap(button);
    return desktop::opened_addresses().size() > before ? desktop::opened_addresses().back() : "";
  }

  /// Reads the store from its file again, as a new run does, and opens the garage that many days after the first.
  bool is_asked_on_day(double day) {
    prefs::close();
    prefs::open(profile().data / "preferences.db");
    set_wall_time(kFirstStart.plus_days(day));
    player.enter_scene(kGarageScene);
    player.wait(1);
    return player.reachable("@RateNow");
  }
};

TEST_F(Links, EachButtonOpensItsPageOrSaysThatNoneIsSet) {
  // Rows hold the start of each address; `%2B100` is the phone number `+100` encoded for a query.
  // Questions stays last, because the check after the loop reads the last opened address.
  const std::array<std::string_view, 3> buttons[] = {{"@Share", "@RateGame", "store://comment?id=velmora"},
                                                     {"@Share", "@AllGames", "store://developer/velmora"},
                                                     {"@Share", "@Channels", "test://site/F/sm.html"},
                                                     {"@Share", "@Other game 2", "store://details?id=velmora.game"},
                                                     {"@Help", "@Telegram", "test://support"},
                                                     {"@Help", "@WhatsApp", "test://chat/send?phone=%2B100"},
                                                     {"@Help", "@Questions", "test://site/F/q.php?info="}};
  player.run("garage");
  for (const bool set : {false, true}) {
    for (const auto& [dialog, button, address] : buttons) {
      SCOPED_TRACE(button);
      player.tap(dialog);
      player.run("wait 2.2\nexpect tidy");
      const std::string opened = opened_by(button);
      EXPECT_TRUE(set ? opened.starts_with(address) : opened.empty()) << opened;
      EXPECT_NE(player.holds("text \"ثبت نشده\""), set);
      player.tap("@Close");
    }
    // Runs at the end of a pass, so the first pass sees no addresses and the second sees them all.
    set_addresses();
  }
  // Decoded, the tail reads ` | Traf:`, two characters, ` |` and spaces. A raw space or bar in it
  // would fail the match, so the text must be percent-encoded.
  EXPECT_TRUE(std::regex_match(desktop::opened_addresses().back(),
                               std::regex(R"(.*info=[\w.~%-]+%20%7C%20Traf%3A..%20%7C(%20)+)")));

  player.run("tap @Share\ntap @ShareGame");
  EXPECT_EQ(desktop::clipboard(), " ولمورا رو از طریق لینک زیر دانلود کن : \ntest://store/app/velmora");
  const std::set games{opened_by("@Other game 1"), opened_by("@Other game 2"), opened_by("@Other game 3")};
  EXPECT_EQ(games.size(), 3u);
  desktop::force_offline(true);
  player.run("tap @Channels\nuntil 5 text \"اینترنت را بررسی کنید\"");
}

TEST_F(Links, TheSupportCodeKeepsItsIdentifierAndIsSentOnlyAfterYes) {
  set_addresses();
  desktop::set_clipboard("");
  player.run("garage\ntap @Help\ntap @SupportCode\nwait 0.5\ntap \"بازگشت\"\nwait 0.5");
  EXPECT_EQ(desktop::clipboard(), "");
  player.run("tap @SupportCode\nwait 0.5\ntap \"ارسال کد پیگیری\"");
  const std::string code = desktop::clipboard();
  // The script waits 1.5 seconds in all, yet the code must still show second 7, so the set wall
  // clock has to stand still. Date and time are written without padding.
  EXPECT_TRUE(std::regex_match(code, std::regex("[0-9a-f]{32}&.+\n&sdk:30&V:-1&shop\n&desktop&Vs:[\\d.]+&Time:9:5:7 "
                                                "2024:3:1&L1&Q\\w+R\\d+&Traf:(TR|FA)&\nولمورا")))
      << code;
  EXPECT_EQ(Go::get_code(), code);
}

TEST_F(Links, TheRatePromptWaitsTwoDaysAcrossRestartsAndGivesUpAfterThreeLaters) {
  // The wait runs from the first garage visit after a Later, not from the Later itself: that tap
  // falls on day 1.7, yet day 10 shows nothing and day 11.6 does. The limit lies between 1.4 and
  // 1.6 days, which fits a day count rounded to two.
  for (const double start : {0, 10, 20}) {
    EXPECT_FALSE(is_asked_on_day(start));
    EXPECT_FALSE(is_asked_on_day(start + 1.4));
    EXPECT_TRUE(is_asked_on_day(start + 1.6));
    ASSERT_TRUE(is_asked_on_day(start + 1.7)) << "unanswered, it comes back";
    player.run("expect tidy\ntap @RateLater\nexpect not text \"راضی\"");
  }
  // Day 30 would begin a fourth wait and day 40 would end it, so both visits are needed to show
  // that the prompt has stopped.
  EXPECT_FALSE(is_asked_on_day(30));
  EXPECT_FALSE(is_asked_on_day(40));
}

TEST_F(Links, ARatingEndsThePromptEvenWithNoStore) {
  EXPECT_FALSE(is_asked_on_day(0));
  ASSERT_TRUE(is_asked_on_day(3));
  player.tap("@RateNow");
  EXPECT_FALSE(is_asked_on_day(9));
}

TEST_F(Links, TheBillboardOpensItsLinkOnceForEachStay) {
  set_addresses();
  player.run("ride");
  const Vec3 spot = find<Tablo_just_Open_Broser>()->object().position();
  const std::size_t before = desktop::opened_addresses().size();
  for (const int stay : {1, 2}) {
    playtest::walk_to(player, spot);
    player.wait(1);
    ASSERT_EQ(desktop::opened_addresses().size(), before + stay);
    // Fourteen units away ends the stay, so the next approach counts anew: openings go from
    // `before + 1` to `before + 2`.
    playtest::walk_to(player, spot + kForward * 14);
  }
  EXPECT_EQ(desktop::opened_addresses().back(), "test://channel");
}

}  // namespace
