/*
 * Opens and closes the phone and drives its pages, mission text, route list, games and messages.
 * Show_Mobile_Btn creates the whole canvas and destroys it again, so page state lasts as long as
 * one opening. During a mission on_enable goes straight to the mission page, where three routines
 * blink the text, type it and vary its sound side by side. A game starts in two steps: offer_game
 * shows a box, and the answer comes back to on_message under the same id. The flags of
 * SaveRuntTime decide which actions are open.
 */
#include "game/phone_media/phone.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/device/wall_clock.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui.h"
#include "game/city/guide/route_guide.h"
#include "game/city/missions/mission_runner.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/dialogs/notices.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/local_player_scene.h"

namespace game {
namespace {

using enum PhoneGame;
using Tools_projects::Show_ToastMessage;

struct GameOffer {
  PhoneGame game;
  std::string_view title, text;
};

// offer_game looks a game up here and uses the result unchecked, so a new PhoneGame value needs a
// row before it can be offered.
constexpr GameOffer kOffers[] = {
    {kSnakesAndLadders, "بازي مار و پله",
     "توضیح بازی:\n\nاین بازی را میتوانید 1 تا 4 نفره انجام بدید ابتدا روی تاس کلیک کنید و سپس مهر ها را "
     "خودتان تکان دهید و روی صفحه بیاورید."},
    {kTicTacToe, "بازي دوز", "توضیح بازی:\n\nاین بازی 2 نفره هست مهره ها را به نوبت به صفحه بازی بکشید و بازی کنید."},
    {kColors, " بازی تشخیص رنگ",
     "توضیح بازی:\n در این بازی در وسط صفحه یک اسم رنگ نمایش داده میشود و در پشت آن یک رنگ نمایش داده "
     "میشود که شما باید تشخیص بدید رنگ نوشته شده با رنگ پشت یکی و درست هست یا نه که باید سریع دکمه درسته "
     "یا غلط را کلیک کنید در مدت زمان 30 ثانیه هر چه قدر بیشتر پاسخ صحیح بدید رکورد جدید تری میزنید.\n "
     "مزایا بازی تشخیص رنگ : افزایش سرعت عمل و دقت زیاد + سرگرمی زیاد + مسابقه با دوستان + افزایش هوش"},
    {kArithmetic, " بازی جمع و تفریق",
     "توضیح بازی:\n در این بازی چند نفره در وسط صفحه جمع و تفریق یا ضرب و تقسیم نمایش داده میشود که شما "
     "باید حساب کنید که حاصل درست هست یا خیر و سپس روی دکمه های درسته یا غلطه کلیک کنید. در مدت زمان 60 "
     "ثانیه هر چه قدر بیشتر پاسخ صحیح بدید رکورد جدید تری میزنید.\n مزایا بازی جمع و تفریق : یادگیری جمع "
     "و تفریق سریع + افزایش هوش و بهتر شدن حافظه + سرگرمی زیاد + مسابقه با دوستان + افزایش سرعت عمل و "
     "دقت "},
    {kTwoCars, "بازی رانندگی با 2 ماشین",
     "توضیح بازی:\n  در این بازی شما 2 ماشین دارید که همزمان باید با کلیک کردن به سمت هر ماشین آن ها را "
     "حرکت بدید تا به موانع نخورید .\n مزایا این بازی : افزایش سرعت عمل و دقت + سرگرمی زیاد "},
};

constexpr double kResultTime = 5;  // seconds

/// The device's time, which goes on while the phone is open however the game's time is slowed: the minute turns within
/// a second of the device's.
class DeviceClock final : public Component {
  void on_enable() override { start(keep_time()); }

