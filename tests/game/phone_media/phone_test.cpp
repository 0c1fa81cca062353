#include "game/phone_media/phone.h"
#include "engine/device/wall_clock.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "game/city/missions/mission_runner.h"
#include "game/foundation/dialogs/notices.h"
#include "game/foundation/saved/run_time.h"
#include "support/game_test.h"

namespace game {
namespace {

/// The longest that a mission gives the phone.
constexpr std::string_view kLongestMissionText =
    " سلام چطوری؟ امروز دیگه ماموریتی نداری و خیلی تشکر میکنم که تا امروز ماموریت ها رو خیلی خوب انجام دادی. امروز در شهر یک ماهواره به فضا پرتاب خواهد شد که شما هم دعوت شدید به عنوان مهمان که مشاهده کنید.باید پیاده بروید به سمت جهتی که مکان نما میگه و برسید به سکوی پرتاب. ماهواره ها به دلایل مختلفی به فضا پرتاب میشوند مثلا برای هواشناسی یا مشاهده زمین یا ارتباطات و خیلی از امکانات های دیگر.";

class OpenPhone : public GameTest {
 protected:
  void TearDown() override {
    set_wall_time({});
    GameTest::TearDown();
  }
};

TEST_F(OpenPhone, ItsClockKeepsTheDevicesTimeWhileItIsOpen) {
  set_wall_time(DateTime::from({2025, 3, 21, 9, 5, 58}));
  player.run("ride\n tap @Phone\n expect text \"09:05\"");
  set_wall_time(DateTime::from({2025, 3, 21, 9, 6, 0}));
  player.run("until 1.5 text \"09:06\"");
  set_wall_time(DateTime::from({2025, 3, 22, 0, 0, 0}));
  player.run("until 1.5 text \"00:00\"\n expect not text \"09:06\"");
  // The device's time is no game's: slowing the game leaves the clock going.
  player.run("tap @SlowMotion\n tap @Phone\n tap @Phone");
  set_wall_time(DateTime::from({2025, 3, 22, 0, 1, 0}));
  player.run("until 1.5 text \"00:01\"");
}

/// The texts that lie under the badge of the result popup, which shows without its words over a phone game.
std::string texts_under_the_badge() {
  ui::update_layout();
  const Canvas_WinAndGameover& popup = *Ref(find<Canvas_WinAndGameover>());
  const Object& panel = *(popup.Win_msg->active() ? popup.Win_msg : popup.Win_Gameover);
  const ui::Rect badge = panel.children().at(3)->require<ui::Element>().visible_rect();
  std::string under;
  for (const ui::Text* text : find_all<ui::Text>()) {
    if (text->object().is_within(popup.object()) || text->text.empty()) continue;
    if (!text->element().visible_rect().cut_to(badge).empty()) under += " «" + text->text + "»";
  }
  return under;
}

// The phone's two quizzes show the popup without its words, and its badge on the question's title or the result's
// would leave an unreadable scrap of Persian.
TEST(PhoneQuiz, TheBadgeOfItsResultCoversNoTextOnEveryScreenShape) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {960, 720}, {1600, 720}}) {
    playtest::Driver player({.width = width, .height = height});
    player.run("ride\n tap @Phone");
    for (const char* game : {"@ColorGame", "@ArithmeticGame"}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", game, width, height));
      player.run(fmt::format("tap {}\n tap @BoxYes\n answer 2\n blunder\n wait 0.5", game));
      EXPECT_EQ(texts_under_the_badge(), "");
      player.run("wait 5\n tap @CloseGame");
    }
    player.check_log();
  }
}

/// Which lines of the mission text are cut by the edge of its box, and whether its newest is out of view.
std::string cut_lines() {
  ui::update_layout();
  ui::Text& text = *Ref(Ref(find<Mobile_Maniger>())->_Text_Levely);
  const ui::Rect shown = Ref(text.object().get_in_parents<ui::ScrollView>())->element().screen_rect();
  const ui::Rect lines = text.element().screen_rect();
  const int count = text.block().line_count;
  const double pitch = lines.size().y / std::max(count, 1), slack = 0.5;  // pixels
  std::string cut;
  for (int line = 0; line < count; ++line) {
    const double top = lines.min.y + line * pitch, bottom = top + pitch;
    const bool inside = top >= shown.min.y - slack && bottom <= shown.max.y + slack;
    const bool outside = bottom <= shown.min.y + slack || top >= shown.max.y - slack;
    if (!inside && !outside) cut += fmt::format(" {} of {}", line + 1, count);
    if (line == count - 1 && !inside) cut += " the newest";
  }
  return cut;
}

// A driver has no hand free to scroll: the box follows the typing a whole line at a time, on every screen shape.
TEST(PhoneMission, ALongTextShowsWholeLinesAndItsNewestWhileItTypes) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1600, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    playtest::Driver player({.width = width, .height = height});
    player.run("ride");
    SaveRuntTime::Is_Level_Run = true;
    Level_Maniger::txt_toz_level = std::string(kLongestMissionText);
    player.run("tap @Phone");
    for (double typed = 0; typed < 42; typed += 0.7) {
      player.wait(0.7);
      EXPECT_EQ(cut_lines(), "") << "at " << typed << " s";
    }
    SaveRuntTime::Is_Level_Run = false;
    player.check_log();
  }
}

}  // namespace
}  // namespace game
