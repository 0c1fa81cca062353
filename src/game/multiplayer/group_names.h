#pragma once

#include <functional>
#include <string>
#include <string_view>

// The names that players go by in a group, which the host gives out: one player's name must never pass for another's.
namespace game {

/// The name as given, without what draws nothing (the joiners stay only where they change how two letters join), with
/// one plain space for any run of spaces, and trimmed to the longest name. It never holds a message's separator, nor
/// ends in what makes one with the separator after it on the wire. Empty if nothing visible is left.
std::string clean_name(std::string_view given);

/// Whether two names would read alike: they draw the same letters and digits, by the standard's look-alikes. Case,
/// compatibility forms, scripts that draw alike, digits of any script, marks, spaces, signs and what draws nothing make
/// no difference.
bool same_name(std::string_view one, std::string_view other);

/// The cleaned name, or else that name with the first free number after it ("Sara ۲"), within the longest name.
std::string unique_name(std::string_view given, const std::function<bool(std::string_view)>& is_taken);

}  // namespace game
