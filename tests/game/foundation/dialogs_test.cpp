/*
 * Opens message boxes, counters, fades, toasts and the waiting panel, and checks what they report
 * to their owner and when they go away. Each test on Dialogs has an owner with a Listener, which
 * writes every message down as a short string, so that a whole exchange can be compared in order
 * at the end. The short waits are part of the tests: a box is given time to open before it is
 * tapped, and a closed one can still be found for a while.
 */
#include <gmock/gmock.h>

#include "content/screens/shell/shell.h"
#include "engine/device/input.h"
#include "engine/device/rumble.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics.h"
#include "engine/ui/pointer.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/dialogs/notices.h"
#include "game/foundation/helpers.h"
#include "game/foundation/scenes/scene_switch.h"
#include "game/foundation/tools.h"
#include "support/game_test.h"

using namespace game;
using namespace MSGBOX_TAZO;
using testing::ElementsAre;

namespace {

class Listener final : public Component {
 public:
  std::vector<std::string> heard;

 private:
  void on_message(const Message& message) override {
    // A message with texts must carry at least two, which are joined as in "55 Yes". One without
    // gives its name and number, as in "OnDisabel_Msg_1 1".
    const bool answer = !message.texts.empty();
    heard.push_back(answer ? message.texts[0] + " " + message.texts[1]
                           : fmt::format("{} {}", message.name, message.number));
  }
};

class Dialogs : public GameTest {
 protected:
  // Presses on the veil, away from the box. Both events are sent before the one frame that handles
  // them.
  void tap_corner() {
    input::send_pointer_down(1, {5, 5});
    input::send_pointer_up(1, {5, 5});
    player.frame();
  }

