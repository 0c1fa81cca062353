/*
 * Carries a solo game from the phone's start message through the countdown to its result. For a
 * quiz, the clock starts once the round has begun, and either the clock or the round's lost signal
 * leads to the same result method. That method stops both, updates the stored record and picks the
 * title. The two-cars form has no clock and leaves its record to the round.
 */
#include "game/group_games/phone/solo_forms.h"

#include "engine/device/preferences.h"
#include "engine/ui/text/unicode.h"
#include "game/group_games/rounds/quiz.h"
#include "game/phone_media/phone.h"

namespace game {
namespace {

constexpr int kResultPopup = 546;
constexpr int kWinningScore = 15;

struct Rating {
  int from;
  std::string_view title;
  Color color;
};

// Picks the first row that the score reaches, so the rows must stay in descending order. The row
// at 0 catches the rest, which keeps the dereference valid. A score of 14 reaches good_from in the
// arithmetic quiz (13) but not in the colour quiz (15), where it falls to the row at 10.
Rating rating_of(int score, const SoloQuiz::Rules& rules) {
  const Rating ratings[] = {{35, "معرکه بود", kPureGreen},
                            {30, "آفرین", kPureGreen},
                            {29, "دمت گرم", kPureGreen},
                            {rules.great_from, "عالی بودی", kPureGreen},
                            {rules.good_from, "خوب بودی", kPureYellow},
                            {10, "بدک نبود", kPureRed},
                            {3, "بیشتر تلاش کن!", kPureRed},
                            {0, "باختی", kPureRed}};
  return *std::ranges::find_if(ratings, [&](const Rating& rating) { return score >= rating.from; });
}

Color timer_color(int left) {
  return left >= 30 ? kWhite : left >= 20 ? kPureGreen : left >= 10 ? kPureYellow : left == 9 ? kPureCyan : kPureRed;
}

Mobile_Maniger& phone_of(const Object& form) { return *Ref(form.get_in_parents<Mobile_Maniger>()); }

}  // namespace

void SoloForm::on_message(const Message& message) {
  GameForm::on_message(message);
  if (message.name == Mobile_Maniger::kStartGame) Start_Game_Main();
}

void SoloQuiz::Start_Game_Main() {
  sh = rules_.seconds;
  Text_Timer->text = persian_digits(sh);
  Text_Timer->color = kWhite;
  count_down(2);
}

void SoloQuiz::timer_recored() {
  Text_Timer->text = fmt::format("{} ثانیه", persian_digits(--sh));
  Text_Timer->color = timer_color(sh);
  if (sh < 1) Show_Pnl_Result_Race();
}

void SoloQuiz::Show_Pnl_Result_Race() {
  cancel_calls();
  // When time runs out the round is still on and must be ended here. end() does not emit lost, so
  // this method is not entered again.
  round->end();
  const int score = round->object().require<Quiz>().Sum_Asked;
  // The default of -1 lets a first score count as a record, since scores are not negative.
  const bool is_record = score > prefs::get_int(rules_.record_key, -1);
  if (is_record) prefs::set_int(rules_.record_key, score);
  phone_of(object()).Show_Toast_WG(nullptr, is_record || score >= kWinningScore, kResultPopup, true);
  const Rating rating = is_record ? Rating{score, "رکورد زدی", kPureGreen} : rating_of(score, rules_);
  // sh reaches 0 only through the clock, so it tells a timeout from a wrong answer.
  result.show(rating.title, rating.color, sh < 1 ? std::string(rules_.time_up) : round->remark(false));
  result.Txt_How_Wined_Name->text = fmt::format("امتیاز فعلی: {}", persian_digits(score));
  result.Txt_Warning_Regame->text = fmt::format("بیشترین رکورد: {}", persian_digits(prefs::get_int(rules_.record_key)));
}

void Race2car_Game_SP::Show_Pnl_Result_Race() {
  result.show("*****************", kPureYellow, round->remark(false));
  // The round's remark already holds both the current and the best time, so these two lines are
  // hidden.
  result.Txt_How_Wined_Name->object().set_active(false);
  result.Txt_Warning_Regame->object().set_active(false);
}

void Race2car_Game_SP::Close_Game_Mainui_clickui() { phone_of(object()).Close_Mobile_ClickUi(); }

}  // namespace game
