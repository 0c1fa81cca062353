/*
 * Converts between UTF-8 and code points, and builds measuring, cutting and digit changes on that.
 * The loops share one helper that takes a character off the front of a non-empty view; it removes
 * at least one byte each time, so they end even on broken input. Text that is decoded and encoded
 * again carries U+FFFD where its bytes were broken.
 */
#include "engine/ui/text/unicode.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;

int utf16_units(char32_t character) { return character > 0xffff ? 2 : 1; }

/// Takes one character off the front.
char32_t take_character(std::string_view& text) {
  // By byte count: a smaller value was written in more bytes than it needs, so C0 80 gives U+FFFD,
  // not 0.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t character = lead & 0x7f >> length;
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and starts the next character: E2 41 gives
    // U+FFFD, then "A".
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  const bool surrogate = character >= 0xd800 && character <= 0xdfff;
  return character < kSmallest[length] || character > 0x10ffff || surrogate ? kReplacement : character;
}

std::string with_digits_moved(std::string_view text, char32_t from_zero, char32_t to_zero) {
  std::u32string characters = decode_utf8(text);
  for (char32_t& character : characters) {
    // Unsigned arithmetic wraps, so a move to a lower zero works too.
    if (character >= from_zero && character <= from_zero + 9) character += to_zero - from_zero;
  }
  return encode_utf8(characters);
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += take_character(text);
  return characters;
}

std::string encode_utf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    const int followers = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast keeps the low byte: with two followers 0xff80 becomes 0x3fe0, hence the lead mark
    // 0xe0.
    bytes += static_cast<char>((followers ? 0xff80 >> followers : 0) | character >> 6 * followers);
    for (int i = followers - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
  }
  return bytes;
}

int utf16_length(std::string_view text) {
  int length = 0;
  while (!text.empty()) length += utf16_units(take_character(text));
  return length;
}

std::string utf16_prefix(std::string_view text, int length) {
  std::u32string kept;
  while (!text.empty()) {
    const char32_t character = take_character(text);
    // A character of two units with one unit left ends the prefix; a negative length gives an
    // empty one.
    if ((length -= utf16_units(character)) < 0) break;
    kept += character;
  }
  return encode_utf8(kept);
}

std::string persian_digits(std::string_view text) { return with_digits_moved(text, U'0', U'۰'); }

std::string latin_digits(std::string_view text) {
  return with_digits_moved(with_digits_moved(text, U'۰', U'0'), U'٠', U'0');
}

std::string left_to_right(std::string_view text) {
  constexpr std::string_view kIsolate = "\u2066", kPop = "\u2069";  // left-to-right isolate, pop directional isolate
  return std::string(kIsolate).append(text).append(kPop);
}

}  // namespace engine
