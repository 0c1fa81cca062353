/*
 * Chooses one clip at each timed check and starts a fade only when the choice has changed.
 */
#include "game/vehicle_features/rotating/driving_animation.h"

#include "engine/animation/animation.h"
#include "game/vehicle/car.h"

namespace game {

void Mavik_AnimationController::check() {
  const Car& car = *Ref(object().get_in_parents<Car>());
  if (!car.enabled()) return;
  // The first match wins, so braking at 0.8 while doing 120 km/h plays the brake clip.
  const std::string_view clip = car.brakeInput > 0.7     ? brakeClip
                                : car.speed >= speed_act ? speed100Clip
                                : car.steerInput > 0.1   ? turnRightClip
                                : car.steerInput < -0.1  ? turnLeftClip
                                                         : idleClip;
  if (clip != std::exchange(currentAnimName, clip)) object().require<Animation>().cross_fade(clip, 0.25);
}

}  // namespace game
