#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

/// The length by which limits count.
int utf16_length(std::string_view text);
/// The longest start of the text that has at most that length and splits no character.
std::string utf16_prefix(std::string_view text, int length);

/// With ۰ to ۹ for 0 to 9.
std::string persian_digits(std::string_view text);
inline std::string persian_digits(int number) { return persian_digits(std::to_string(number)); }
/// With 0 to 9 for Persian and Arabic digits.
std::string latin_digits(std::string_view text);

/// The text as a run of its own that reads from the left even inside a Persian sentence, and leaves the sentence's
/// order around it alone: a sum, a code, coordinates.
std::string left_to_right(std::string_view text);

}  // namespace engine
