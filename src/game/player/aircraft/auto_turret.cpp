/*
 * Runs a turret on a repeating timer: each tick starts a routine that warns, waits, then sweeps,
 * and the frame handler fires while the sweep flag is up.
 */
#include "game/player/aircraft/auto_turret.h"

#include "engine/audio/audio_source.h"
#include "game/vehicle_features/weapons/gun.h"

namespace game {

void Auto_Tir_Bar_Work::on_enable() {
  if (frist_qure) object().set_local_rotation(*frist_qure);
  is_rotated = is_Run_Rotate = false;
  call_every("start_rotate_timer", Time_auto_start_and_repeat, Time_auto_start_and_repeat,
             &Auto_Tir_Bar_Work::start_rotate_timer);
}

void Auto_Tir_Bar_Work::on_disable() {
  cancel_calls();
  stop_routines();
}

void Auto_Tir_Bar_Work::start_rotate_timer() {
  if (is_Run_Rotate) return;
  // Sweeps alternate about the rest pose: with the defaults the first goes to -60 degrees and the
  // second comes back. A run lasts 5 + 10 + 0.5 = 15.5 seconds, which fits the 20-second period.
  start(RotationCoroutine(rotateTime, is_rotated ? rotateDegrees : -rotateDegrees));
  is_rotated = !is_rotated;
}

Routine Auto_Tir_Bar_Work::RotationCoroutine(double duration, double angle) {
  if (Play_Sound_Last_Shelik) {
    if (auto* warning = object().get<AudioSource>()) warning->play();
    co_await seconds(5);
  }
  is_Run_Rotate = true;
  const Quat from = object().local_rotation();
  // Each angle is taken from the starting pose, so rounding does not build up.
  co_await over(duration,
                [this, from, angle](double share) { object().set_local_rotation(from * euler(0, angle * share, 0)); });
  co_await seconds(0.5);
  is_Run_Rotate = false;
}

void Auto_Tir_Bar_Work::on_frame() {
  if (!is_Run_Rotate) return;
  if (timer += frame_time(); timer < Gap_repeat_Shoot) return;
  timer = 0;
  _tank->Shoot(Power_Shoot);
}

}  // namespace game
