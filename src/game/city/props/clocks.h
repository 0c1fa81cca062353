#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

// What shows or follows the device's own time of day.
namespace game {

/// Its hands turn about their own z, and at rest point at twelve.
class AnalogClock final : public Component {
 public:
  Ref<Object> hourHand, minuteHand, secondHand;

 private:
  void on_enable() override { call_every("Timer", 0.01, 1, &AnalogClock::Timer); }
  void on_disable() override { reset_clock(); }
  void Timer();
  void reset_clock();
  void turn_hands(double hour, double minute, double second) const;

  int lastSecond = -1;
};

/// A digital clock: writes its object's text and ticks, while it is seen.
class getclock final : public Component {
  void on_visible() override { call_every("Get_Time_set", 1, 1, &getclock::Get_Time_set); }
  void on_invisible() override;
  void Get_Time_set();
};

/// Shows an object during the hours of the day.
class GarageLightControllerOptimized final : public Component {
 public:
  Ref<Object> lightObject;
  int dayStartHour = 6, nightStartHour = 18;
  double checkInterval = 120;  ///< seconds

 private:
  void on_start() override;
};

}  // namespace game
