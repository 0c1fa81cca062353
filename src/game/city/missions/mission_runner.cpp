/*
 * Carries a mission from its start message to the garage. The story's routines wait here for
 * messages and finishes, while contacts, zones and the timer all end in Game_over_Level. One
 * status gates the judging: a win or a loss counts only while it is None, so whichever comes first
 * decides and later reports are ignored. A loss ends the running routines and offers a retry box,
 * whose answer comes back through on_message and either plays the trial afresh or leads to the
 * garage.
 */
#include "game/city/missions/mission_runner.h"

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/physics/collision.h"
#include "engine/scene/find.h"
#include "game/city/guide/route_guide.h"
#include "game/city/missions/mission_car.h"
#include "game/city/missions/mission_list.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/options/driving_options.h"
#include "game/foundation/tools.h"
#include "game/foundation/vibration.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/phone_media/phone.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"
#include "game/vehicle/car/mission_contacts.h"

namespace game {
namespace {

using enum Statuse_Level_Game;

constexpr int kWinBox = 43637, kLossFade = 552, kBanner = 564261;

Map_Maniger& guide() { return *Ref(find<Map_Maniger>(Inactive::kInclude)); }

Show_Mobile_Btn& phone_button() { return *Ref(find<Show_Mobile_Btn>(Inactive::kInclude)); }

/// With those of that id that are still closing.
void Delete_object_msg(int id) {
  while (const Control_canovas_Msgbox* box = MSGBOX_TAZO::Find_MsgBox_WithId(id)) box->object().destroy();
}

}  // namespace

// The old box goes first, because the deletion by id would take the new one with it.
void fade(int id, double duration, std::uint8_t kind) {
  Delete_object_msg(id);
  MSGBOX_TAZO::Show_Fade_Ani_Text(kBlack, id, nullptr, duration, kind, "-1", false, 8);
}

void close_phone() { phone_button().Hide_Mobile(); }

MissionId Level_Maniger::Get_Main_L() { return WhatherSetUI::LE_A; }

Object& Level_Maniger::level_object(int index) {
  return *Ref(Tools_projects::_Get_ManagePlayercontroler())->Level_objs.at(index);
}

// Keeps the player's own handling and throttle for on_destroy to put back. Each contact is turned
// into an id from the mission, the step and the name of what was hit; Game_over_Level then
// compares it with the running trial.
void Level_Maniger::on_create() {
  own_behaviour_ = SaveRuntTime::Behvior_Number;
  own_sliding_throttle_ = SaveRuntTime::Status_Keshoi;
  Car::on_any_contact.connect(*this, [this](Car&, const Collision& contact) {
    const int level = Get_Main_L().number;
    const std::string& name = contact.other.object().name();
    if (const auto id = game_over_by_contact(level, Curent_level_Iner, name)) Game_over_Level(*id);
  });
}

void Level_Maniger::on_destroy() {
  Behvior_Set_Ui::Click_menu_Select_Behvior(own_behaviour_);
  SaveRuntTime::Status_Keshoi = own_sliding_throttle_;
  // The text is static and would otherwise outlive this runner.
  txt_toz_level.clear();
}

void Level_Maniger::on_message(const Message& message) {
  // Comes before the other cases, so a wait ends even when the same message is also handled below.
  if (awaited_ == std::pair(message.name, message.number)) awaited_.reset();
  if (message.name == "load_levels") {
    Curent_level_Iner = message.number;
    begin_story(*this);
  }
  if (message.name == kBoxClosed && message.number == kWinBox) Tools_projects::Get_Garaje();
  // The rest concerns a trial; before begin_trial there is nothing to lose or retry.
  if (!trial_) return;
  // With no timer running timer_box_ is empty and equals no number, so a late message from a
  // removed timer does nothing.
  if (message.name == kLevelTimerEnded && message.number == timer_box_) Game_over_Level(trial_->id);
  if (const std::string_view answer = answer_of(message, trial_->retry_box); !answer.empty()) {
    answer == MSGBOX_TAZO::YES ? try_trial() : Tools_projects::Get_Garaje();
  }
}

void Level_Maniger::tell(std::string_view text) {
  txt_toz_level = replaced(text, "fdfdfr", Local_Player_Scene::Get_Name_Player_static());
  phone_button().Restart_Mobile();
  Play_S(3);
}

// Each guiding gets a new number, so an arrival reported for guiding 3 cannot end the wait for
// guiding 4.
Routine Level_Maniger::guide_to(Ref<Object> target) {
  guide().Set_Locate_and_Start_Level(&object(), *target, ++guidings_);
  return message_from(Map_Maniger::kArrived, guidings_);
}

void Level_Maniger::Off_Map() { guide().Cancel_Show_Locate(); }

void Level_Maniger::Set_Flash(Object* target, double height) {
  Flash->set_parent(target ? target : &object());
  Flash->set_active(target);
  if (target) Flash->set_pose({target->position() + kUp * height});
}

Object& Level_Maniger::Set_Detector_level(bool status, Vec3 pos, bool Big_Size) {
  constexpr Vec3 kBig{3}, kSmall{0.44652027, 0.19999997, 0.39477718};
  // Switching it off first makes it report a player who is inside it already.
  detector->set_active(false).set_local_scale(Big_Size ? kBig : kSmall).set_position(pos).set_active(status);
  beacon->set_local_scale(Big_Size ? 5 : 2).set_position(pos).set_active(status);
  return *detector;
}

void Level_Maniger::Play_S(double pitch) {
  auto& cue = object().require<AudioSource>();
  cue.pitch = pitch;
  cue.play();
}

// There is one slot for the awaited message. A new wait overwrites what a stopped routine left in
// it, so two routines must not wait here at the same time.
Routine Level_Maniger::message_from(std::string_view name, int id) {
  awaited_.emplace(name, id);
  return until([this] { return !awaited_; });
}

// The story that calls this is among the routines that end, so nothing after the call would run.
// The trial is kept in the member for later tries.
void Level_Maniger::begin_trial(Trial trial) {
  trial_ = std::move(trial);
  try_trial();
}

// The routines must stop before the new try starts, or it would be stopped with them. Back at
// None, the try can be won or lost again.
void Level_Maniger::try_trial() {
  stop_routines();
  _statuseLevelGame = None;
  start(trial_->play());
}

void Level_Maniger::start_timer(int box, int duration) {
  Delete_object_msg(box);
  MSGBOX_TAZO::Show_Timer_Level(&object(), box, duration);
  timer_box_ = box;
}

void Level_Maniger::stop_timer() {
  if (timer_box_) Delete_object_msg(*timer_box_);
  timer_box_.reset();
}

// Until this sets the id, finish_ is empty and Win_Level ignores each report. The wait ends on the
// status, so stop_judging releases it too.
Routine Level_Maniger::finish(int id) {
  finish_ = id;
  return until([this] { return _statuseLevelGame == Wind; });
}

void Level_Maniger::Win_Level(int Id_win) {
  if (_statuseLevelGame == None && Id_win == finish_) store_progress();
}

void Level_Maniger::Game_over_Level(int Id_Gameover) {
  if (_statuseLevelGame != None || !trial_ || Id_Gameover != trial_->id) return;
  // Set before anything else, so that a second contact or the timer returns at the check above.
  _statuseLevelGame = GameOverd;
  finish_.reset();
  stop_timer();
  // Ends the try, including a routine that reported the loss itself. offer_retry has to start
  // after this to survive it.
  stop_routines();
  Off_Map();
  Set_Detector_level(false);
  if (trial_->freezes_car) Set_Freeze_Active_Car(true);
  start(offer_retry());
}

Routine Level_Maniger::offer_retry() {
  Vibration::Vibrate(50);
  tell(":(");
  show_Win_Or_Gameover(false, false);
  fade(kLossFade, 2, kFadeIn);
  co_await seconds(2);
  fade(kLossFade, 1, kFadeOut);
  Ref(MSGBOX_TAZO::Show_Msg_2(&object(), "متاسفانه موفق نشدی", trial_->lose_text, trial_->retry_box, "دوباره",
                              "رفتن به گاراژ", true, true, true))
      ->Shake_Btn_Yes();
}

// Game_over_Level and Win_Level both demand None, so neither acts after this until another try
// begins.
void Level_Maniger::stop_judging() {
  _statuseLevelGame = Wind;
  stop_timer();
}

void Level_Maniger::store_progress() {
  stop_judging();
  const MissionId next = mission_after(Get_Main_L());
  // Progress only moves forward: replaying an early mission leaves later ones open, and a second
  // call for the same win changes nothing.
  if (next > WhatherSetUI::Get_1_L()) WhatherSetUI::Set_1_L(protected_progress(next), false);
}

void Level_Maniger::win(std::string_view text) {
  store_progress();
  // The routine gets its own copy of the text, as it runs on after the caller's view may have
  // ended.
  start(congratulate(std::string(text)));
}

Routine Level_Maniger::congratulate(std::string text) {
  tell("عالی بودی");
  show_Win_Or_Gameover(true, false);
  co_await seconds(2);
  MSGBOX_TAZO::Show_Msg_1(&object(), "تبریک موفق شدی", text, kWinBox, "باشه", false, true);
}

void Level_Maniger::show_Win_Or_Gameover(bool IsWin, bool is_delete_txt) {
  if (auto* phone = find<Mobile_Maniger>(Inactive::kInclude))
    phone->Show_Toast_WG(nullptr, IsWin, kBanner, is_delete_txt);
}

}  // namespace game
