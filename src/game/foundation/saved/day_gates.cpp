/*
 * Gates that open some days after their first use, with their dates kept as text in the
 * preferences. The first question stores today plus `days`, and later ones measure the distance to
 * that date. A reset erases what is saved and answers false, so the next question starts the wait
 * again.
 */
#include "game/foundation/saved/day_gates.h"

#include "engine/core/math.h"
#include "engine/device/preferences.h"

namespace game::Tools_projects {
namespace {

std::string date_key(std::string_view name) { return std::string(name) + "_datetime_saved_g54hda"; }

/// Sets the gate's day at its first use.
double days_left(std::string_view name, int days) {
  const DateTime today = wall_time();
  const DateTime target = Get_Save_DateTime(name, today.plus_days(days));
  // Once a date is saved it is the target, so a different `days` no longer moves it.
  Set_Save_DateTime(name, target);
  return Distance_To_Date(today, target);
}

}  // namespace

void Set_Save_DateTime(std::string_view name, DateTime time) { prefs::set_string(date_key(name), time.text()); }

DateTime Get_Save_DateTime(std::string_view name, DateTime fallback) {
  return DateTime::parse(prefs::get_string(date_key(name))).value_or(fallback);
}

// With 0.4 days left this gives 0, so a gate can open up to half a day early.
double Distance_To_Date(DateTime begin, DateTime end) { return round_to_int(begin.days_until(end)); }

bool Is_Day_allowd(std::string_view name, int days, bool reset) {
  const std::string opened_key = std::string(name) + "no_acces_last_hhhhfdy8";
  if (reset) {
    prefs::erase(opened_key);
    prefs::erase(date_key(name));
    return false;
  }
  // The flag is checked before the date, so setting the clock back does not close an opened gate.
  if (prefs::get_int(opened_key) == 1) return true;
  if (days_left(name, days) > 0) return false;
  prefs::set_int(opened_key, 1);
  return true;
}

bool Is_Day_allowd_Repeted(std::string_view name, int days, bool once_a_period, bool reset) {
  const std::string stem = std::string(name) + "_repeated";
  if (reset) {
    prefs::erase(date_key(stem));
    return false;
  }
  const double left = days_left(stem, days);
  // Opening once moves the date on immediately. Otherwise it moves only when the day is past: 0
  // keeps the gate open, −1 starts a new period and gives false.
  const bool period_over = once_a_period ? left <= 0 : left < 0;
  if (period_over) Set_Save_DateTime(stem, wall_time().plus_days(days));
  return once_a_period ? period_over : left == 0;
}

}  // namespace game::Tools_projects
