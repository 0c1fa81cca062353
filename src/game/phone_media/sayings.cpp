/*
 * Gives a board one saying, by position in the table while a stored counter is at twenty or less,
 * and at random after that. The boards share a list that is built on first use and kept for the
 * run, and showing a saying moves the counter on. Random ones pass through the marker step that
 * names the speaker, while those in order skip it. The text is set by a delayed call, asked for at
 * the start by screen texts and when a board becomes visible.
 */
#include "game/phone_media/sayings.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphics.h"
#include "game/foundation/tools.h"

namespace game {
namespace {

constexpr std::string_view kCounter = "speak-khobe-w53";
// The first `kInOrder` sayings have to be free of markers. `kListLength` must be at least
// `kInOrder` and at most the length of `kSayings`, since both serve as index limits.
constexpr int kInOrder = 20, kListLength = 30;
constexpr std::string_view Next_Line = "\n \n";

/// Those that come in order show as they stand, so they carry no marker.
constexpr std::string_view kSayings[] = {
    "راه دراز با همسفر خوب کوتاه می‌شود.",
    "ده دقیقه زودتر راه بیفت تا عجله نکنی.",
    "چراغ دلت را روشن کن، جاده خودش پیدا می‌شود.",
    "مهربانی تنها باری است که ماشین را سبک‌تر می‌کند.",
    "پشت هر پیچ، منظره تازه‌ای منتظر است.",
    "کسی در خانه چشم به راه توست؛ آرام بران.",
    "بوق، گره هیچ ترافیکی را باز نکرده است.",
    "آینه برای یک نگاه است، نه برای ماندن در گذشته.",
    "هر سربالایی یک سرازیری به تو بدهکار است.",
    "درختی بکار که مسافر فردا زیر سایه‌اش بایستد.",
    "راه دادن به دیگران، از راه تو کم نمی‌کند.",
    "لبخند، گواهینامه ورود به همه دل‌هاست.",
    "کتاب خوب، سفری است که بنزین نمی‌خواهد.",
    "اگر راه را اشتباه رفتی، دور زدن عیب نیست.",
    "شهر، خانه بزرگ ماست؛ پاکیزه نگهش داریم.",
    "قدم‌های کوچک هر روز، از جهش‌های گاه‌به‌گاه جلو می‌زند.",
    "کمربند را ببند تا قصه‌ات ادامه داشته باشد.",
    "دوست خوب مثل چرخ یدکی نیست؛ همیشه حالش را بپرس.",
    "باران که آمد، هوای پیاده‌ها را داشته باش.",
    "امروز را خوب بران؛ دنده عقب ندارد.",
    "جاده با کسی مسابقه نمی‌دهد، تو هم نده.%ra",
    "نان را که قسمت کنی، سفره بزرگ‌تر می‌شود.%ma",
    "بارم سنگین است، دلم سبک.%ka",
    "صدای کوچک را امروز بشنو تا فردا خرج بزرگ نشود.%me",
    "چراغ قرمز، فرصت یک نفس عمیق است.%po",
    "سوغات خوب، خاطره‌ای است که تعریف می‌کنی.%mo",
    "هر مسافر یک قصه است؛ خوب گوش بده.%ta",
    "خسته که شدی بزن کنار؛ مقصد فرار نمی‌کند.%ra",
    "حرف شیرین، چای تلخ را هم خوردنی می‌کند.%ma",
    "دیر آمدم، ولی با دست پر آمدم.%ka",
    "پیچ را زیاد که سفت کنی می‌بُرد؛ آدم هم همین است.%me",
    "فاصله را نگه دار تا دوستی‌ها بماند.%po",
    "گم شدن، گاهی نشانی بهترین جای شهر است.%mo",
    "کوتاه‌ترین راه، همان است که بلدی.%ta",
};

constexpr std::pair<std::string_view, std::string_view> kSpeakers[] = {
    {"%ra", "یک راننده قدیمی"}, {"%ma", "مادربزرگ"}, {"%ka", "پشت یک کامیون"}, {"%me", "استاد مکانیک"},
    {"%po", "پلیس راه"},        {"%mo", "یک مسافر"}, {"%ta", "راننده تاکسی"},
};

/// The sayings of this run, chosen when the first board loads.
const std::vector<std::string_view>& Sentense_Saved_Runtime() {
  static const std::vector<std::string_view> list = [] {
    // Reads the counter without moving it. At 20 or less the list copies the table from its start,
    // which `Next_Text` relies on when it indexes by the counter; the last four of the 34 sayings
    // then stay out for this run. Above 20 the list is thirty random picks, and a saying may occur
    // twice.
    const bool in_order = Tools_projects::adad_use(kCounter, false) <= kInOrder;
    std::vector<std::string_view> chosen;
    for (int i = 0; i < kListLength; ++i) chosen.push_back(in_order ? kSayings[i] : rng().pick(kSayings));
    return chosen;
  }();
  return list;
}

}  // namespace

std::string Speak_khobe::Process_txt(std::string_view saying) {
  // The full stop before a marker goes first, so "word.%ka" becomes "word", a line with one space,
  // and then the speaker. A saying without a marker only loses its full stops.
  std::string text = replaced(saying, ".", "");
  for (const auto& [marker, speaker] : kSpeakers)
    text = replaced(text, marker, fmt::format("{}{}", Next_Line, speaker));
  return text;
}

void Speak_khobe::on_start() {
  if (object().get<ui::Text>()) call_after("Next_Text", 0.1, &Speak_khobe::Next_Text);
}

void Speak_khobe::on_visible() {
  // The flag rises when the text is set, not when the call is booked. A board that is disabled
  // during the wait has its call cancelled with the flag still down, so it asks again the next
  // time it becomes visible.
  if (!is_load_text) call_after("Next_Text", 1.2, &Speak_khobe::Next_Text);
}

void Speak_khobe::Next_Text() {
  is_load_text = true;
  const std::vector<std::string_view>& list = Sentense_Saved_Runtime();
  const int use = Tools_projects::adad_use(kCounter, true);
  // The counter starts from 1 and the list from 0: use 1 shows `list[0]`, use 20 shows `list[19]`,
  // and use 21 is the first random one. A value below 1 is also sent to the random branch, which
  // keeps the index in range.
  const std::string text = use >= 1 && use <= kInOrder ? std::string(list[use - 1]) : Process_txt(rng().pick(list));
  if (auto* _3DText = object().get<TextMesh>()) _3DText->set_text(text);
  if (auto* _2DText = object().get<ui::Text>()) _2DText->text = text;
}

}  // namespace game
