/*
 * Takes a group from the choice of a game through its match to the closing. The host opens
 * enrolment in Start_Game_0(), a phone that has the canvas answers from Start_Game_1(), and
 * Set_Player_List_TWG_1() enters the answers. Losers are struck off until one player is left, or a
 * player claims the goal, and Send_Win() ends the match and tells the phones. RunTime_Game_Name,
 * canvas_ and the player list tie the steps together: the name picks the arena, and a set canvas_
 * means that a game is open here.
 */
#include "game/group_games/manager.h"

#include "engine/core/log.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/dialogs/notices.h"
#include "game/foundation/tools.h"
#include "game/foundation/vibration.h"
#include "game/group_games/group_canvas.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/phone_media/phone.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"

namespace game {
namespace {

using Manager = MultiPlayer_maniger_City;
using Tools_projects::Show_ToastMessage;

constexpr int kScreenGameBox = 1, kCarGameBox = 6459, kExitBox = 654, kTooFewBox = 56546;
constexpr int kNoCarBox = 453, kOtherHasNoCarBox = 95, kResultPopup = 546;

// Seconds.
constexpr double kCarCheckTime = 0.6;
constexpr double kEnrolTime = 1;
constexpr double kLongestEnrolTime = 15;  ///< a phone that is busy gets this long to answer a start
constexpr double kPopupTime = 3;

constexpr Vec3 kCarLift{0, 1.5, 0};  ///< of its origin, over where its player started

Local_Player_Scene& me() { return *Ref(Local_Player_Scene::local()); }

Car* car_of(const Local_Player_Scene& player) { return player.vehicle() ? player.vehicle()->get<Car>() : nullptr; }

void warn(std::string_view title, std::string_view text, int id, std::string_view button, bool outlives_scene = false) {
  if (auto* box = MSGBOX_TAZO::Show_Msg_1(nullptr, title, text, id, button, outlives_scene, true))
    box->Set_Title_Color_Red();
}

void warn_of_missing_car() {
  // Says nothing to a player who has no car either, since check_own_car() has a text for that
  // case.
  if (!Tools_projects::Is_Cars_Active()) return;
  warn("توجه",
       "یکی از گوشی ها هنوز سوار ماشینی نشده است لطفا از او بخواهید سوار ماشین بشود و سپس شما بازی را مجدد درخواست "
       "بدید.",
       kOtherHasNoCarBox, "باشه");
}

}  // namespace

void Manager::on_create() { call_after("Chek_btn_gams_timer", 3, &Manager::Chek_btn_gams_timer); }

void Manager::Chek_btn_gams_timer() {
  for (const Ref<Object>& button : Btn_ON_in_Just_Server_MultiPlayer) set_active(button, net::is_host() && !canvas_);
}

void Manager::Set_Btn_off_When_plays_games(bool s) {
  for (const Ref<Object>& button : Btn_off_When_plays_games) set_active(button, s);
  // This reads canvas_, so callers set or clear it before they come here.
  Chek_btn_gams_timer();
}

void Manager::Show_Prefab_Canvas_Select_Games() {
  const ManagePlayercontroler* modes = Tools_projects::_Get_ManagePlayercontroler();
  if (modes && modes->PVH_Get_Off_Btn->active_self())
    return Show_ToastMessage("ابتدا از حالت مسافر بودن خارج شوید سپس روی این دکمه کلیک کنید.");
  // While the car check is pending a game has already been chosen, so the picker stays shut.
  if (!picker_ && !is_calling("Cerate_Game_timer")) picker_ = instantiate(kPickerTemplate);
}

void Manager::Disable_Prefab_Canvas_Select_Games() {
  if (picker_) picker_->destroy();
}

void Manager::Ask_Cerate_Game_Server_ClickUi(std::string_view NameGame) {
  const GroupGame* game = find_group_game(NameGame);
  if (!game) return;
  // The answer brings back the box's id but not the game, so the name has to be shared before it:
  // on_message() opens whatever RunTime_Game_Name holds.
  me().Rpc_Synce_RunTime_Game_Name(std::string(NameGame));
  const std::string_view boarding =
      " \n قبل از شروع این بازی شما و همه دوستان باید سوار یک ماشین دلخواه بشوید و سپس دکمه شروع پایین رو بزنید. \n "
      "\n";
  const std::string text =
      fmt::format("{}\n{} {}{}", game->question, game->with_cars ? boarding : "", game->aim, game->benefits);
  MSGBOX_TAZO::Show_Msg_2(&object(), game->title, text, game->with_cars ? kCarGameBox : kScreenGameBox, "درخواست بازی",
                          "بازگشت", false, true, true);
}

void Manager::on_message(const Message& message) {
  if (message.name != kBoxAnswered) return;
  log_info("OnAction_Msg_2 Recived id: {}  action: {}", message.texts.at(0), message.texts.at(1));
  if (answer_of(message, kScreenGameBox) == MSGBOX_TAZO::YES) {
    Disable_Prefab_Canvas_Select_Games();
    me().Rpc_Cerate_Game(RunTime_Game_Name);
  } else if (answer_of(message, kCarGameBox) == MSGBOX_TAZO::YES) {
    Disable_Prefab_Canvas_Select_Games();
    Show_ToastMessage("بررسی سوار بودن ماشین در همه گوشی ها....");
    // Pending before the phones are asked, because cancel_opening() ignores a refusal that finds
    // no such call.
    call_after("Cerate_Game_timer", kCarCheckTime, &Manager::Cerate_Game_timer);
    me().Rpc_Start_Chek_AllPlayers_GetonCar_1();
  } else if (answer_of(message, kExitBox) == MSGBOX_TAZO::NO) {
    // Yes is the button for staying, so No is what closes the game.
    net::is_host() ? Close_Game_In_Server_1() : Close_Game_In_Clint_1();
  }
}

void Manager::check_own_car() {
  if (Tools_projects::Is_Cars_Active()) return;
  me().Cmd_Cancel_Start_Game();
  warn("سوار ماشین نیستید.",
       net::is_host() ? "برای اجرا این بازی لازم هست شما و همه دیگر بازیکن ها حتما سوار یک ماشین باشید لطفا بروید و یک "
                        "ماشین دلخواه را سوار شوید و سپس بازی را اجرا کنید."
                      : "ایجاد کننده گروه درخواست بازی دارد که نیاز هست شما حتما سوار ماشینی بشوید لطفا همین الان سوار "
                        "یک ماشین بشوید و مجدد از ایجاد کننده گروه بخواهید مجدد بازی را اجرا کند.",
       kNoCarBox, "الان میرم ماشین سوار میشم");
}

void Manager::cancel_opening() {
  // The first refusal cancels the call and later ones end here, so several players without cars
  // cause one warning.
  if (!is_calling("Cerate_Game_timer")) return;
  log_info("Cmd_Cancel_Start_Game..");
  cancel_call("Cerate_Game_timer");
  warn_of_missing_car();
}

void Manager::Cerate_Game_timer() {
  // A slow phone's refusal may still be on its way, but the host can see for itself who drives.
  if (!std::ranges::all_of(find_all<Local_Player_Scene>(), [](const auto* player) { return car_of(*player); })) {
    return warn_of_missing_car();
  }
  log_info("Cerate_Game_timer ok");
  me().Rpc_Cerate_Game(RunTime_Game_Name);
}

void Manager::Cerate_Game_Main(std::string_view namegame) {
  const GroupGame* game = find_group_game(namegame);
  if (!game || canvas_) return;
  if (auto* phone = find<Show_Mobile_Btn>(Inactive::kInclude)) phone->Hide_Mobile();
  canvas_ = instantiate(game->canvas).require<GroupGameCanvas>();
  Set_Btn_off_When_plays_games(false);
  // at() throws for an id without an entry, so each game with cars needs its arena listed.
  if (game->with_cars) arenas.at(game->id).space->set_active(true);
  canvas_->Start_Game_0_ShowMsg(net::is_host());
}

void Manager::Start_Game_0() {
  // A restart comes this way too, and the old match's list, placing call and enrolment routine
  // must be gone before new ones are set up.
  end_match();
  enrolling_ = true;
  for (const auto* player : find_all<Local_Player_Scene>()) awaited_.insert(player->id_text());
  call_after("Set_Cars_Chenge_Pos", kEnrolTime, &Manager::Set_Cars_Chenge_Pos);
  start(Chek_Two_UserInGame());
  // Sent last, since Set_Player_List_TWG_1() turns away an answer that arrives before enrolling_
  // is set.
  me().Rpc_StartGame();
}

void Manager::Start_Game_1() {
  // A phone that has closed the game says so, and the host need not wait for it.
  if (!canvas_) return me().Cmd_Send_Request_Gameover_To_Server_TWG_1(me().id_text());
  const Car* car = canvas_->game().with_cars ? car_of(me()) : nullptr;
  me().Cmd_Send_Request_SetPlayers_TWG_1(me().id_text(), me().Get_Name_Player(),
                                         car ? std::to_string(car->net_id()) : "");
  remove_popup();
  canvas_->Start_Game_Main();
}

void Manager::Set_Player_List_TWG_1(Local_Player_Scene& player, std::string name) {
  const std::string id = player.id_text();
  // Ids stay in entered_ after their player is struck off, so a second answer neither enters them
  // again nor brings them back.
  if (!enrolling_ || !entered_.insert(id).second) return;
  awaited_.erase(id);
  // Counting entered_ and not the list keeps start points apart: if the first of two players has
  // gone, the third still gets 3 - 1 = 2, where the list's size would give 1 again.
  Player_List_TWG_1.push_back({player, id, std::move(name), static_cast<int>(entered_.size()) - 1});
  if (!is_calling("Set_Cars_Chenge_Pos")) place_car(Player_List_TWG_1.back());
}

void Manager::Set_Cars_Chenge_Pos() {
  for (const auto& entry : Player_List_TWG_1) place_car(entry);
}

void Manager::place_car(const struct_Player_List_TWG_1& entry) {
  const auto arena = arenas.find(RunTime_Game_Name);
  Car* car = entry.player ? car_of(*entry.player) : nullptr;
  if (!car || arena == arenas.end()) return;
  // The index is not wrapped, so an arena needs a start point for each player who can enter.
  const Pose& point = arena->second.start.at(entry.start_point);
  car->place_on_host(point.position, point.rotation);
}

Routine Manager::Chek_Two_UserInGame() {
  // Counted from the start of enrolment, so after the first second up to 14 more are left for slow
  // phones.
  const double last_moment = now() + kLongestEnrolTime;
  co_await seconds(kEnrolTime);
  while (!awaited_.empty() && now() < last_moment) co_await next_frame();
  enrolling_ = false;
  // entered_ counts those who have already lost as well: two who entered and one quick loss still
  // make a match, which the other wins at once.
  if (entered_.size() >= 2) {
    name_last_one_left();
    co_return;
  }
  Close_Game_In_Server_1();
  warn("خطا", "سایر بازیکن ها در مرحله اجرا این بازی را ترک کردند لطفا مجدد این بازی را شروع کنید.", kTooFewBox, "باشه",
       true);
}

void Manager::RemoveItem_Player_List_TWG_1(const std::string& NetId_Local_f) {
  awaited_.erase(NetId_Local_f);
  std::erase_if(Player_List_TWG_1, [&](const auto& entry) { return entry.NetId_Local == NetId_Local_f; });
  // During enrolment a lone player may still get rivals, so the routine above looks for a winner
  // once it is over.
  if (!enrolling_) name_last_one_left();
}

void Manager::name_last_one_left() {
  // An empty list names nobody, which is how reports that come after end_match() pass without
  // effect.
  if (Player_List_TWG_1.size() == 1) Send_Win(Player_List_TWG_1.front(), true);
}

void Manager::claim_win(const std::string& NetId_Local_f) {
  const auto entry = std::ranges::find(Player_List_TWG_1, NetId_Local_f, &struct_Player_List_TWG_1::NetId_Local);
  // After a win the list is empty, so a second claim finds no entry and the first one stands.
  if (entry != Player_List_TWG_1.end() && canvas_ && canvas_->game().has_goal) Send_Win(*entry, false);
}

// Taken by value because end_match() clears the list that the caller's entry lives in.
void Manager::Send_Win(struct_Player_List_TWG_1 winner, bool Is_Just_Action_Wined) {
  end_match();
  // The whole group may be breaking up.
  if (const auto* host = Local_Player_Scene::local())
    host->Rpc_Recive_Win_TWG_1(RunTime_Game_Name, winner.NetId_Local, winner.NamePlayer, Is_Just_Action_Wined);
}

void Manager::end_match() {
  Player_List_TWG_1.clear();
  awaited_.clear();
  entered_.clear();
  enrolling_ = false;
  cancel_call("Set_Cars_Chenge_Pos");
  stop_routines();
}

void Manager::Show_Toast_WG(bool Is_Win) {
  if (Is_Win) Vibration::Vibrate({0, 50, 100, 50, 100, 50, 100, 50, 100, 50}, -1);
  remove_popup();
  popup_ = instantiate(Canvas_WinAndGameover::kTemplate);
  auto& popup = popup_->require<Canvas_WinAndGameover>();
  popup.Set_Active_Statuse(nullptr, Is_Win, kResultPopup);
  // Either way the game's own result stays readable beside it.
  if (canvas_) canvas_->covers_city ? popup.keep_to_badge() : popup.stand_aside();
  popup_->destroy(kPopupTime);
}

void Manager::remove_popup() {
  if (popup_) popup_->destroy();
}

void Manager::Close_Game_0() {
  const bool host = net::is_host();
  auto* box = MSGBOX_TAZO::Show_Msg_2(
      &object(), "خروج",
      host ? "آیا میخواهید این بازی را برای همه بازیکن ها ببندید و خارج بشوید؟ \n با این کار اگر بازیکن دیگری در حال "
             "بازی کردن باشد برای او هم بازی تمام میشود."
           : "آیا میخواهید این بازی را ببندید و خارج بشوید؟ \n اگر بازی تمام نشده باشد و شما بازی را ترک کنید به عنوان "
             "بازنده در نظر گرفته میشوید.",
      kExitBox, "نمیرم", host ? "میخواهم این بازی در همه گوشی ها تمام شود." : "خروج", false, true, true);
  if (!box) return;
  box->Set_Title_Color_Red();
  // Kept so that the box goes too when the game is closed from elsewhere while it is open.
  exit_box_ = box;
}

void Manager::Close_Game_In_Server_1() {
  // With the list cleared first, the losses that closing phones report can name no last player.
  end_match();
  me().Rpc_Close_Game();
}

void Manager::Close_Game_In_Clint_1() {
  if (!canvas_) return;
  // The canvas just refers to the game, so this stays good after the canvas is destroyed.
  const GroupGame& game = canvas_->game();
  canvas_->Report_Server_GameOver();
  // It gives the view back at once, since the next game may open in this same frame.
  std::exchange(canvas_, nullptr)->object().set_active(false).destroy();
  remove_popup();
  if (exit_box_) exit_box_->object().destroy();
  Set_Btn_off_When_plays_games(true);
  if (!game.with_cars) return;
  // Without a car there is nothing to bring back, but the arena is switched off all the same.
  if (const Car* car = car_of(me()))
    car->Cmd_Set_pos_car_in_server(me().object().position() + kCarLift, me().object().rotation());
  arenas.at(game.id).space->set_active(false);
}

}  // namespace game
