/*
 * Reads the wall time on repeating calls and turns it into hand angles, text or an object's active
 * state. The analog clock remembers the last second it showed, so an unchanged reading moves
 * nothing.
 */
#include "game/city/props/clocks.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/device/wall_clock.h"
#include "engine/render/text_mesh.h"

namespace game {

void AnalogClock::Timer() {
  const DateTime::Fields time = wall_time().fields();
  if (std::exchange(lastSecond, time.second) == time.second) return;
  // At 15:30:20 the angles are 105, 180 and 120 degrees; the hour hand creeps half a degree a
  // minute.
  turn_hands(time.hour % 12 * 30 + time.minute * 0.5, time.minute * 6, time.second * 6);
}

void AnalogClock::reset_clock() {
  cancel_calls();
  // No real second equals -1, so the first reading after enabling turns the hands.
  lastSecond = -1;
  turn_hands(0, 0, 0);
}

void AnalogClock::turn_hands(double hour, double minute, double second) const {
  for (const auto& [hand, angle] : {std::pair(hourHand, hour), {minuteHand, minute}, {secondHand, second}}) {
    if (hand) hand->set_local_euler({0, 0, -angle});
  }
}

void getclock::on_invisible() {
  cancel_calls();
  object().require<AudioSource>().set_enabled(false);
}

void getclock::Get_Time_set() {
  AudioSource& tick = object().require<AudioSource>();
  tick.set_enabled(true);
  tick.play();
  const DateTime::Fields time = wall_time().fields();
  object().require<TextMesh>().set_text(fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second));
}

void GarageLightControllerOptimized::on_start() {
  call_every("check", 0, checkInterval, [this] {
    const int hour = wall_time().fields().hour;
    // With 6 and 18, hour 6 shows the object and hour 18 hides it.
    lightObject->set_active(hour >= dayStartHour && hour < nightStartHour);
  });
}

}  // namespace game
