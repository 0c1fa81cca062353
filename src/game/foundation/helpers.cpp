/*
 * Passes use counts and toasts on to `Tools_projects`, logging the counts, and runs named timers
 * that broadcast to a target. Each timer is a routine of its component, so disabling the component
 * ends them all.
 */
#include "game/foundation/helpers.h"

#include "engine/core/log.h"
#include "game/foundation/tools.h"

namespace game {

int Tools_class::adad_use(std::string_view key, bool count_this_use) {
  const int count = Tools_projects::adad_use(key, count_this_use);
  log_info("adad_use >>{}<< : {}", key, count);
  return count;
}

bool Tools_class::adad_use_mazrab(std::string_view key, int multiple, bool count_this_use) {
  // Only this call may add a use. The two reads after it pass false, so the logged count and the
  // answer rest on the same total.
  adad_use(key, count_this_use);
  const int count = adad_use(key, false);
  const bool due = Tools_projects::adad_use_mazrab(key, multiple, false);
  log_info("adad_use_Mazrab >>{}<< : {}{}", key, due ? "True" : "False", count);
  return due;
}

void Tools_class::Show_ToastMessage(std::string_view message, int longTime) {
  Tools_projects::Show_ToastMessage(message, longTime);
}

void getacces::ShowAndroidToastMessage(std::string_view message) { Tools_projects::Show_ToastMessage(message); }

void TimerMeClass::StartConfigTimer(std::string name, int period_seconds, Ref<Object> target, bool repeats) {
  start(tick(std::move(name), period_seconds, target, repeats));
}

Routine TimerMeClass::tick(std::string name, int period_seconds, Ref<Object> target, bool repeats) {
  const std::string message = name + "_TimerTick";
  // A repeating timer ticks until its routine is stopped.
  for (bool once_more = true; once_more; once_more = repeats) {
    // The wait comes first, so the first tick arrives one full period after the start. A target
    // that has gone is logged at each tick, and does not end a repeating timer.
    co_await real_seconds(period_seconds);
    if (target) {
      target->broadcast({.name = message});
    } else {
      log_error("No Sub TimerTick {}", name);
    }
  }
}

}  // namespace game
