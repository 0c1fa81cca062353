#pragma once

#include <functional>
#include <string>
#include <string_view>

// The names that players go by in a group, which the host gives out: one player's name must never pass for another's.
namespace game {

/// The name as given, without the invisible marks that could turn the text around it, trimmed to the longest name.
/// Empty if nothing visible is left.
std::string clean_name(std::string_view given);

/// Whether two names would read alike: letters that Persian and Arabic write alike, digits of either script, Latin
/// case, spaces and invisible joiners make no difference.
bool same_name(std::string_view one, std::string_view other);

/// The cleaned name, or else that name with the first free number after it ("Sara ۲"), within the longest name.
std::string unique_name(std::string_view given, const std::function<bool(std::string_view)>& is_taken);

}  // namespace game
