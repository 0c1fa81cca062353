/*
 * Cuts, joins, measures and reads UTF-8 text. Functions that return views point into the caller's
 * text, which must outlive them. Replacing builds on splitting, measuring on cutting into
 * characters, and reading numbers on trimming.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
  text = trimmed(text);
  // `from_chars` takes a minus but no plus, so one plus is dropped; "+-5" keeps its plus and
  // fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects overflow, leftovers as in "12px", and the "inf" and "nan" that `from_chars` reads for
  // a double.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at 0 for ever, so it yields the whole text as one piece.
  for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  const std::vector<std::string> pieces = split(text, from);
  // Inserted text is not searched again: "aaa" with "aa" turned into "b" gives "ba".
  std::string joined = pieces.front();
  for (std::size_t i = 1; i < pieces.size(); ++i) joined.append(to).append(pieces[i]);
  return joined;
}

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::vector<std::string_view> characters_of(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    // Starting at 1 moves on even past a stray continuation byte.
    std::size_t size = 1;
    while (size < text.size() && (text[size] & 0xC0) == 0x80) ++size;
    characters.push_back(text.substr(0, size));
    text.remove_prefix(size);
  }
  return characters;
}

std::size_t text_length(std::string_view text) {
  std::size_t units = 0;
  // A four-byte character is a surrogate pair in UTF-16.
  for (std::string_view character : characters_of(text)) units += character.size() < 4 ? 1 : 2;
  return units;
}

std::optional<int> parse_int(std::string_view text) { return parse<int>(text); }

std::optional<double> parse_real(std::string_view text) { return parse<double>(text); }

}  // namespace engine
