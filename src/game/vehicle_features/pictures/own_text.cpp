/*
 * Each change to the words on the car goes through one stored string. The click handlers read it
 * with saved(), replace the words or the colour, and give the result to Save_txt, which writes it
 * and has Set_Text show it. Set_Text reads the string back through saved(), so its limits hold for
 * what is shown too.
 */
#include "game/vehicle_features/pictures/own_text.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "engine/ui/text/unicode.h"
#include "game/foundation/tools.h"
#include "game/vehicle_features/owner_choices.h"

namespace game {
namespace {

using Tools_projects::Split_chr_data;

constexpr std::string_view kOff = "1offtc";
constexpr int kLongestText = 149;  ///< UTF-16 units

}  // namespace

void txt_custom::on_start() { call_after("Set_Text", 1.45, &txt_custom::Set_Text); }

txt_custom::Writing txt_custom::saved() const {
  const std::string stored = OwnerChoices(*this).text(Save_Name, "1offtc&d");
  // At the last one, because the words may hold the separator themselves.
  const std::size_t cut = std::min(stored.rfind(Split_chr_data), stored.size());
  // Stored "hi&d&d2" is cut at 4 and gives the words "hi&d" and colour 2. With no separator, cut
  // is the whole length, so all of it is words and no number is left.
  const std::string text = stored.substr(0, cut);
  const int color = parse_int(stored.substr(std::min(cut + Split_chr_data.size(), stored.size()))).value_or(0);
  // A colour outside 0 to 4 reads as 0, so Set_Text can index kColors unchecked.
  return {text == kOff ? "" : utf16_prefix(text, kLongestText), color >= 0 && color < std::ssize(kColors) ? color : 0};
}

int txt_custom::curent_txt() const {
  // For a text of the player's own, find gives the end: with 6 built-in texts, 6 % 6 = 0. The list
  // must not be empty, as its size is the divisor.
  return (std::ranges::find(Txt_Array, saved().text) - Txt_Array.begin()) % std::ssize(Txt_Array);
}

void txt_custom::step(int by) {
  if (input_) input_->set_text_silently("");
  const int count = std::ssize(Txt_Array);
  // Adding count keeps a step back from the first text above zero: with 6 texts, (0 - 1 + 6) % 6 =
  // 5.
  Save_txt({std::string(Txt_Array[(curent_txt() + by + count) % count]), saved().color});
}

void txt_custom::Off_Txt_clickui() {
  Save_txt({"", saved().color});
  Tools_projects::Show_ToastMessage("خاموش شد.");
}

void txt_custom::Color_Chenge_ClickUi(int colour) { Save_txt({saved().text, colour}); }

void txt_custom::value_chengecustom_clickui(std::string_view typed) {
  if (utf16_length(typed) > kLongestText) return log_warning("the text for the car is too long");
  Save_txt({std::string(typed), saved().color});
}

void txt_custom::Save_txt(const Writing& writing) {
  prefs::set_string(Save_Name,
                    fmt::format("{}{}{}", writing.text.empty() ? kOff : writing.text, Split_chr_data, writing.color));
  Set_Text();
}

void txt_custom::Set_Text() {
  const Writing writing = saved();
  TextMesh& words = object().require<TextMesh>();
  words.set_text(writing.text);
  words.set_color(kColors[writing.color]);
  object().set_active(!writing.text.empty());
}

}  // namespace game
