/*
 * Picks the horse's clips and hoof sounds from the bike's speed on two timers, and plays the
 * fidgets, neigh and kick on request. `play_ani` remembers the current clip, and the timed check
 * uses that to start a gait only when it changes.
 */
#include "game/player/bikes/horse.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/player/bikes/bike.h"

namespace game {

void Horse_Controler::on_enable() {
  play_ani(speed_0_Horse);
  call_every("Work_Ani_with_Speed", 0, 0.1, &Horse_Controler::Work_Ani_with_Speed);
  call_every("sound_hooves", 0, 0.2, &Horse_Controler::sound_hooves);
}

void Horse_Controler::on_disable() {
  cancel_calls();
  // The timers are cancelled in any case, but sounds and clips are touched only on an active
  // object.
  if (!object().active()) return;
  vehicleAudioSource_speed->stop();
  Set_Statuse_coliders_jofrak(false);
  play_ani(speed_0_Horse);
}

void Horse_Controler::play_ani(std::string_view clip, const AudioClipPtr& sound) {
  // On failure `current_` keeps the old clip, so the timed check tries a missing gait again.
  if (!_animation->cross_fade(clip, 0.5)) return log_error("No Exiests Ani clip in Animition in Horse_controler");
  current_ = clip;
  if (!sound) return;
  _audios_Ani->clip = sound;
  _audios_Ani->play();
}

void Horse_Controler::Play_ani_Rnd_with_number(int number) {
  switch (number) {
    case 0: return play_ani(H_Idle_02_HeadShake, _clip_ani_2);
    case 1: return play_ani(H_Idle_03_Look_Opp);
    case 2: return Dont_Work_Act1_Sheyeh_Horse_For_Idele_ani ? play_ani(speed_0_Horse) : Play_act1_Horse();
    default: return play_ani(speed_0_Horse);
  }
}

void Horse_Controler::Play_act2_Horse() {
  Set_Statuse_coliders_jofrak(true);
  // The hoof colliders are live only for the 2 seconds of the kick.
  call_after("off_coliders_jofrak", 2, [this] { Set_Statuse_coliders_jofrak(false); });
  play_ani(Lagad_Ani, _clip_ani_2);
}

void Horse_Controler::Set_Statuse_coliders_jofrak(bool on) {
  for (const Ref<Collider>& hoof : Coliders_Joftak) hoof->set_enabled(on);
}

void Horse_Controler::Work_Ani_with_Speed() {
  if (!_bikeControl->enabled()) return;
  const double speed = _bikeControl->speed;
  if (speed <= 1) {
    // True only when a gait other than standing was playing, so the horse picks one reaction as it
    // stops and is then left alone.
    const bool was_moving = current_.starts_with("speed") && IS_play(speed_0_Horse);
    if (was_moving) Play_ani_Rnd_with_number(rng().whole(0, 8));
    return;
  }
  const char* gait = speed <= 15   ? speed_0_5_Horse
                     : speed <= 45 ? speed_1_Horse
                     : speed <= 70 ? speed_2_Horse
                                   : speed_3_Horse;
  double pace = 1;
  if (Is_Animition_Walk_Work_With_Incerase_Speed) {
    gait = speed_0_5_Horse;
    // With a limit of 100 and the default factors, speed 50 walks at 1.5.
    pace = lerp(Min_Speed_AniWalk, Max_Speed_AniWalk, speed / _bikeControl->bikeSetting.LimitForwardSpeed);
  }
  // A negative speed plays the walk backwards in reverse; the faster gaits are not reversed.
  _animation->state(speed_0_5_Horse).speed = _bikeControl->Is_Get_Revers_bike() ? -pace : pace;
  if (IS_play(gait)) play_ani(gait);
}

void Horse_Controler::sound_hooves() {
  AudioSource& hooves = *vehicleAudioSource_speed;
  const double speed = _bikeControl->speed;
  if (speed <= 1) hooves.stop();
  // Between 1 and 2 the hooves stay as they are, so they don't cut in and out at walking pace.
  if (speed >= 2 && !hooves.playing()) hooves.play();
  hooves.pitch = lerp(MinPitch_Speed, maxPitch_Speed, speed / _bikeControl->bikeSetting.LimitForwardSpeed);
}

}  // namespace game
