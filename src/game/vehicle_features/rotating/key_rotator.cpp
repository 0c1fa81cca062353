/*
 * Turns key presses into a timed swing, one at a time.
 */
#include "game/vehicle_features/rotating/key_rotator.h"

#include "engine/device/input.h"

namespace game {

void testrotate::on_frame() {
  if (input::key_pressed("Right")) Close_Mirror_Click();
  if (input::key_pressed("Left")) Open_Mirror_Click();
}

void testrotate::swing(bool open) {
  // The running check comes first, so a request in mid-swing is dropped without changing Is_open.
  if (is_running(rotating) || std::exchange(Is_open, open) == open) return;
  const Quat from = object().rotation();
  const double angle = open ? rotateDegrees : -rotateDegrees;
  // Each step is measured from the starting rotation: half way through 60 degrees it stands at 30.
  rotating = start(over(
      rotateTime, [this, from, angle](double share) { object().set_rotation(angle_axis(angle * share, kUp) * from); }));
}

}  // namespace game
