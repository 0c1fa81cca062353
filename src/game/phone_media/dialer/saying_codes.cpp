/*
 * Builds a list of dial codes whose whole effect is to show a text in a message box. A code given
 * as a list of lines goes through translates(), which joins them and hands the result to says();
 * the others call says() directly. The codes have no needs, and the list is built anew at each
 * call.
 */
#include "game/foundation/dialogs/message_box.h"
#include "game/phone_media/dialer/codes.h"

namespace game {
namespace {

/// They share one box, so a second cannot open over the first.
DialCode says(std::string_view digits, std::string_view title, std::string text) {
  // The capture copies `text` whole but `title` only as a view, so a title must outlive the code,
  // as the literals below do.
  return {digits, {}, unconfirmed([=] { MSGBOX_TAZO::Show_Msg_1(nullptr, title, text, 0, "بازگشت", false, true); })};
}

DialCode translates(std::string_view digits, std::initializer_list<std::string_view> lines) {
  std::string text = " ";
  for (const std::string_view line : lines) text.append("\n         ").append(line);
  return says(digits, "ترجمه:", text);
}

}  // namespace

std::vector<DialCode> saying_codes() {
  return {
      translates("296143875",
                 {"七転八起", "هفت بار بیفت، هشت بار بلند شو.", "بعد از هر شکست برخیز و راهت را ادامه بده."}),
      translates("228570639", {"百善孝为先", "«از میان صد کار نیک، نیکی به پدر و مادر اول است.»"}),
      translates("263917048",
                 {"不怕慢，就怕站", "از آهسته رفتن نترس، از ایستادن بترس.", "پیشرفت آهسته بهتر از توقف است."}),
      says("240685193", "قرآن",
           "ای کسانی که ایمان آورده‌اید، بر ایمان خود استوار بمانید."),
      says(
          "279351602", "",
          "دو کودک بر سر گردویی دعوا کردند تا یکی زخمی شد و هر دو گردو را انداختند و رفتند.\n"
          "مرد دانایی آن را شکست، دید پوچ است و گریست.\n"
          "پرسیدند چرا گریه می‌کنی؟ گفت: دنیا هم مثل همین گردوست؛ بر سرش می‌جنگیم و آخر می‌بینیم که خالی بود."),
      says("215049387", "پندانه:",
           " \nزندگی دکمه بازگشت ندارد. هر روز تازه فرصتی است برای کار نیک و کمک به دیگران؛ آن را از دست نده.\n\n"
           "نام نیکو گر بماند ز آدمی\nبه کزو ماند سرای زرنگار"),
  };
}

}  // namespace game
