/*
 * Looks for slips in the words of the game, both on its screens and in the strings of its source.
 * One function judges a text, and a table of examples tests that judge first. One test then plays
 * through several scenes and collects their texts, hidden ones too, while the other scans the
 * source files for string literals. Slips are added as failures without stopping, so a single run
 * lists them all.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/device/profile.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text/unicode.h"
#include "game/foundation/tools.h"
#include "support/game_test.h"

using namespace engine;

namespace {

/// Words that Persian doubles on purpose.
constexpr std::u32string_view kDoubledOnPurpose[] = {U"راه"};

bool is_latin_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
// There are two sets of these digits, the Persian and the Arabic, which look much alike but have
// different codes.
bool is_eastern_digit(char32_t c) { return (c >= U'۰' && c <= U'۹') || (c >= U'٠' && c <= U'٩'); }
// This is the whole Arabic block without its digits, so marks such as the Persian comma count as
// letters here.
bool is_persian_letter(char32_t c) { return c >= 0x0600 && c <= 0x06ff && !is_eastern_digit(c); }

bool is_word_character(char32_t c) {
  constexpr std::u32string_view kBetweenWords = U" \t\r\n.,:;!?،؛()[]{}«»\"'/\\+-=*<>|…";
  return kBetweenWords.find(c) == kBetweenWords.npos;
}

/// What a reader would take for a slip: a word twice over, two spaces between words, numbers written in two scripts of
/// digits, or a true or false in English in a Persian text.
std::vector<std::string> slips_in(std::string_view text) {
  const std::u32string characters = decode_utf8(text);
  std::vector<std::string> slips;
  std::u32string line;
  // One step past the end closes a last line that has no line break, and the size is tested first
  // so that nothing is read there. A line of spaces alone has no first word to search from, so it
  // gives no slip.
  for (std::size_t i = 0; i <= characters.size(); ++i) {
    if (i < characters.size() && characters[i] != U'\n') {
      line += characters[i];
      continue;
    }
    // Spaces at the start of a line indent it.
    if (line.find(U"  ", line.find_first_not_of(U' ')) != line.npos) slips.emplace_back("two spaces");
    line.clear();
  }
  std::vector<std::u32string> words;
  for (std::size_t i = 0; i < characters.size();) {
    const auto end = std::find_if_not(characters.begin() + i, characters.end(), is_word_character);
    if (end != characters.begin() + i) words.emplace_back(characters.begin() + i, end);
    // On a separator the end is i itself, and the i + 1 keeps the loop moving. For "a b" the steps
    // are: word "a", i = 1, separator, i = 2, word "b".
    i = std::max<std::size_t>(end - characters.begin(), i + 1);
  }
  // Numbers may repeat, as in a score of 10 - 10, so only words with something other than digits
  // can count as doubled.
  const auto has_letters = [](const std::u32string& word) {
    return std::ranges::any_of(word, [](char32_t c) { return !is_latin_digit(c) && !is_eastern_digit(c); });
  };
  // The separators are gone by now, so a word repeated across a comma or a line break counts as
  // well. Single characters are let off.
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (words[i] == words[i - 1] && words[i].size() > 1 && has_letters(words[i]) &&
        std::ranges::count(kDoubledOnPurpose, words[i]) == 0)
      slips.push_back("the word " + encode_utf8(words[i]) + " twice");
  }
  // Only words made wholly of digits are numbers. In "1 / ۲۰" both sides are, one in each script,
  // while the 2 of "city2" does not count.
  const auto number_in = [&](auto is_digit) {
    return std::ranges::any_of(words, [&](const std::u32string& word) { return std::ranges::all_of(word, is_digit); });
  };
  if (number_in(is_latin_digit) && number_in(is_eastern_digit)) slips.emplace_back("digits of two scripts");
  if (std::ranges::any_of(characters, is_persian_letter) &&
      std::ranges::any_of(words, [](const std::u32string& word) { return word == U"true" || word == U"false"; }))
    slips.emplace_back("true or false in English");
  return slips;
}

TEST(Slips, EachKindIsFoundAndItsLookAlikesAreNot) {
  for (const auto& [text, slip] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
           {"دیفرانسیل دیفرانسیل عقب", "the word دیفرانسیل twice"},
           {"1 / ۲۰", "digits of two scripts"},
           {"نکته:  در هنگام اجرا", "two spaces"},
           {"به جای آن false به کار رفت.", "true or false in English"},
           {"دیفرانسیل عقب", ""},
           {"پارچه‌ی راه راه", ""},
           {"۱ / ۲۰", ""},
           {"توضیح بازی:\n  در این بازی", ""},
           {"شبکه Wi-Fi و پورت 8080 در city2", ""},
           {"{} {} و {}", ""},
       }) {
    const std::vector<std::string> found = slips_in(text);
    // Only the first slip is compared, so each text in the table should hold one kind at most.
    EXPECT_EQ(found.empty() ? "" : found.front(), slip) << text;
  }
}

/// Each text of the scene's screens and of its world, shown or not, and each dropdown's caption with each of its
/// choices, as its row reads; the toasts too.
void expect_no_slips_on_the_screens(std::string_view where) {
  // A text on show can be collected twice, here and by the searches below, which does no harm
  // beyond repeating a failure.
  std::vector<std::string> texts = ui::visible_texts();
  for (const ui::Text* text : find_all<ui::Text>(Inactive::kInclude)) texts.push_back(text->text);
  for (const TextMesh* text : find_all<TextMesh>(Inactive::kInclude)) texts.push_back(text->text());
  for (const ui::Dropdown* dropdown : find_all<ui::Dropdown>(Inactive::kInclude)) {
    // The caption is looked for beside the dropdown, as a child of the same parent. Dropdowns
    // without one are passed over.
    const Object* row = dropdown->object().parent();
    const Object* caption = row ? row->find_child("Label") : nullptr;
    if (!caption || !caption->get<ui::Text>()) continue;
    // Joined as they are read, a caption that ends in the word its choice begins with shows up as
    // a doubled word.
    for (const std::string& choice : dropdown->options())
      texts.push_back(caption->get<ui::Text>()->text + " " + choice);
  }
  for (const std::string& text : texts) {
    for (const std::string& slip : slips_in(text)) ADD_FAILURE() << where << ": " << slip << " in «" << text << "»";
  }
}

TEST(Labels, NoScreenOfTheGameReadsWithASlip) {
  const TemporaryFolder profile;
  // Its notices are shown at the start.
  std::ofstream(profile.path() / "settings.toml") << "[window]\nwidth = 1\nfullscreen = \"yes\"\nwidth = = 3\n";
  playtest::Driver player({.profile = profile.path()});
  player.run("wait 1");
  expect_no_slips_on_the_screens("the start");
  player.run("garage\nwait 1");
  expect_no_slips_on_the_screens("the garage");
  player.run("ride\nboard");
  expect_no_slips_on_the_screens("the city");
  player.run("leave\ntap @Phone\ntap @ArithmeticGame\ntap @BoxYes\nanswer 1\nblunder");
  expect_no_slips_on_the_screens("a game lost");
  for (const int scene : {game::kPhotoScene, game::kRoomScene}) {
    player.enter_scene(scene);
    player.run("wait 1");
    expect_no_slips_on_the_screens(fmt::format("scene {}", scene));
  }
}

/// The texts of the game's code: each string, with the strings that follow it to make one, escapes read.
std::vector<std::pair<int, std::string>> texts_of_code(const std::string& code) {
  std::vector<std::pair<int, std::string>> texts;
  // Holds the text being put together and the line where it began, until a string comes that no
  // other string follows.
  std::optional<std::pair<int, std::string>> open;
  int line = 1;
  // A small scanner that steps over comments and character literals, so that a quote inside them
  // does not open a string. A single quote after a letter or digit, as in 1'000, is not taken for
  // a literal.
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '\n') ++line;
    if (c == '/' && code[i + 1] == '/') {
      // Stops just before the line break, so that the next step counts it.
      i = code.find('\n', i) - 1;
    } else if (c == '/' && code[i + 1] == '*') {
      i = code.find("*/", i) + 1;
    } else if (c == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(code[i - 1])))) {
      while (code[++i] != '\'') i += code[i] == '\\';
    } else if (c == '"' && i > 0 && code[i - 1] == 'R') {
      // Builds the closing mark from the opening one: R"x( is closed by )x". Raw strings are
      // skipped and not judged.
      const std::string end = ")" + code.substr(i + 1, code.find('(', i) - i - 1) + "\"";
      const std::size_t close = code.find(end, i);
      // The jump passes over the line breaks in the string, so they are added here to keep later
      // line numbers right.
      line += static_cast<int>(std::count(code.begin() + i, code.begin() + close, '\n'));
      i = close + end.size() - 1;
    } else if (c == '"') {
      if (!open) open.emplace(line, "");
      for (++i; code[i] != '"'; ++i) {
        if (code[i] != '\\') {
          open->second += code[i];
          continue;
        }
        const char escaped = code[++i];
        // Escapes other than these three stand for the character itself, which is right for an
        // escaped quote or backslash.
        open->second += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
      }
      // Strings with only blanks between them are one text to the compiler. "ab" "cd" therefore
      // stays open after the first and is stored as abcd, under the line of "ab".
      const std::size_t next = code.find_first_not_of(" \t\n", i + 1);
      if (next != code.npos && code[next] == '"') continue;
      texts.push_back(*std::exchange(open, std::nullopt));
    }
  }
  return texts;
}

TEST(Labels, NoTextInTheGamesCodeReadsWithASlip) {
  // The source is found from the running program, two folders up: a program at /a/build/tests
  // looks in /a/src. The /proc path exists on Linux.
  const std::filesystem::path source = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "src";
  ASSERT_TRUE(std::filesystem::is_directory(source)) << source;
  int persian = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::ostringstream code;
    code << std::ifstream(entry.path()).rdbuf();
    for (const auto& [line, text] : texts_of_code(code.str())) {
      // Texts without a Persian letter, such as names and keys, are not judged.
      if (!std::ranges::any_of(decode_utf8(text), is_persian_letter)) continue;
      ++persian;
      for (const std::string& slip : slips_in(text))
        ADD_FAILURE() << entry.path().lexically_relative(source).string() << ":" << line << ": " << slip << " in «"
                      << text << "»";
    }
  }
  // Guards against a scan that passes because it found hardly anything to read.
  EXPECT_GT(persian, 1000);
}

}  // namespace
