#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. Numbers are read in the C locale.
namespace engine {

std::string_view trimmed(std::string_view text);
/// Empty pieces count, so there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replaced(std::string_view text, std::string_view from, std::string_view to);
/// Only ASCII letters change.
std::string lower_case(std::string_view text);
/// One view for each code point.
std::vector<std::string_view> characters_of(std::string_view text);
/// In UTF-16 units, which is what length limits count.
std::size_t text_length(std::string_view text);

/// An optional sign and digits, with blanks around.
std::optional<int> parse_int(std::string_view text);
/// A finite number with an optional sign, point and exponent, with blanks around.
std::optional<double> parse_real(std::string_view text);

}  // namespace engine