  // The order of these two matters: heard is a reference into the component added to owner, so
  // owner has to be initialized first.
  Object* owner = &create_object("Owner");
  std::vector<std::string>& heard = owner->add<Listener>().heard;
};

TEST_F(Dialogs, ClosingBoxAnswersOnceAndFreesItsId) {
  Control_canovas_Msgbox* box = Show_Msg_2(owner, "عنوان", "متن", 55, "برو", "بمان", true, true, true);
  // While a box with this id is open, a second one is refused with null.
  EXPECT_FALSE(Show_Msg_2(owner, "دوم", "", 55, "", "", true, true, true));
  player.wait(0.3);
  EXPECT_TRUE(player.holds("text عنوان") && player.holds("tidy"));
  player.tap("برو");
  // The veil and the other button are tried while the box is closing, and neither may add a second
  // answer.
  tap_corner();
  box->Btn_No_Click();
  EXPECT_THAT(heard, ElementsAre("55 Yes"));
  EXPECT_FALSE(ui::element_at({5, 5})) << "the veil is gone at once";
  EXPECT_EQ(Find_MsgBox_WithId(55), box);
  player.wait(1.1);
  EXPECT_FALSE(Find_MsgBox_WithId(55));
}

TEST_F(Dialogs, FlagsDecideWhatClosesABox) {
  Show_Msg_2(owner, "پرسش", "", 1, "برو", "بمان", true, true, false);
  player.wait(0.3);
  // With the last flag false a tap on the veil reports Cancel but leaves the box open, so two taps
  // give two Cancels and the button can still be tapped.
  tap_corner();
  tap_corner();
  player.tap("بمان");
  EXPECT_TRUE(Show_Msg_2(nullptr, "", "", 1, "", "", true, true, true)) << "the id is free at once";
  player.wait(0.3);
  Show_Msg_1(owner, "خبر", "", 1, "باشه", false, false);
  player.wait(0.3);
  // This kind of box, with both flags false, ignores the veil altogether: it stays open and
  // nothing is heard.
  tap_corner();
  EXPECT_TRUE(player.holds("text خبر"));
  player.tap("باشه");
  EXPECT_THAT(heard, ElementsAre("1 Cancel", "1 Cancel", "1 No", "OnDisabel_Msg_1 1"));
}

TEST_F(Dialogs, AnUntitledBoxLeavesOutItsHeadingAndItsRule) {
  Control_canovas_Msgbox* box = Show_Msg_2(owner, "", "به سینما بروید؟", 5, "بله", "خیر", true, true, true);
  player.wait(0.3);
  EXPECT_FALSE(box->Title_text_Msg_2->object().active());
  EXPECT_TRUE(player.holds("text سینما") && player.holds("tidy"));
  player.tap("بله");
  player.wait(1.1);
  // The same id is used again with a title, and the heading that was off for the untitled box has
  // to be there.
  box = Show_Msg_2(owner, "پرسش", "متن", 5, "بله", "خیر", true, true, true);
  player.wait(0.3);
  EXPECT_TRUE(player.holds("text پرسش"));
}

TEST_F(Dialogs, CountersEndOnTime) {
  const Ref<ui::Text> number = Show_ContingNumber(owner, 4, 3)->Text_ContingNumber;
  const Ref<ui::Text> timer = Show_Timer_Level(owner, 5, 30)->Text_Timer_Level;
  // The counter starts on its full 3, while the timer of 30 seconds already reads 29.
  EXPECT_EQ(number->text + " " + timer->text, "۳ ۲۹");
  player.wait(1.9);
  EXPECT_EQ(number->text, "۱");
  EXPECT_TRUE(heard.empty());
  player.wait(0.3);
  EXPECT_TRUE(player.holds("hears bell"));
  // This brings the time to 1.9 + 0.3 + 27.7 = 29.9 seconds: the timer shows zero but has not
  // reported. The next 0.2 seconds carry it past 30.
  player.wait(27.7);
  EXPECT_EQ(timer->text, "۰");
  EXPECT_NE(timer->color, kWhite);
  EXPECT_THAT(heard, ElementsAre("On_EndOf_ContingNumber 4"));
  player.wait(0.2);
  EXPECT_EQ(heard.back(), "On_EndOf_Timer_Level 5");
}

TEST_F(Dialogs, FadeLetsTapsThroughOrEndsOnOne) {
  // A fade out of 2 seconds falls evenly from 1, so it is at 0.5 after one second. The Ref turns
  // false once the image has been destroyed, which is checked at 2.3 seconds.
  const Ref<ui::Image> fade = Show_Fade_Ani_Text(kBlack, 1, owner, 2, kFadeOut, "-1", false, 40)->pnl_Fade_Text_Ani;
  EXPECT_EQ(fade->color.a, 1);
  player.wait(1);
  EXPECT_NEAR(fade->color.a, 0.5, 0.02);
  EXPECT_FALSE(ui::element_at({640, 360}));
  player.wait(1.3);
  EXPECT_FALSE(fade);

  // With -1 as its duration the fade does not end by itself: it still shows its words after 3
  // seconds and goes on a tap. Two reports are expected for this id, against one for the fade
  // above.
  Show_Fade_Ani_Text(kBlack, 2, owner, -1, kFadeIn, "صبح روز بعد", true, 40);
  player.wait(3);
  EXPECT_TRUE(player.holds("text صبح"));
  tap_corner();
  player.wait(0.2);
  EXPECT_FALSE(Find_MsgBox_WithId(2));
  EXPECT_THAT(heard, ElementsAre("On_EndOf_Fade_Ani_Text 1", "On_EndOf_Fade_Ani_Text 2", "On_EndOf_Fade_Ani_Text 2"));
}

// The words over a fade (the helmet's thanks after a crash, a trailer being loaded) are readable even where the
// caller asks for a small size.
TEST_F(Dialogs, TheWordsOverAFadeAreReadableWhateverSizeIsAsked) {
  Show_Fade_Ani_Text(kBlack, 3, owner, -1, kFadeIn, "در حال بارگیری...", false, 8);
  player.wait(1.5);
  EXPECT_TRUE(player.holds("text بارگیری"));
  EXPECT_TRUE(player.holds("tidy"));
}

TEST_F(Dialogs, PopupToastBarAndTimerReportBack) {
  instantiate(Canvas_WinAndGameover::kTemplate).require<Canvas_WinAndGameover>().Set_Active_Statuse(owner, false, 8);
  Pm_Show::Show_Toast_Ingame("one", 1, true);
  Pm_Show::Show_Toast_Ingame("two", 9, true);
  // Toasts that are up together share one text, a line each, and each line leaves at its own time.
  EXPECT_TRUE(player.holds("text \"one\ntwo\"") && player.holds("text باختی") && player.holds("not text برنده"));
  player.wait(1.1);
  EXPECT_TRUE(player.holds("not text one"));
  tap_corner();
  // With game time stopped, the timer below still has to tick, twice in 2.2 seconds at one second
  // each.
  set_time_scale(0);
  owner->add<TimerMeClass>().StartConfigTimer("Egg", 1, owner, true);
  player.wait(2.2);
  EXPECT_THAT(heard, ElementsAre("On_EndShow_Toast_WG 8", "Egg_TimerTick 0", "Egg_TimerTick 0"));
}

TEST_F(Dialogs, WaitingPanelGivesUp) {
  Ref<Object> panel;
  build([&] { content::screen::canvas("Test", 0, {content::waiting_panel().ref(panel)}); });
  panel->set_active(true);
  // The panel has to last 49.5 seconds and be gone at 50.5, so its limit lies between the two.
  player.wait(49.5);
  EXPECT_TRUE(player.holds("text \"لطفا صبر کنید.\""));
  player.wait(1);
  EXPECT_FALSE(panel->active());
}

// The box is opened in the city, and the change to scene 1 happens behind it. It has to be there
// still, and take its tap, after the loading words have gone.
TEST_F(Dialogs, GameOverBoxOutlivesTheLoadingScreen) {
  player.enter_scene(kCityScene);
  Tools_projects::Game_over("باختی", "دوباره", "باشه", false);
  EXPECT_TRUE(is_rumbling());
  player.run(R"(
    expect text "لطفا صبر کنید"
    expect saved scenemaigerdbestsf 1
    until 3 scene 1
    expect not text "لطفا صبر کنید"
    tap "باشه"
    expect not text "باختی")");

  find<scenemanigerbest>()->LoadSceneWithNumber(kOnlyShowLoading);
  std::vector<std::string> shown;
  // The condition never holds, so the wait runs its full 2.5 seconds and its result is dropped.
  // Only changes of the text are kept, which makes the list independent of the frame rate: none to
  // three dots, then round again.
  std::ignore = player.wait_for(2.5, [&] {
    const std::string text = find<PNLCHANGESCENE>()->TextLoading->text;
    if (shown.empty() || shown.back() != text) shown.push_back(text);
    return false;
  });
  EXPECT_TRUE(player.holds("scene 1"));
  EXPECT_THAT(shown, ElementsAre("لطفا صبر کنید", "لطفا صبر کنید.", "لطفا صبر کنید..", "لطفا صبر کنید...",
                                 "لطفا صبر کنید", "لطفا صبر کنید."));
}

}  // namespace
