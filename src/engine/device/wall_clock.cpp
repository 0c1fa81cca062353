/*
 * Converts between calendar fields, text and a count of seconds, and reads the local time. The
 * count treats local time as if it were UTC, so `timegm` and `gmtime_r` need no time zone and a
 * day has 86400 seconds. A time set by `set_wall_time` takes the place of the machine's clock.
 */
#include "engine/device/wall_clock.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr double kSecondsInDay = 86400;

std::optional<DateTime> fixed_time;

}  // namespace

DateTime DateTime::from(const Fields& fields) {
  std::tm parts{.tm_sec = fields.second,
                .tm_min = fields.minute,
                .tm_hour = fields.hour,
                .tm_mday = fields.day,
                .tm_mon = fields.month - 1,
                .tm_year = fields.year - 1900};
  return {timegm(&parts)};
}

DateTime::Fields DateTime::fields() const {
  const std::time_t time = seconds;
  std::tm parts{};
  gmtime_r(&time, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string DateTime::text() const {
  const auto [year, month, day, hour, minute, second] = fields();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
  std::tm parts{};
  if (!strptime(std::string(text).c_str(), "%Y-%m-%d %H:%M:%S", &parts)) return std::nullopt;
  const DateTime time{timegm(&parts)};
  // `strptime` is lenient, so the result must print as the same text: 30 February would come back
  // as a day in March and is refused.
  return time.text() == text ? std::optional(time) : std::nullopt;
}

DateTime DateTime::plus_days(double days) const { return {seconds + std::llround(days * kSecondsInDay)}; }

double DateTime::days_until(DateTime later) const {
  return static_cast<double>(later.seconds - seconds) / kSecondsInDay;
}

DateTime wall_time() {
  if (fixed_time) return *fixed_time;
  const std::time_t time = std::time(nullptr);
  std::tm parts{};
  localtime_r(&time, &parts);
  // `tm_gmtoff` is the offset east of UTC, summer time included: two hours ahead adds 7200.
  return {time + parts.tm_gmtoff};
}

void set_wall_time(std::optional<DateTime> time) { fixed_time = time; }

}  // namespace engine
