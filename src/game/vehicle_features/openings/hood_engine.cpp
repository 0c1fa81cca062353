/*
 * Runs the engine's crank, idle and rev cycle as one endless routine, started on enable and
 * stopped on disable. The routine sets how strongly the engine shakes, and on_frame turns that
 * into a tilt. In the city the cycle goes on without starting any sound.
 */
#include "game/vehicle_features/openings/hood_engine.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/foundation/tools.h"

namespace game {

Routine Engine_Main_Maniger::run() {
  const AudioSource& sound = object().require<AudioSource>();
  shake_ = 3;
  PlayAudio(Start_EnginMain_Clip, 1, false);
  co_await seconds(1.35);
  for (int idling = 10;; idling = rng().whole(15, 60)) {
    shake_ = 0.9;
    PlayAudio(Idle_EnginMain_Clip, 1, true);
    co_await seconds(idling);
    shake_ = 2.2;
    // Not looped, unlike the idle, or the wait below would not end by itself.
    PlayAudio(Gas_EnginMain_Clip, rng().real(1, 1.4), false);
    while (sound.playing()) co_await next_frame();
  }
}

void Engine_Main_Maniger::on_frame() { object().set_local_euler({shake_ * std::sin(now() * 70), 0, 0}); }

void Engine_Main_Maniger::on_disable() {
  stop_routines();
  if (auto* sound = object().get<AudioSource>()) sound->stop();
}

void Engine_Main_Maniger::PlayAudio(const AudioClipPtr& clip, double pitch, bool loop) {
  if (Tools_projects::IS_City_SCENE()) return;
  AudioSource& sound = object().require<AudioSource>();
  sound.clip = clip;
  sound.pitch = pitch;
  sound.loop = loop;
  sound.play();
}

}  // namespace game
