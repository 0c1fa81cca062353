#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "game/game.h"

namespace game {

/// A bike's gears and the speed of its engine. Gear 0 is reverse, or neutral on a manual box.
class BikeGearbox {
 public:
  std::vector<double> gears{-10, 9, 6, 4.5, 3, 2.5};
  bool automaticGear = true;
  double shiftDownRPM = 1500, shiftUpRPM = 4000, idleRPM = 700;

  int currentGear = 0;
  bool NeutralGear = false;
  double motorRPM = 0;
  Signal<> shifted;

  void ShiftUp();
  void ShiftDown();
  void shift_by_itself(double accel, double speed, bool brake);
  /// Once a step.
  void follow_wheel(double wheel_rpm);
  /// The ratio, times how well the engine pulls at its speed.
  double pull() const;

 private:
  void note_shift(double pause);

  double shiftDelay = 0;  ///< the time before which it does not shift again
};

}  // namespace game
