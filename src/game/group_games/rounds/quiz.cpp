/*
 * Runs the question loop: beginning a round asks the first question, and each right answer asks
 * the next until a wrong one, or a group's full count, ends it. The base class keeps the count and
 * the expected answer, while the derived quizzes supply questions through ask(). The arithmetic
 * quiz also blocks answers while its question is being typed. Ending a round stops routines, so
 * state that an animation leaves half done is restored in on_end or on_prepare.
 */
#include "game/group_games/rounds/quiz.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/ui/text/unicode.h"
#include "game/group_games/result_panel.h"

namespace game {
namespace {

constexpr double kSquareScale = 0.8;

// Seconds.
constexpr double kPopTime = 1.0 / 3, kFlashTime = 0.5, kTypingTime = 0.05;

/// Wrong by a little, or by half or double.
double altered(double result) {
  // The upper bound is exclusive. Doubling or halving 0 would give the right result again, so 0 is
  // only shifted. A result of 12 becomes 13 to 15, 9 to 11, 24 or 6.
  switch (rng().whole(0, result == 0 ? 2 : 4)) {
    case 0: return result + rng().whole(1, 4);
    case 1: return result - rng().whole(1, 4);
    case 2: return result * 2;
    default: return result / 2;
  }
}

}  // namespace

void Quiz::on_prepare() {
  Sum_Asked = 0;
  Refresh_response();
  Backgrand_imgandaudio->color = kRestingTint;
}

void Quiz::Refresh_response() {
  Text_Statuse->text = persian_digits(endless ? fmt::format("{} امتیاز", Sum_Asked)
                                              : fmt::format("{}{}{}", Sum_Asked, progress_separator(), MAX_ASK));
}

void Quiz::Next_Ask() {
  // Checked before counting up, so a group's quiz finishes when question 20 has been answered
  // correctly, not when it is shown.
  if (!endless && Sum_Asked == MAX_ASK) return end_with(finished);
  ++Sum_Asked;
  Refresh_response();
  is_true_ask_result = ask();
}

void Quiz::Enter_Response_Ui_click(bool Uer_Response) {
  if (!is_on() || !takes_answers()) return;
  if (Uer_Response != is_true_ask_result) {
    // Runs before the lost signal, so that the remark is ready when a listener asks for it.
    on_wrong_answer(Uer_Response);
    return end_with(lost);
  }
  Next_Ask();
  Play_Audio_Corect_Response();
}

void Quiz::Play_Audio_Corect_Response() {
  object().require<AudioSource>().play();
  Backgrand_imgandaudio->color = kPureGreen;
  // A second right answer within half a second restarts the flash instead of having it cut short
  // by the earlier call.
  cancel_call("end_flash");
  call_after("end_flash", kFlashTime, [this] { Backgrand_imgandaudio->color = kRestingTint; });
}

void ColorQuiz::on_prepare() {
  Quiz::on_prepare();
  Text_Game_Color_Ditector_TextColorName->text = "-??\?-";
}

// The round may end while the square is still growing, so its full size is put back.
void ColorQuiz::on_end() { Image_GameColor_Ditector->object().set_local_scale(kSquareScale); }

bool ColorQuiz::ask() {
  const GD_obj& item = rng().pick(Items_Color);
  Image_GameColor_Ditector->color = item._Color;
  Text_Game_Color_Ditector_TextColorName->text = item._Color_Name;
  // The previous pop may still be running, and two would fight over the scale.
  stop_routines();
  start(over(kPopTime,
             [this](double share) { Image_GameColor_Ditector->object().set_local_scale(kSquareScale * share); }));
  return item.ItsTure;
}

Equation Equation::draw() {
  const auto with = [](int first, std::string_view sign, int second, double result) {
    const bool holds = rng().chance(0.5);
    return Equation{fmt::format("{} {} {} = {}", first, sign, second, holds ? result : altered(result)), result, holds};
  };
  const int operation = rng().whole(0, 4);
  // Sums and differences use numbers up to 98, products up to 9, and halves up to 19.
  const int largest = operation < 2 ? 98 : operation == 2 ? 9 : 19;
  const int x = rng().whole(1, largest + 1), y = rng().whole(1, largest + 1);
  switch (operation) {
    // The larger number goes first, so the result is never negative: 12 and 30 give 30 - 12 = 18.
    case 0: return with(std::max(x, y), "-", std::min(x, y), std::abs(x - y));
    case 1: return with(x, "+", y, x + y);
    case 2: return with(x, "×", y, x * y);
    // The divisor is fixed at 2 and y goes unused. Dividing as a double keeps halves, so 7 gives
    // 3.5.
    default: return with(x, "÷", 2, x / 2.0);
  }
}

void ArithmeticQuiz::on_prepare() {
  Quiz::on_prepare();
  Text_Game_Sum_And_Subtraction->text = "? ? ? = ?";
  Text_Game_Sum_And_Subtraction->color = kWhite;
  // A round that ended in mid-typing leaves this true, because the routine was stopped before
  // clearing it.
  Is_Runing_animition_Txt = false;
  reason_.clear();
}

bool ArithmeticQuiz::ask() {
  equation_ = Equation::draw();
  start(type_question());
  return equation_.holds;
}

// Answers are refused until the last character is out: "12 + 7 = 19" has 11 characters and takes
// about 0.55 seconds.
Routine ArithmeticQuiz::type_question() {
  ui::Text& shown = *Text_Game_Sum_And_Subtraction;
  Is_Runing_animition_Txt = true;
  shown.text.clear();
  shown.color = kPureCyan;
  for (const std::string_view character : characters_of(equation_.text)) {
    shown.text += character;
    co_await seconds(kTypingTime);
  }
  shown.color = kWhite;
  Is_Runing_animition_Txt = false;
}

void ArithmeticQuiz::on_wrong_answer(bool response) {
  reason_ = fmt::format("علت باخت : شما گفتید {} {} هست ولی جواب درست {} است.", replaced(equation_.text, " ", ""),
                        response ? "درست" : "غلط", equation_.Corect_Result);
}

}  // namespace game
