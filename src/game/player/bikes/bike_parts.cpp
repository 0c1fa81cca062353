/*
 * Two followers of the bike's state: pedals that turn from speed 2 up, checked on a timer, and an
 * engine whistle checked each step.
 */
#include "game/player/bikes/bike_parts.h"

#include "engine/audio/audio_source.h"
#include "game/player/bikes/bike.h"

namespace game {

void bicycle_pedal::on_disable() {
  cancel_calls();
  check();
}

void bicycle_pedal::check() {
  const bool moving = _bikeControl && _bikeControl->enabled() && _bikeControl->speed >= 2;
  for (const Ref<Component>& rotator : rotators) {
    if (rotator) rotator->set_enabled(moving);
  }
}

void Soot_Motor::on_step() {
  auto& whistle = object().require<AudioSource>();
  const double revs = _bikeControl->gearbox.motorRPM;
  // Starting at 3100 but stopping at 3000 keeps it from flickering around one value.
  if (_bikeControl->brake && _bikeControl->accelFwd == 1 && revs >= 3100 && !whistle.playing()) whistle.play();
  if (revs <= 3000) whistle.stop();
}

}  // namespace game
