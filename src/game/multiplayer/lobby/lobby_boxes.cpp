/*
 * Builds the lobby's and the room's message boxes on top of `MSGBOX_TAZO`. Questions go to an
 * owner, whose `on_message` passes the answer on to `answer_connection_help`; warnings have no
 * owner. Box ids link a box to its answer and let others see whether it is up.
 */
#include "game/multiplayer/lobby/lobby_boxes.h"

#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/tools.h"

namespace game {

void show_warning(std::string_view title, std::string_view text, int id, Lasts lasts) {
  if (auto* box = MSGBOX_TAZO::Show_Msg_1(nullptr, title, text, id, "باشه", lasts == Lasts::kAcrossScenes, true))
    box->Set_Title_Color_Red();
}

void ask_in_lobby(Object& owner, std::string_view title, std::string_view text, int id, std::string_view yes,
                  std::string_view no, bool urges_yes) {
  auto* box = MSGBOX_TAZO::Show_Msg_2(&owner, title, text, id, yes, no, true, true, true);
  // The call may give no box, and then there is no title to colour and no button to shake.
  if (!box) return;
  box->Set_Title_Color_Red();
  if (urges_yes) box->Shake_Btn_Yes();
}

// Both wordings share one checklist: `searching` picks the text for each of the two placeholders.
// The owner must forward its messages to `answer_connection_help`, or the video button does
// nothing.
void show_connection_help(Object& owner, bool searching) {
  const std::string text = fmt::format(
      "موارد زیر را بررسی کنید:\n \n  - یادتون باشه به هیچ عنوان فیلتر شکن تو هیچ کدام از گوشی ها روشن نباشه یا وصل در "
      "حال کارکردن نباشه چون باعث میشه {} برای دیگران گروه نمایش داده نمیشه که وصل بشوند.\n \n"
      "  - حتما به این نکته توجه داشته باشین که {} چون بعد از انتخاب آب و هوا و شروع بازی فردی نمی تواند وارد گروه "
      "بشود.\n \n"
      "  - اگر موارد بالا را با دقت انجام دادین ولی باز هم نمی توانید وصل بشوید به دیگر گوشی ها , حتما بخش ' آموزش چند "
      "نفره ' را با دقت مجددا مشاهده کنید. ",
      searching ? "گروه براتون نمایش داده نشه یا اگر ایجاد کننده گروه باشید"
                : "گروه نمایش داده نشه یا اگر فیلتر شکن شما روشن باشد",
      searching
          ? "ایجاد کننده گروه باید صبر کند و بعد از اینکه همه به گروه پیوستند دکمه 'آماده ایم شروع بازی' را کلیک کند"
          : "شما باید صبر کنید و بعد از اینکه همه به گروه پیوستند دکمه 'آماده ایم شروع بازی' را کلیک کنید");
  ask_in_lobby(owner, "چرا نمیاره ؟", text, kHelpBox, "ویدیو آموزشی چند نفره", "بازگشت", false);
}

// Looks the boxes up by id, so it doesn't matter who opened them.
bool group_end_is_told() {
  return MSGBOX_TAZO::Find_MsgBox_WithId(kNotConnectedBox) || MSGBOX_TAZO::Find_MsgBox_WithId(kGroupEndedBox);
}

void answer_connection_help(const Message& message) {
  if (answer_of(message, kHelpBox) == MSGBOX_TAZO::YES) Tools_projects::Video_Amozesh_MultiPlayer();
}

}  // namespace game
