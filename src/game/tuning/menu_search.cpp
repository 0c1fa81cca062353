/*
 * Searches the labels under a menu's entries and fills a fixed set of result buttons with the
 * matches. Query and labels go through the same normalising, so they can be compared byte by byte.
 * A search clears the old results, collects matches into btns and texts, and then shows them.
 * These two lists run in step: index i in both belongs to result button i, and a click on it is
 * passed to the entry's own button.
 */
#include "game/tuning/menu_search.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/text/unicode.h"

namespace game {
namespace {

/// A run of characters that all stand for the same letters.
struct LetterForms {
  // Both ends belong to the range; a single character has the same value twice.
  char32_t first, last;
  // May hold two letters, as for 0xfefb, or none, as for 0x200c, which drops the character.
  std::u32string_view plain;
};

/// Labels are kept in plain letters, but a query may be pasted in joined forms or typed on an Arabic keyboard.
constexpr LetterForms kForms[] = {
    {0xfe81, 0xfe82, U"آ"}, {0xfe8d, 0xfe8e, U"ا"},  {0xfe8f, 0xfe92, U"ب"}, {0xfe95, 0xfe98, U"ت"},
    {0xfe99, 0xfe9c, U"ث"}, {0xfe9d, 0xfea0, U"ج"},  {0xfea1, 0xfea4, U"ح"}, {0xfea5, 0xfea8, U"خ"},
    {0xfea9, 0xfeaa, U"د"}, {0xfeab, 0xfeac, U"ذ"},  {0xfead, 0xfeae, U"ر"}, {0xfeaf, 0xfeb0, U"ز"},
    {0xfeb1, 0xfeb4, U"س"}, {0xfeb5, 0xfeb8, U"ش"},  {0xfeb9, 0xfebc, U"ص"}, {0xfebd, 0xfec0, U"ض"},
    {0xfec1, 0xfec4, U"ط"}, {0xfec5, 0xfec8, U"ظ"},  {0xfec9, 0xfecc, U"ع"}, {0xfecd, 0xfed0, U"غ"},
    {0xfed1, 0xfed4, U"ف"}, {0xfed5, 0xfed8, U"ق"},  {0xfed9, 0xfedc, U"ک"}, {0xfedd, 0xfee0, U"ل"},
    {0xfee1, 0xfee4, U"م"}, {0xfee5, 0xfee8, U"ن"},  {0xfee9, 0xfeec, U"ه"}, {0xfeed, 0xfeee, U"و"},
    {0xfef1, 0xfef4, U"ی"}, {0xfefb, 0xfefc, U"لا"}, {0xfb56, 0xfb59, U"پ"}, {0xfb7a, 0xfb7d, U"چ"},
    {0xfb8a, 0xfb8b, U"ژ"}, {0xfb8e, 0xfb91, U"ک"},  {0xfb92, 0xfb95, U"گ"}, {0xfbfc, 0xfbff, U"ی"},
    {0x0643, 0x0643, U"ک"}, {0x064a, 0x064a, U"ی"},  {0x200c, 0x200c, U""}};

std::u32string plain_form(char32_t character) {
  for (const LetterForms& forms : kForms) {
    if (character >= forms.first && character <= forms.last) return std::u32string(forms.plain);
  }
  // A character outside the table stands for itself.
  return {character};
}

}  // namespace

std::string Search_menu::NormalizeForSearch(std::string_view input) {
  std::u32string plain;
  for (const char32_t character : decode_utf8(latin_digits(input))) plain += plain_form(character);
  // Trimming comes last, so that spaces left at an end once a character before or after them was
  // dropped go too.
  return std::string(trimmed(lower_case(encode_utf8(plain))));
}

void Search_menu::Serch_Click_Ui() {
  Clear_result();
  Search = NormalizeForSearch(_TMP_InputField->text());
  // An empty string is found in every label, so without this stop a blank query would list the
  // whole menu.
  if (Search.empty()) return log_info("Not empty saerached..");
  for (Object* entry : Sari->children()) {
    // Entries that the menu has switched off are not offered.
    if (!entry->active_self()) continue;
    for (const ui::Text* label : entry->all_in_children<ui::Text>()) {
      // There is no break after a match, so an entry with two matching labels gives two results.
      if (NormalizeForSearch(label->text).find(Search) == std::string::npos) continue;
      // Pushed even if the entry has no button, to keep the two lists in step; the null is checked
      // where the button is used.
      btns.push_back(entry->get<ui::Button>());
      texts.push_back(label->text);
    }
  }
  Show_Result();
}

void Search_menu::Cleare_ClickUi() {
  Clear_result();
  _TMP_InputField->set_text("");
}

void Search_menu::Btns_result_ClickUi(int btn_Number) {
  // The number comes from the clicked result button, and the results may have been cleared or be
  // fewer than the buttons.
  if (btn_Number < 0 || btn_Number >= std::ssize(btns) || !btns[btn_Number]) {
    return log_error("Error Btns_result_ClickUi : no result {}", btn_Number);
  }
  btns[btn_Number]->clicked();
}

void Search_menu::Clear_result() {
  btns.clear();
  texts.clear();
  // Show_Result only switches buttons on, so the ones from a longer earlier search must be
  // switched off here.
  for (const Ref<Object>& result : Btn_show_Result) result->set_active(false);
  if (scrollRect) scrollRect->set_scroll(0);
}

void Search_menu::Show_Result() {
  if (btns.empty()) return log_info("No result: {}", Search);
  // With 12 matches and 8 buttons, the first 8 are shown and counted in the log; the other 4 stay
  // in btns.
  const std::size_t count = std::min(btns.size(), Btn_show_Result.size());
  log_info("{} Result: {}", count, Search);
  for (std::size_t i = 0; i < count; ++i) {
    const Object& result = Btn_show_Result[i]->set_active(true);
    const ui::Icon* entry_icon = btns[i] ? btns[i]->object().get_in_children<ui::Icon>() : nullptr;
    // An empty name replaces the icon left by an earlier search when the entry has none.
    if (auto* icon = result.get_in_children<ui::Icon>()) icon->set_name(entry_icon ? entry_icon->name() : "");
    if (auto* label = result.get_in_children<ui::Text>()) label->text = texts[i];
  }
}

}  // namespace game
