#include "game/multiplayer/group_names.h"

#include <fmt/format.h>

#include "engine/ui/text/unicode.h"
#include "game/multiplayer/lobby/player_name.h"

namespace game {
namespace {

/// Marks that show nothing themselves: joiners, direction marks and overrides, the byte-order mark.
bool is_invisible(char32_t c) {
  return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0xad || c == 0x61c || (c >= 0x200b && c <= 0x200f) ||
         (c >= 0x202a && c <= 0x202e) || (c >= 0x2060 && c <= 0x206f) || c == 0xfeff;
}

bool is_space(char32_t c) { return c == ' ' || c == 0xa0 || (c >= 0x2000 && c <= 0x200a) || c == 0x3000; }

/// Marks that may stay in a shown name, where Persian needs them, but make no other name.
bool joins(char32_t c) { return c == 0x200c || c == 0x200d || c == 0x640; }

char32_t folded(char32_t c) {
  switch (c) {
    case 0x64a:  // Arabic yeh
    case 0x649: return 0x6cc;
    case 0x643: return 0x6a9;  // Arabic kaf
    case 0x629: return 0x647;  // teh marbuta
    default: break;
  }
  if (c >= 0x660 && c <= 0x669) return U'0' + (c - 0x660);
  if (c >= 0x6f0 && c <= 0x6f9) return U'0' + (c - 0x6f0);
  if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
  return c;
}

std::u32string key_of(std::string_view name) {
  std::u32string key;
  for (const char32_t c : decode_utf8(name)) {
    if (!is_invisible(c) && !joins(c) && !is_space(c)) key += folded(c);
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
