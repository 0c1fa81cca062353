#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local date and time, to the second.
struct DateTime {
  std::int64_t seconds = 0;  ///< since the start of 1970 on the local calendar

  struct Fields {
    int year, month, day, hour = 0, minute = 0, second = 0;
  };
  static DateTime from(const Fields& fields);
  Fields fields() const;

  /// "2025-03-21 18:30:00", on every machine.
  std::string text() const;
  static std::optional<DateTime> parse(std::string_view text);

  DateTime plus_days(double days) const;
  double days_until(DateTime later) const;
  auto operator<=>(const DateTime&) const = default;
};

DateTime wall_time();
/// Stops the wall clock at that time; nothing gives the machine's clock back.
void set_wall_time(std::optional<DateTime> time);

}  // namespace engine
