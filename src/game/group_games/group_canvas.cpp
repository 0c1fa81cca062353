/*
 * Plays one phone's part in a group match. Opening shows the rules, a start clears the boxes and
 * counts down, and the round's two signals become reports to the host. A loss shows its result at
 * once, while a finish is just reported, and You_Win() or You_Gameover() puts up the panel later.
 * The start, the restart and the exit go through the manager, which keeps the player list.
 */
#include "game/group_games/group_canvas.h"

#include "engine/ui/controls/button.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/group_games/manager.h"
#include "game/multiplayer/local_player_scene.h"

namespace game {
namespace {

constexpr int kRulesBox = 2234, kRestartBox = 4537;

MultiPlayer_maniger_City& manager() { return *Ref(find<MultiPlayer_maniger_City>()); }

}  // namespace

void GroupGameCanvas::on_create() {
  round->lost.connect(*this, &GroupGameCanvas::Main_Main_Gameover);
  round->finished.connect(*this, &GroupGameCanvas::Report_Server_Win);
}

void GroupGameCanvas::on_disable() {
  // The base gives the camera and the city's controls back and removes the countdown, so it must
  // still run here.
  GameForm::on_disable();
  remove_boxes();
}

void GroupGameCanvas::remove_boxes() {
  // The list is emptied before the boxes go, and a box that is already gone is skipped.
  for (const Ref<Object>& box : std::exchange(boxes_, {})) {
    if (box) box->destroy();
  }
}

void GroupGameCanvas::Start_Game_0_ShowMsg(bool Is_server) {
  const std::string text = fmt::format("{}\n \n توضیح بازی:\n {}{}{}",
                                       Is_server ? "روی دکمه شروع کلیک کنید تا بازی برای همه شروع شود."
                                                 : "صبر کنید تا ایجاد کننده گروه بازی را شروع کند.",
                                       game_.aim, game_.benefits, game_.hint);
  const Ref box =
      MSGBOX_TAZO::Show_Msg_2(&object(), game_.title, text, kRulesBox, "شروع بازی", "", false, false, false);
  boxes_.emplace_back(box->object());
  if (game_.red_title) box->Set_Title_Color_Red();
  // No is hidden on all phones and Yes stays on the host alone, so the others have no answer to
  // give.
  box->Btn_No_Msg_2->object().set_active(false);
  box->Btn_Yes_Msg_2->object().set_active(Is_server);
}

void GroupGameCanvas::on_message(const Message& message) {
  // Without the base's handler the end of the countdown would not begin the round.
  GameForm::on_message(message);
  // The restart box has its buttons the other way round: Yes waits for the others and No breaks
  // their games off.
  if (answer_of(message, kRulesBox) == MSGBOX_TAZO::YES || answer_of(message, kRestartBox) == MSGBOX_TAZO::NO)
    manager().Start_Game_0();
}

void GroupGameCanvas::Start_Game_Main() {
  remove_boxes();
  count_down(3);
}

void GroupGameCanvas::Report_Server_GameOver() {
  if (const auto* me = Local_Player_Scene::local()) me->Cmd_Send_Request_Gameover_To_Server_TWG_1(me->id_text());
}

void GroupGameCanvas::Report_Server_Win() {
  if (const auto* me = Local_Player_Scene::local())
    me->Cmd_Send_Request_Win_To_Server_TWG_1(me->id_text(), me->Get_Name_Player());
}

// The host's own report may be answered at once, and the answer must not be overwritten.
void GroupGameCanvas::Main_Main_Gameover() {
  You_Gameover("", Verdict::kOthersStillPlay);
  Report_Server_GameOver();
}

void GroupGameCanvas::You_Win(std::string_view name_wined) {
  Show_Pnl_Result_Race(true);
  Set_Txt_How_Wined_Name(Verdict::kWon, name_wined);
}

// Runs with an empty name right after the player's own loss; a later call with the winner's name
// replaces that text and popup.
void GroupGameCanvas::You_Gameover(std::string_view name_wined, Verdict statuse_wined) {
  Show_Pnl_Result_Race(false);
  Set_Txt_How_Wined_Name(statuse_wined, name_wined);
}

void GroupGameCanvas::Show_Pnl_Result_Race(bool Is_Win) {
  round->end();
  manager().Show_Toast_WG(Is_Win);
  result.show(Is_Win ? "بردی" : "باختی", Is_Win ? kPureGreen : kPureRed, round->remark(Is_Win));
  // Restarting is for the host alone, and the text below tells the others to stay and ask for it.
  result.Btn_Yes_Regame->set_active(net::is_host());
  result.Txt_Warning_Regame->text =
      net::is_host() ? "اگر اطمینان دارید که بازی همه دوستان تمام شده میتوانید بازی را با دکمه زیر شروع مجدد کنید."
                     : "اگر دوباره میخواهید این بازی را بازی کنید این صفحه را ترک نکنید و بعد از این که همه بازیکن ها "
                       "بازیشان تمام شد از ایجاد کننده گروه بخواهید روی دکمه شروع مجدد کلیک کند.";
}

void GroupGameCanvas::Set_Txt_How_Wined_Name(Verdict statuse, std::string_view Name_f) {
  result.Txt_How_Wined_Name->text =
      statuse == Verdict::kOthersStillPlay
          ? "ديگر بازيکن ها در حال بازي کردن هستند لطفا صبر کنید بازی آن ها تمام شود."
          : fmt::format("بازیکن {}{}", Name_f, statuse == Verdict::kWon ? " آفرین برنده شدی :)" : " برد.");
}

void GroupGameCanvas::Regame_InServer_uiclick() {
  // With no match running there is nobody to interrupt, so the question is skipped.
  if (!manager().IS_Game_Run_TWG_1()) return manager().Start_Game_0();
  auto* box = MSGBOX_TAZO::Show_Msg_2(&object(), "هشدار",
                                      "بازیکن های دیگر در حال بازی کردن هستند آیا میخواهید بازی آن ها را قطع کنید و "
                                      "مجدد شروع کنید؟ یا صبر میکنید بازی آن ها تمام شود و سپس بازی را اجرا میکنید؟",
                                      kRestartBox, "صبر میکنم بازی دیگر دوستان تمام شود", "قطع همه بازی ها و شروع مجدد",
                                      true, true, true);
  if (!box) return;
  box->Set_Title_Color_Red();
  // Kept so that a start, or the closing of the canvas, takes the box away even if it was not
  // answered.
  boxes_.emplace_back(box->object());
}

void GroupGameCanvas::Close_Game_Mainui_clickui() { manager().Close_Game_0(); }

}  // namespace game
