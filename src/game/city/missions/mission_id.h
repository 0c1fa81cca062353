#pragma once

#include <cmath>
#include <compare>
#include <string>

#include <fmt/format.h>

namespace game {

/// A mission as the list numbers it: 4, and 4.1 for the one that follows it. The stored progress and the scripts'
/// `mission N` write it as that decimal number.
struct MissionId {
  int number = 0;
  int follow_up = 0;  ///< 1 for the mission after `number`, which has no number of its own

  /// Reads the decimal form, which a stored progress may hold in any precision: 4.0999999 is 4.1.
  static MissionId from_decimal(double decimal) {
    const double whole = std::floor(decimal + 1e-4);
    return {static_cast<int>(whole), static_cast<int>(std::lround((decimal - whole) * 10))};
  }

  double decimal() const { return number + follow_up / 10.0; }
  std::string text() const { return follow_up == 0 ? fmt::to_string(number) : fmt::format("{}.{}", number, follow_up); }

  constexpr auto operator<=>(const MissionId&) const = default;
};

}  // namespace game
