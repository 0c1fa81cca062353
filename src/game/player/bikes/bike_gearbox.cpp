/*
 * Chooses gears and turns wheel speed into engine revs and pull. The revs that `follow_wheel`
 * leaves behind decide the pull now and the automatic shift in the next step, and a pause after
 * each shift stops the box from hunting.
 */
#include "game/player/bikes/bike_gearbox.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace game {
namespace {

constexpr double efficiencyTableStep = 250;  ///< rpm
constexpr double efficiencyTable[] = {0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9,  1.0, 1.0, 0.95, 0.8,
                                      0.7, 0.6,  0.5, 0.45, 0.4, 0.36, 0.33, 0.3, 0.2, 0.1,  0.05};

}  // namespace

void BikeGearbox::note_shift(double pause) {
  shiftDelay = now() + pause;
  shifted();
}

void BikeGearbox::ShiftUp() {
  if (now() < shiftDelay || currentGear + 1 >= std::ssize(gears)) return;
  // Neutral shares index 0 with reverse: on a manual box the first shift up only enters neutral,
  // the second reaches gear 1.
  NeutralGear = !automaticGear && currentGear == 0 && !NeutralGear;
  if (!NeutralGear) ++currentGear;
  note_shift(1);
}

void BikeGearbox::ShiftDown() {
  if (now() < shiftDelay || (currentGear < 1 && !NeutralGear)) return;
  NeutralGear = !automaticGear && currentGear == 1;
  currentGear = std::max(currentGear - 1, 0);
  note_shift(0.1);
}

void BikeGearbox::shift_by_itself(double accel, double speed, bool brake) {
  if (!automaticGear) return;
  if (currentGear == 0 && accel > 0) {
    if (speed < 5) ShiftUp();
  } else if (currentGear == 1 && accel < 0) {
    if (speed < 1) ShiftDown();
  } else if (motorRPM > shiftUpRPM && accel > 0 && speed > 10 && !brake) {
    ShiftUp();
  } else if (motorRPM < shiftDownRPM && currentGear >= 2) {
    ShiftDown();
  }
}

void BikeGearbox::follow_wheel(double wheel_rpm) {
  motorRPM = lerp(motorRPM, std::abs(wheel_rpm * gears[currentGear]), 0.05);
  // Falling back by 300 makes the revs flutter at the top instead of sticking there.
  if (motorRPM > 5500) motorRPM = 5200;
}

double BikeGearbox::pull() const {
  // 1800 rpm falls in band 7, a factor of 1.0, so gear 1 pulls 9. The cap is needed at 5500, which
  // would index one past the table.
  const auto band = std::min<std::size_t>(motorRPM / efficiencyTableStep, std::size(efficiencyTable) - 1);
  return gears[currentGear] * efficiencyTable[band];
}

}  // namespace game
