/*
 * Builds and runs five kinds of box from one template: one button, two buttons, countdown, level
 * timer and fade. The MSGBOX_TAZO functions go through show, which refuses a second box of the
 * same kind and id and lets a setter fill in the right part. Each setter begins with open, which
 * records the owner and id and stops older routines. A tap or the end of a routine notifies the
 * owner, and close then hides the part at once and destroys the object after a delay, during which
 * closing_ silences further taps.
 */
#include "game/foundation/dialogs/message_box.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics.h"
#include "engine/ui/text/unicode.h"
#include "game/foundation/tools.h"

namespace game {
namespace {

constexpr Color kWarningColor{1, 0.3, 0.3};

// Seconds.
constexpr double kScaleInTime = 0.2;
constexpr double kNumberGrowthTime = 1 / 1.5;
constexpr double kBoxRemovalDelay = 1, kCounterRemovalDelay = 4, kFadeRemovalDelay = 0.1;
// Passed as a fade's transition time, it skips the animation, applies the end colour and leaves
// the box open.
constexpr double kStays = -1;
constexpr double kFadeWordsSize = 30;  ///< canvas units: the least that words over the fade are drawn at

void set_label(Object& button, std::string_view text) {
  // Inactive children are searched too, so a hidden label is found as well.
  Ref(button.get_in_children<ui::Text>(Inactive::kInclude))->text = text;
}

Routine grow(Ref<Object> part, double duration) {
  // The size is read when grow is called and is what the part grows to, so the part must be at its
  // normal size then. One scaled to 0 would stay at 0.
  const Vec3 full = part->local_scale();
  return over(duration, [=](double share) { part->set_local_scale(full * share); });
}

Routine tremble(Ref<Object> button) {
  constexpr Vec3 kJolt{5, 0, 0};
  co_await seconds(1.2);
  for (int jolt = 0; jolt < 10; ++jolt) {
    // Even jolts go 5 to the right and odd ones 5 back, so after ten the button is where it began.
    // The steps are relative and need no stored position.
    button->set_local_position(button->local_position() + (jolt % 2 == 0 ? kJolt : -kJolt));
    co_await seconds(0.1);
  }
}

Control_canovas_Msgbox* show(std::string_view kind, int id,
                             const std::function<void(Control_canovas_Msgbox&)>& set_up) {
  const std::string name = fmt::format("{} Id: {}", kind, id);
  // The name acts as the lock: a second "Msg_2 Id: 120" is refused until the first is renamed on
  // closing. Boxes of different kinds may share an id.
  if (find_named(name)) {
    log_info(" dont access Created again This {}: {}", kind.starts_with("Msg_") ? "MSG" : kind, name);
    return nullptr;
  }
  // A failure while building ends in a toast and a null result, so null can mean either a
  // duplicate or a failed build.
  try {
    auto& box = instantiate(MSGBOX_TAZO::kTemplate).set_name(name).require<Control_canovas_Msgbox>();
    set_up(box);
    return &box;
  } catch (const std::exception& failure) {
    Tools_projects::Show_ToastMessage(fmt::format("ساختن قالب پیام ناموفق بود: {}", failure.what()));
    return nullptr;
  }
}

}  // namespace

std::string_view answer_of(const Message& message, int id) {
  const bool answers = message.name == kBoxAnswered && message.texts.size() == 2;
  // The id travels as text, so 120 is compared as "120". The returned view points into the message
  // and must not outlive it.
  return answers && message.texts[0] == std::to_string(id) ? message.texts[1] : std::string_view();
}

void Control_canovas_Msgbox::open(Object& part, Object* owner, int id) {
  part.set_active(true);
  Tareget_broadCastmsg = owner;
  id_pm = id;
  // Ends what an earlier use of the box started. A setter must therefore call open before it
  // starts its own routine, and a shake has to be started after the setter.
  stop_routines();
}

void Control_canovas_Msgbox::close(Object& part, double delay) {
  closing_ = true;
  // Routines stop before the scale is set to 0, since a grow still running would enlarge the part
  // again on its next step.
  stop_routines();
  part.set_local_scale(0);
  // The veil goes with the panel, so that the game takes taps again at once.
  for (const auto& veil : {pnlbackground_Msg_1, pnlbackground_Msg_2}) veil->object().set_active(false);
  // The new name frees the old one, so show can open a box with the same kind and id while this
  // one waits to be destroyed.
  object().set_name(fmt::format("DESTORYING...{} rnd:{}", id_pm, rng().whole(0, 300)));
  object().destroy(delay);
}

void Control_canovas_Msgbox::tell_owner(std::string_view message) {
  // An owner is optional; without one the message is dropped.
  if (Tareget_broadCastmsg) Tareget_broadCastmsg->send({.name = message, .number = id_pm});
}

void Control_canovas_Msgbox::Set_Msg_1(Object* owner, std::string_view title, std::string_view text, int id,
                                       std::string_view button, bool CancelWithExternalClick,
                                       bool is_KeepAcrossScenes) {
  open(*Msg_1, owner, id);
  Title_text_Msg_1->text = title;
  Txt_text_Msg_1->text = text;
  set_label(*Btn_1_Msg_1, button);
  pnlbackground_Msg_1->object().set_active(true);
  // The veil's object is shown in either case, and the flag only switches the component on it.
  pnlbackground_Msg_1->set_enabled(CancelWithExternalClick);
  start(grow(Msg_1, kScaleInTime));
  if (is_KeepAcrossScenes) Set_Msg_To_Ondestroyload();
}

void Control_canovas_Msgbox::Set_Msg_2(Object* owner, std::string_view title, std::string_view text, int id,
                                       std::string_view yes, std::string_view no, bool CancelWithExternalClick,
                                       bool close_on_answer, bool close_on_cancel) {
  open(*Msg_2, owner, id);
  Title_text_Msg_2->text = title;
  Txt_text_Msg_2->text = text;
  set_label(Btn_Yes_Msg_2->object(), yes);
  set_label(Btn_No_Msg_2->object(), no);
  pnlbackground_Msg_2->object().set_active(true);
  pnlbackground_Msg_2->set_enabled(CancelWithExternalClick);
  is_destroy_onClick_yesorno = close_on_answer;
  is_destroy_onClick_Cancel = close_on_cancel;
  start(grow(Msg_2, kScaleInTime));
}

void Control_canovas_Msgbox::Set_Title_Color_Red() {
  // Both titles are coloured, so it does not matter which of the two parts is in use.
  Title_text_Msg_1->color = kWarningColor;
  Title_text_Msg_2->color = kWarningColor;
}

void Control_canovas_Msgbox::Set_Msg_To_Ondestroyload() { object().keep_across_scenes(); }

void Control_canovas_Msgbox::Shake_Btn_Yes() { start(tremble(Btn_Yes_Msg_2->object())); }
void Control_canovas_Msgbox::Shake_Btn_No() { start(tremble(Btn_No_Msg_2->object())); }

void Control_canovas_Msgbox::Btn_Yes_Click() { Send_broadcast_msg(MSGBOX_TAZO::YES); }
void Control_canovas_Msgbox::Btn_No_Click() { Send_broadcast_msg(MSGBOX_TAZO::NO); }
void Control_canovas_Msgbox::Btn_Cancel_Click() { Send_broadcast_msg(MSGBOX_TAZO::CANCEL); }

void Control_canovas_Msgbox::Send_broadcast_msg(std::string_view answer) {
  // The object outlives its closing by a second, and a second tap in that time must not send
  // another answer.
  if (closing_) return;
  if (Tareget_broadCastmsg) {
    Tareget_broadCastmsg->broadcast({.name = kBoxAnswered, .texts = {std::to_string(id_pm), std::string(answer)}});
  }
  // Cancel has a flag of its own. If the flag that applies is false the box stays open and can
  // answer again.
  if (answer == MSGBOX_TAZO::CANCEL ? is_destroy_onClick_Cancel : is_destroy_onClick_yesorno) {
    close(*Msg_2, kBoxRemovalDelay);
  }
}

void Control_canovas_Msgbox::Destroy_Dialogs() {
  if (closing_) return;
  if (Tareget_broadCastmsg) Tareget_broadCastmsg->broadcast({.name = kBoxClosed, .number = id_pm});
  close(*Msg_1, kBoxRemovalDelay);
}

void Control_canovas_Msgbox::Set_ContingNumber(Object* owner, int id, int start_number) {
  open(*Pnl_ContingNumber, owner, id);
  Text_ContingNumber->text = persian_digits(start_number);
  start(Start_ContingNumber(start_number));
}

Routine Control_canovas_Msgbox::Start_ContingNumber(int start_number) {
  // From 3, the digits 3, 2 and 1 each play the sound and grow for 0.67 s, two seconds in all, and
  // then 0 appears with the bell. The colour turns at 2. A start of 0 or less skips the loop, and
  // the owner is told at once.
  for (int count = start_number; count > 0;) {
    _AudioSource_ContingNumber->play();
    co_await grow(Text_ContingNumber->object(), kNumberGrowthTime);
    if (--count <= 2) Text_ContingNumber->color = kWarningColor;
    Text_ContingNumber->text = persian_digits(count);
    if (count < 1) _AudioSource_Bell->play();
  }
  tell_owner(kCountdownEnded);
  close(*Pnl_ContingNumber, kCounterRemovalDelay);
}

void Control_canovas_Msgbox::Start_Timer_Level(Object* owner, int id, int start_number) {
  open(Text_Timer_Level->object(), owner, id);
  Text_Timer_Level->text = persian_digits(start_number);
  start(count_seconds(start_number));
}

Routine Control_canovas_Msgbox::count_seconds(int start_number) {
  const double end = now() + start_number;
  // The first number is one less than the start: with 10, the 9 stands for the first second and
  // the 0 for the last. Red and the ticking begin at 6, and the bell rings with the 0, a second
  // before the owner is told.
  for (int count = start_number - 1; count >= 0; --count) {
    const bool running_out = count <= 6;
    Text_Timer_Level->color = running_out ? kWarningColor : kWhite;
    Text_Timer_Level->text = persian_digits(count);
    if (running_out) _AudioSource_Timer_Level->play();
    if (count < 1) _AudioSource_Bell_Timer_Level->play();
    // Each wait is measured from the fixed end, so a late frame shortens the next wait and delays
    // do not add up. With 10 seconds, the 9 waits until 1 second has passed.
    co_await seconds(end - count - now());
  }
  tell_owner(kLevelTimerEnded);
  close(Text_Timer_Level->object(), kCounterRemovalDelay);
}

void Control_canovas_Msgbox::Start_Fade_Text_Ani(Color color, int id, Object* owner, double transitionTime,
                                                 std::uint8_t Type_Ani, std::string_view text, bool Is_Cancel_Click,
                                                 double text_size) {
  open(pnl_Fade_Text_Ani->object(), owner, id);
  // The text "-1" stands for no words and hides the label.
  txt_Fade->object().set_active(text != "-1");
  txt_Fade->text = text;
  // Words over the dark screen are read at a glance, on the smallest screen too, whatever size the caller asked.
  txt_Fade->style.size = std::max(text_size, kFadeWordsSize);
  // A fade that cannot be cancelled lets taps through to what lies beneath.
  // SendBroadFor_Fade_Ani_Text reads the same flag to decide whether to close.
  pnl_Fade_Text_Ani->element().pass_through = !Is_Cancel_Click;
  start(TransitionNumber(color, transitionTime, Type_Ani));
}

Routine Control_canovas_Msgbox::TransitionNumber(Color color, double transitionTime, std::uint8_t Type_Ani) {
  const auto Set_Color = [&](double share) {
    // At a share of 0.25 a fade in has alpha 0.25 and a fade out 0.75. Any other type leaves the
    // colour alone.
    if (Type_Ani == kFadeIn) pnl_Fade_Text_Ani->color = color.with_alpha(share);
    if (Type_Ani == kFadeOut) pnl_Fade_Text_Ani->color = color.with_alpha(1 - share);
  };
  // A time of 0 or less never enters the loop, so the division below has a positive divisor.
  for (double elapsed = 0; elapsed < transitionTime; elapsed += frame_time()) {
    Set_Color(elapsed / transitionTime);
    co_await next_frame();
  }
  co_await seconds(0.01);
  // The last step in the loop falls short of the full share, so the end colour is set exactly
  // here.
  Set_Color(1);
  tell_owner(kFadeEnded);
  // The owner is told in both cases, but a fade that stays has to be closed by a tap or by other
  // code.
  if (transitionTime != kStays) Destroy_Fade_Ani_Text();
}

void Control_canovas_Msgbox::SendBroadFor_Fade_Ani_Text() {
  if (closing_) return;
  tell_owner(kFadeEnded);
  // Closing stops the transition as well, so a tap that closes the box early keeps the routine
  // from sending its own end message.
  if (!pnl_Fade_Text_Ani->element().pass_through) Destroy_Fade_Ani_Text();
}

void Control_canovas_Msgbox::Destroy_Fade_Ani_Text() { close(pnl_Fade_Text_Ani->object(), kFadeRemovalDelay); }

namespace MSGBOX_TAZO {

Control_canovas_Msgbox* Find_MsgBox_WithId(int id) {
  const auto boxes = find_all<Control_canovas_Msgbox>(Inactive::kInclude);
  // Only the id is compared, not the kind, so among boxes that share one the first found is
  // returned.
  const auto found = std::ranges::find(boxes, id, &Control_canovas_Msgbox::id_pm);
  return found == boxes.end() ? nullptr : *found;
}

Control_canovas_Msgbox* Show_Msg_1(Object* owner, std::string_view title, std::string_view text, int id,
                                   std::string_view button, bool is_KeepAcrossScenes, bool CancelWithExternalClick) {
  // The lambda may capture by reference because show runs it before returning; the setter copies
  // or uses the arguments within that call.
  return show("Msg_1", id, [&](Control_canovas_Msgbox& box) {
    box.Set_Msg_1(owner, title, text, id, button, CancelWithExternalClick, is_KeepAcrossScenes);
  });
}

Control_canovas_Msgbox* Show_Msg_2(Object* owner, std::string_view title, std::string_view text, int id,
                                   std::string_view yes, std::string_view no, bool CancelWithExternalClick,
                                   bool is_destroy_onClick_yesorno, bool is_destroy_onClick_Cancel) {
  return show("Msg_2", id, [&](Control_canovas_Msgbox& box) {
    box.Set_Msg_2(owner, title, text, id, yes, no, CancelWithExternalClick, is_destroy_onClick_yesorno,
                  is_destroy_onClick_Cancel);
  });
}

Control_canovas_Msgbox* Show_ContingNumber(Object* owner, int id, int start_number) {
  return show("ContingNumber", id,
              [&](Control_canovas_Msgbox& box) { box.Set_ContingNumber(owner, id, start_number); });
}

Control_canovas_Msgbox* Show_Timer_Level(Object* owner, int id, int start_number) {
  return show("Timer_Level", id, [&](Control_canovas_Msgbox& box) { box.Start_Timer_Level(owner, id, start_number); });
}

Control_canovas_Msgbox* Show_Fade_Ani_Text(Color color, int id, Object* owner, double duration, std::uint8_t Type_Ani,
                                           std::string_view text, bool Is_Cancel_Click, double text_size) {
  return show("Fade_Ani_Text", id, [&](Control_canovas_Msgbox& box) {
    box.Start_Fade_Text_Ani(color, id, owner, duration, Type_Ani, text, Is_Cancel_Click, text_size);
  });
}

}  // namespace MSGBOX_TAZO
}  // namespace game
