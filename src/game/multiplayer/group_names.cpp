#include "game/multiplayer/group_names.h"

#include <algorithm>

#include "engine/ui/text/characters.h"
#include "engine/ui/text/unicode.h"
#include "game/multiplayer/lobby/player_name.h"
#include "game/multiplayer/message_wire.h"

namespace game {
namespace {

constexpr char32_t kNonJoiner = 0x200c, kJoiner = 0x200d;

/// The letter next to `at` in that direction, past the marks that joining passes over; none at the ends.
char32_t letter_beside(std::u32string_view text, std::size_t at, int direction) {
  for (std::size_t i = at + direction; i < text.size(); i += direction) {
    if (joining(text[i]) != Joining::kTransparent && text[i] != kNonJoiner && text[i] != kJoiner) return text[i];
  }
  return 0;
}

/// Persian needs the joiners where they change how two letters join; anywhere else they only hide in the name.
bool keeps_joiner(std::u32string_view text, std::size_t at) {
  const auto joins = [](char32_t c) { return c && joining(c) != Joining::kNone; };
  return joins(letter_beside(text, at, -1)) && joins(letter_beside(text, at, +1));
}

/// What is drawn, without what joins and the spaces: the letters and digits decide, as a reader's eye does, with marks,
/// signs and punctuation left out; a name of signs alone is compared by those.
std::u32string key_of(std::string_view name) {
  std::u32string drawn;
  for (const char32_t c : decode_utf8(name)) {
    if (!draws_nothing(c) && !is_white_space(c) && joining(c) != Joining::kCauses) drawn += c;
  }
  std::u32string key;
  for (char32_t c : skeleton(drawn)) {
    if (!is_letter_or_digit(c) || joining(c) == Joining::kCauses) continue;
    if (const int digit = digit_value(c); digit >= 0) c = U'0' + digit;
    key += c;
  }
  return key.empty() ? skeleton(drawn) : key;
}

/// One plain space for each run of them, none at the start; within the longest name, and without spaces or joiners at
/// the end.
std::string tidied(std::string_view name) {
  std::u32string shown;
  for (const char32_t c : decode_utf8(name)) {
    if (c != ' ' || (!shown.empty() && shown.back() != ' ')) shown += c;
  }
  shown = decode_utf8(utf16_prefix(encode_utf8(shown), kLongestName));
  while (!shown.empty() && (shown.back() == ' ' || shown.back() == kNonJoiner || shown.back() == kJoiner))
    shown.pop_back();
  return encode_utf8(shown);
}

/// The receivers split a message at its first separator. A name that held one would put words in another's mouth, and
/// so would one whose end makes one with the separator that follows the name on the wire ("Sara/-s4f" and "/-s4f/-").
std::string without_separators(std::string name) {
  for (std::size_t at; (at = name.find(kMessageSeparator)) != std::string::npos;)
    name.erase(at, kMessageSeparator.size());
  if (const std::size_t at = (name + std::string(kMessageSeparator)).find(kMessageSeparator); at < name.size())
    name.erase(at);
  return name;
}

}  // namespace

std::string clean_name(std::string_view given) {
  const std::u32string text = decode_utf8(given);
  std::u32string drawn;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (is_white_space(c)) {
      drawn += ' ';
    } else if (!draws_nothing(c) || ((c == kNonJoiner || c == kJoiner) && keeps_joiner(text, i))) {
      drawn += c;
    }
  }
  // Each step can undo another: a cut or a trimmed space may end the name in the separator's start, and taking that
  // away may leave spaces at the end. It is done when a round changes nothing.
  std::string name = encode_utf8(drawn);
  for (std::string before; before != name;) {
    before = name;
    name = tidied(without_separators(name));
  }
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
