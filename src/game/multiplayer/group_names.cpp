#include "game/multiplayer/group_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/ui/text/unicode.h"
#include "game/multiplayer/lobby/player_name.h"

namespace game {
namespace {

/// Marks that show nothing themselves: joiners, direction marks and overrides, the byte-order mark, fillers, variation
/// selectors and tags.
bool is_invisible(char32_t c) {
  return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0xad || c == 0x34f || c == 0x61c || c == 0x115f || c == 0x1160 ||
         c == 0x17b4 || c == 0x17b5 || c == 0x180e || (c >= 0x200b && c <= 0x200f) || (c >= 0x202a && c <= 0x202e) ||
         (c >= 0x2060 && c <= 0x206f) || c == 0x3164 || (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff || c == 0xffa0 ||
         (c >= 0xfff9 && c <= 0xfffb) || (c >= 0xe0000 && c <= 0xe0fff);
}

/// Marks set over or under a letter: vowel signs, accents. A name may keep them, but they make no other name.
bool is_mark(char32_t c) {
  return (c >= 0x300 && c <= 0x36f) || (c >= 0x483 && c <= 0x489) || (c >= 0x64b && c <= 0x65f) || c == 0x670 ||
         (c >= 0x6d6 && c <= 0x6ed && c != 0x6dd && c != 0x6de && c != 0x6e5 && c != 0x6e6 && c != 0x6e9) ||
         (c >= 0x1ab0 && c <= 0x1aff) || (c >= 0x1dc0 && c <= 0x1dff) || (c >= 0x20d0 && c <= 0x20ff) ||
         (c >= 0xfe20 && c <= 0xfe2f);
}

bool is_space(char32_t c) { return c == ' ' || c == 0xa0 || (c >= 0x2000 && c <= 0x200a) || c == 0x3000; }

/// Marks that may stay in a shown name, where Persian needs them, but make no other name.
bool joins(char32_t c) { return c == 0x200c || c == 0x200d || c == 0x640; }

/// Letters of other scripts that are drawn as a Latin one, the capitals as its small letter.
constexpr std::pair<char32_t, char> kLatinLookalikes[] = {
    // Cyrillic
    {0x430, 'a'},
    {0x435, 'e'},
    {0x43e, 'o'},
    {0x440, 'p'},
    {0x441, 'c'},
    {0x443, 'y'},
    {0x445, 'x'},
    {0x456, 'i'},
    {0x458, 'j'},
    {0x455, 's'},
    {0x501, 'd'},
    {0x4bb, 'h'},
    {0x51b, 'q'},
    {0x51d, 'w'},
    {0x4cf, 'l'},
    {0x410, 'a'},
    {0x412, 'b'},
    {0x415, 'e'},
    {0x41a, 'k'},
    {0x41c, 'm'},
    {0x41d, 'h'},
    {0x41e, 'o'},
    {0x420, 'p'},
    {0x421, 'c'},
    {0x422, 't'},
    {0x425, 'x'},
    {0x423, 'y'},
    {0x406, 'i'},
    {0x408, 'j'},
    {0x405, 's'},
    {0x4c0, 'i'},
    // Greek
    {0x391, 'a'},
    {0x392, 'b'},
    {0x395, 'e'},
    {0x396, 'z'},
    {0x397, 'h'},
    {0x399, 'i'},
    {0x39a, 'k'},
    {0x39c, 'm'},
    {0x39d, 'n'},
    {0x39f, 'o'},
    {0x3a1, 'p'},
    {0x3a4, 't'},
    {0x3a5, 'y'},
    {0x3a7, 'x'},
    {0x3bf, 'o'},
    {0x3b1, 'a'},
    {0x3b9, 'i'},
    {0x3bd, 'v'},
    {0x3c1, 'p'},
    {0x3ba, 'k'},
    {0x3c5, 'u'}};

/// The joined forms of the Arabic letters, which are drawn as the letters are: the first form of each run of forms
/// that one letter has, in order, and that letter.
constexpr std::pair<char32_t, char32_t> kJoinedForms[] = {
    {0xfb56, 0x67e}, {0xfb5a, 0},     {0xfb7a, 0x686}, {0xfb7e, 0},     {0xfb8a, 0x698}, {0xfb8c, 0},
    {0xfb8e, 0x6a9}, {0xfb92, 0x6af}, {0xfb96, 0},     {0xfbfc, 0x6cc}, {0xfc00, 0},     {0xfe80, 0x621},
    {0xfe81, 0x622}, {0xfe83, 0x623}, {0xfe85, 0x624}, {0xfe87, 0x625}, {0xfe89, 0x626}, {0xfe8d, 0x627},
    {0xfe8f, 0x628}, {0xfe93, 0x629}, {0xfe95, 0x62a}, {0xfe99, 0x62b}, {0xfe9d, 0x62c}, {0xfea1, 0x62d},
    {0xfea5, 0x62e}, {0xfea9, 0x62f}, {0xfeab, 0x630}, {0xfead, 0x631}, {0xfeaf, 0x632}, {0xfeb1, 0x633},
    {0xfeb5, 0x634}, {0xfeb9, 0x635}, {0xfebd, 0x636}, {0xfec1, 0x637}, {0xfec5, 0x638}, {0xfec9, 0x639},
    {0xfecd, 0x63a}, {0xfed1, 0x641}, {0xfed5, 0x642}, {0xfed9, 0x643}, {0xfedd, 0x644}, {0xfee1, 0x645},
    {0xfee5, 0x646}, {0xfee9, 0x647}, {0xfeed, 0x648}, {0xfeef, 0x649}, {0xfef1, 0x64a}, {0xfef5, 0},
    {0xfefd, 0}};  // lam with alef, then no letter

/// The letters that a joined form stands for, or the character itself.
std::u32string unjoined(char32_t c) {
  if (c >= 0xfef5 && c <= 0xfefc) {
    constexpr char32_t kAlefs[] = {0x622, 0x623, 0x625, 0x627};
    return {0x644, kAlefs[(c - 0xfef5) / 2]};
  }
  const auto* after = std::ranges::upper_bound(kJoinedForms, c, {}, &std::pair<char32_t, char32_t>::first);
  if (after == std::begin(kJoinedForms) || (after - 1)->second == 0) return {c};
  return {(after - 1)->second};
}

char32_t folded(char32_t c) {
  if (c >= 0xff01 && c <= 0xff5e) c = c - 0xff01 + U'!';  // full-width Latin
  switch (c) {
    case 0x64a:  // Arabic yeh
    case 0x649: return 0x6cc;
    case 0x643: return 0x6a9;  // Arabic kaf
    case 0x629:                // teh marbuta
    case 0x6c1:                // heh goal
    case 0x6d5:
    case 0x6be: return 0x647;
    default: break;
  }
  for (const auto& [lookalike, latin] : kLatinLookalikes) {
    if (c == lookalike) return static_cast<char32_t>(latin);
  }
  if (c >= 0x660 && c <= 0x669) return U'0' + (c - 0x660);
  if (c >= 0x6f0 && c <= 0x6f9) return U'0' + (c - 0x6f0);
  if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
  return c;
}

std::u32string key_of(std::string_view name) {
  std::u32string key;
  for (const char32_t given : decode_utf8(name)) {
    for (const char32_t c : unjoined(given)) {
      if (!is_invisible(c) && !is_mark(c) && !joins(c) && !is_space(c)) key += folded(c);
    }
  }
  return key;
}

}  // namespace

std::string clean_name(std::string_view given) {
  std::u32string shown;
  for (char32_t c : decode_utf8(given)) {
    if (is_space(c)) c = ' ';
    if ((is_invisible(c) && !joins(c)) || (c == ' ' && (shown.empty() || shown.back() == ' '))) continue;
    shown += c;
  }
  while (!shown.empty() && (shown.back() == ' ' || joins(shown.back()))) shown.pop_back();
  std::string name = utf16_prefix(encode_utf8(shown), kLongestName);
  return key_of(name).empty() ? std::string() : name;
}

bool same_name(std::string_view one, std::string_view other) { return key_of(one) == key_of(other); }

std::string unique_name(std::string_view given, const std::function<bool(std::string_view)>& is_taken) {
  const std::string name = clean_name(given);
  if (!is_taken(name)) return name;
  for (int number = 2;; ++number) {
    const std::string suffix = " " + persian_digits(number);
    const std::string numbered = clean_name(utf16_prefix(name, kLongestName - utf16_length(suffix))) + suffix;
    if (!is_taken(numbered)) return numbered;
  }
}

}  // namespace game