  Routine keep_time() {
    for (;;) {
      const DateTime::Fields time = wall_time().fields();
      // Two digits each, so five past nine reads 09:05.
      object().require<ui::Text>().text = fmt::format("{:02}:{:02}", time.hour, time.minute);
      co_await real_seconds(1);
    }
  }
};

}  // namespace

void Show_Mobile_Btn::Show_Mobile_Clickui() { Is_Mobile_On() ? Hide_Mobile() : Just_Cerate_mobile(); }

// Inactive objects are searched too, so a phone that exists but is hidden counts as on, and the
// button closes it instead of creating a second.
bool Show_Mobile_Btn::Is_Mobile_On() const { return find<Mobile_Maniger>(Inactive::kInclude); }

void Show_Mobile_Btn::Hide_Mobile() {
  // The component sits on a child of the canvas, so the parent has to go; destroying its own
  // object would leave an empty canvas behind.
  if (const Mobile_Maniger* phone = find<Mobile_Maniger>(Inactive::kInclude)) phone->object().parent()->destroy();
}

void Show_Mobile_Btn::Just_Cerate_mobile() { instantiate(kTemplate); }

void Show_Mobile_Btn::Restart_Mobile() {
  Hide_Mobile();
  Just_Cerate_mobile();
}

void Mobile_Maniger::on_enable() {
  Set_Text_Level();
  Clock_Txt->object().get_or_add<DeviceClock>();
}

// The popups are instantiated on their own, not under the phone, so they would outlast it. Those
// whose time has already run out are null here and are skipped.
void Mobile_Maniger::on_destroy() {
  for (const Ref<Object>& popup : result_popups_) {
    if (popup) popup->destroy();
  }
}

// Exactly the given page is switched on and the others off. A page that is neither one of the four
// panels nor in `pages` is not shown, yet all the rest are hidden.
void Mobile_Maniger::show_page(Ref<Object> page) {
  for (const Ref<Object>& other : {Pnl_Main_op, Pnl_Levely, Pnl_Map, Pnl_Run_Locate}) other->set_active(other == page);
  for (const Ref<Object>& other : pages) set_active(other, other == page);
}

void Mobile_Maniger::Close_Mobile_ClickUi() { Ref(find<Show_Mobile_Btn>(Inactive::kInclude))->Hide_Mobile(); }

void Mobile_Maniger::Set_Text_Level() {
  if (!SaveRuntTime::Is_Level_Run) return;
  show_page(Pnl_Levely);
  // A second call during the typing would otherwise leave two routines adding letters to the same
  // text.
  stop_routines();
  start(Start_Ani_text());
  start(Start_Ani_text2());
  // This one comes after Start_Ani_text2, which enables the typing source: its loop lasts just as
  // long as that source is enabled.
  start(Start_pich_sound());
}

Routine Mobile_Maniger::Start_Ani_text() {
  // Ten steps of 0.3 seconds make three seconds. Even steps are red and odd ones white, so the
  // last, step 9, leaves the text white.
  for (int blink = 0; blink < 10; ++blink) {
    _Text_Levely->color = blink % 2 == 0 ? Color{1, 0.36, 0.32} : kWhite;
    co_await seconds(0.3);
  }
}

Routine Mobile_Maniger::Start_Ani_text2() {
  // The characters are views into this local copy. Typing takes 0.1 seconds for each, and the
  // shared text may be replaced during that time.
  const std::string text = Level_Maniger::txt_toz_level;
  const std::vector<std::string_view> characters = characters_of(text);
  AudioSource& typing = _Text_Levely->object().require<AudioSource>();
  _Text_Levely->text.clear();
  typing.set_enabled(true);
  // A driver has no hand free to scroll to a new line, so the box follows it as it begins. The box is whole lines
  // tall, and its end shows them whole.
  auto* page = _Text_Levely->object().get_in_parents<ui::ScrollView>();
  double overflow = 0;
  for (const std::string_view character : characters) {
    _Text_Levely->text += character;
    if (page) {
      // The layout has to be brought up to date first, or max_scroll would still describe the text
      // without the new character.
      ui::update_layout();
      // It scrolls just when the overflow has grown. If max_scroll runs 0, 0, 40, 40, the page
      // moves once, at the first 40, and a player who scrolls back is left alone until the next
      // line.
      if (page->max_scroll() > overflow) page->set_scroll(overflow = page->max_scroll());
    }
    co_await seconds(0.1);
  }
  // This also ends Start_pich_sound, which sees the disabled source at its next turn, within about
  // 0.4 seconds.
  typing.set_enabled(false);
  _Text_Levely->color = kWhite;
  // The shared text is read again, so one that changed during the typing is shown in its latest
  // form.
  _Text_Levely->text = Level_Maniger::txt_toz_level;
}

Routine Mobile_Maniger::Start_pich_sound() {
  AudioSource& typing = _Text_Levely->object().require<AudioSource>();
  while (typing.enabled()) {
    typing.pitch = rng().real(1.3, 2.1);
    typing.volume = rng().real(0, 0.2);
    co_await seconds(0.4);
  }
}

Map_Maniger& Mobile_Maniger::_mapManiger() { return *Ref(find<Map_Maniger>(Inactive::kInclude)); }

void Mobile_Maniger::Open_List_Locate_UiClick() {
  if (SaveRuntTime::Is_Level_Run) return Show_ToastMessage("در هنگام مرحله مسیریابی ممکن نیست.");
  const Map_Maniger& guide = _mapManiger();
  show_page(guide.is_guiding() ? Pnl_Run_Locate : Pnl_Map);
  // The label is written even when the list of destinations shows; it is then hidden with its
  // panel.
  Pnl_Run_Locate->children().front()->require<ui::Text>().text = "در حال رفتن به " + guide.Name_Locate;
}

void Mobile_Maniger::Cancel_Run_Locate_Uiclick() {
  if (SaveRuntTime::Is_Level_Run) return Show_ToastMessage("در حالت مرحله امکان لغو نیست.");
  show_page(Pnl_Map);
  _mapManiger().Cancel_Show_Locate();
}

// Open_List_Locate_UiClick later shows this name as the place the player is on the way to.
void Mobile_Maniger::Set_Name_Locate_Clickui(std::string_view name) { _mapManiger().Name_Locate = name; }

void Mobile_Maniger::Set_Locate_and_Start_Q_Clickui(int id) { _mapManiger().Set_Locate_and_Start_Q(id); }

void Mobile_Maniger::offer_game(PhoneGame game) {
  if (SaveRuntTime::MultiPlayer_Is) return;
  const GameOffer& offer = *std::ranges::find(kOffers, game, &GameOffer::game);
  // The enum value doubles as the id of the box, which is how on_message finds the game again.
  MSGBOX_TAZO::Show_Msg_2(&object(), offer.title, offer.text, static_cast<int>(game), "شروع بازی", "برگشت", true, true,
                          true);
}

void Mobile_Maniger::on_message(const Message& message) {
  if (message.name != kBoxAnswered) return;
  log_info("OnAction_Msg_2 Recived id: {}  action: {}", message.texts.at(0), message.texts.at(1));
  for (const auto& [game, panel] : games) {
    // Answers to other boxes pass through here as well. For kColors the box id is 8, so its panel
    // opens just when box 8 was answered with YES.
    if (answer_of(message, static_cast<int>(game)) != MSGBOX_TAZO::YES) continue;
    panel->set_active(true);
    panel->broadcast({.name = kStartGame});
  }
}

bool Mobile_Maniger::writing_message() const { return message_input && message_input->object().active(); }

void Mobile_Maniger::Send_pm() {
  const std::string text = message_input->text();
  if (SaveRuntTime::MultiPlayer_Is && text.empty()) return Show_ToastMessage("متن نمی تواند خالی باشد.");
  // The text was copied above, before the field is emptied. In single player the field is emptied
  // too, although nothing is sent; an empty message in multiplayer returns earlier.
  message_input->set_text("");
  if (!SaveRuntTime::MultiPlayer_Is) return Show_ToastMessage("این بخش فقط در چند نفره کار میکند.");
  const Ref me = Local_Player_Scene::local();
  // The host tells when it has gone out.
  me->Send_Pm_all_Group(message_on_wire(me->Get_Name_Player(), text), false);
}

void Mobile_Maniger::Show_Toast_WG(Object* target, bool Is_Win, int id, bool Is_Delete_Text) {
  const Ref popup = &instantiate(Canvas_WinAndGameover::kTemplate).require<Canvas_WinAndGameover>();
  // Remembered so that on_destroy can remove the popup if the phone closes before its time is up.
  result_popups_.emplace_back(popup->object());
  popup->Set_Active_Statuse(target, Is_Win, id);
  if (Is_Delete_Text) {
    popup->keep_to_badge();
    for (const Ref<Object>& panel : {popup->Win_Gameover, popup->Win_msg})
      panel->children()[0]->require<ui::Image>().color = {1, 0, 0, 0.1};
  }
  // The timer belongs to the popup, not to the phone, so several popups can run at once, each with
  // its own five seconds.
  popup->call_after("Destroy_This", kResultTime, &Canvas_WinAndGameover::Destroy_This);
}

}  // namespace game
