/*
 * Runs scripted traffic from animations: a car that halts while the player is in its trigger, and
 * an airplane that flies on one draw and otherwise removes its parts.
 */
#include "game/city/traffic/scripted.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/player/mode_controller.h"

namespace game {

void AniTrafick::run(bool moving) {
  // The flag serves as the speed, 1 or 0, so a halted animation keeps its place.
  _ani->speed = moving;
  IsStopCar = OnTriggerEnter_states = !moving;
}

void AniTrafick::on_trigger_stay(Collider& other) {
  if (!is_player(other)) return;
  last_met_ = now();
  pause();
}

// It goes by when it last met the player, because a walker who boards a car leaves no trigger.
void AniTrafick::on_step() {
  // The short grace bridges the time between two trigger calls, so the car does not start in
  // between.
  if (OnTriggerEnter_states && now() > last_met_ + 0.1) play();
  if (IsStopCar) return;
  const Vec3 turn = (_Rotate == RotateTire::y ? kUp : kForward) * (SpeedRotateTire * kStepTime);
  for (const Ref<Object>& wheel : Tire) wheel->rotate(turn);
}

void trafice_airplane::on() {
  if (rng().whole(0, 10) != 4) return End_Eni();
  // One draw decides both, so fire and smoke never show together.
  const int trouble = rng().whole(0, 30);
  Atish->set_active(trouble == 11);
  Smoke->set_active(trouble == 6);
  Animation& flight = object().require<Animation>();
  flight.set_enabled(true);
  flight.state(kFlight).speed = 2;
  flight.play(kFlight);
}

void trafice_airplane::End_Eni() {
  Atish->destroy();
  Smoke->destroy();
  object().require<Animation>().destroy();
  object().require<AudioSource>().destroy();
  // Last, after the parts it refers to.
  destroy();
}

void trafice_airplane::let_hear(const Collider& other, bool heard) const {
  if (is_player(other)) object().require<AudioSource>().set_enabled(heard);
}

}  // namespace game
