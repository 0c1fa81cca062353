/*
 * Swings a car's turret at a fixed rate while a direction is held, and plays the motor's sound
 * just while it moves.
 */
#include "game/vehicle_features/weapons/turret.h"

#include "engine/audio/audio_source.h"
#include "game/vehicle/car.h"
#include "game/vehicle_features/towing/tow_hitch.h"

namespace game {

// A turret under the car itself wins over one under fire_source.
Rotate_Tank* Rotate_Tank::of(const Car& car) {
  Rotate_Tank* own = car.object().get_in_children<Rotate_Tank>();
  return own ? own : fire_source(car).get_in_children<Rotate_Tank>();
}

void Rotate_Tank::turn_to(Vec3 local_euler) {
  // The pitch is made signed before it is clamped, so 350 counts as -10.
  rotation_x = clamp(delta_angle(0, local_euler.x), -Max_X_Rotate_Rang, Max_X_Rotate_Rang);
  rotation_y = local_euler.y;
  object().set_local_euler({rotation_x, rotation_y, 0});
}

void Rotate_Tank::on_step() {
  const double pitching = Direct == "u" ? -15 : Direct == "d" ? 15 : 0;  // degrees/s
  const double turning = Direct == "l" ? -30 : Direct == "r" ? 30 : 0;
  // At 15, "d" gives 15 < 15 and stops, while "u" gives -15 < 15 and turns back.
  const bool moves = turning != 0 || (pitching != 0 && rotation_x * sign(pitching) < Max_X_Rotate_Rang);
  if (moves) turn_to({rotation_x + pitching * kStepTime, rotation_y + turning * kStepTime, 0});
  auto& motor = object().require<AudioSource>();
  if (moves != motor.playing()) moves ? motor.play() : motor.stop();
}

}  // namespace game
