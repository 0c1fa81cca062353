#pragma once

#include <string>
#include <string_view>

// What the Unicode standard says of characters that others typed: what draws nothing, and what draws alike.
namespace engine {

/// Draws nothing by itself: default-ignorable marks (joiners, direction marks, variation selectors, fillers), controls,
/// formats, and code points that are unassigned, private or no characters at all.
bool draws_nothing(char32_t c);
bool is_white_space(char32_t c);
/// A letter, or a digit of any script, rather than a mark, a space, punctuation or a sign.
bool is_letter_or_digit(char32_t c);
/// 0 to 9 for a decimal digit of any script; −1 for anything else.
int digit_value(char32_t c);

/// How a character takes part in cursive joining, in Arabic and the scripts like it.
enum class Joining {
  kNone,         ///< never joins: Latin, spaces, digits
  kJoins,        ///< joins to one side or both
  kCauses,       ///< joins what stands on either side: the tatweel, the zero-width joiner
  kTransparent,  ///< is passed over: vowel marks
};
Joining joining(char32_t c);

/// The text folded to what it looks like, by the confusables skeleton of UTS #39 with case and compatibility forms
/// folded, its marks apart from their letters. Two texts with one skeleton are drawn alike.
std::u32string skeleton(std::u32string_view text);

}  // namespace engine
