/*
 * Starts and stops sounds and films as the player comes and goes. The base zone drops events that
 * come before it is armed or from other bodies, and passes the rest to `entered` and `left`, where
 * its subclasses switch their own source or video. Two further components need no trigger and act
 * when they are enabled: one plays a voice and lowers the music, the other varies a pitch.
 */
#include "game/phone_media/zones.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/media/video_player.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"

namespace game {
namespace {

constexpr double kDuckedVolume = 0.05;

void switch_sound(const Object& object, bool on) {
  AudioSource& source = object.require<AudioSource>();
  source.set_enabled(on);
  source.play();
}

}  // namespace

void switch_film(Object& screen, bool on) {
  screen.require<AudioSource>().set_enabled(on);
  VideoPlayer& video = screen.require<VideoPlayer>();
  video.set_enabled(on);
  video.play();
}

void PlayerZone::on_start() {
  // A zone with no arming time was armed by its constructor. For the others, an entry during the
  // wait is dropped, not kept for later.
  if (!ISTest) call_after("StartTest", arming_time_, [this] { ISTest = true; });
}

void PlayerZone::on_trigger_enter(Collider& other) {
  if (ISTest && is_player(other)) entered();
}

void PlayerZone::on_trigger_exit(Collider& other) {
  // Someone who came in before arming still causes `left` on the way out, so `left` has to work
  // without an earlier `entered`.
  if (ISTest && is_player(other)) left();
}

void VideoTabloManage::entered() {
  // A board without a clip of its own starts only if `Test_Net` agrees; otherwise the sign stays
  // up.
  if (!object().require<VideoPlayer>().clip && !Tools_projects::Test_Net()) return;
  switch_film(object(), true);
  set_active(play_sign, false);
}

void VideoTabloManage::left() {
  switch_film(object(), false);
  set_active(play_sign, true);
}

void PlayAudioDPSimple::entered() { switch_sound(object(), true); }

void PlayAudioDPSimple::left() { switch_sound(object(), false); }

void PlayAudioMulti::entered() {
  // An empty list gives a null clip, which leaves the source disabled.
  const AudioClipPtr clip = _AudioClips.empty() ? nullptr : rng().pick(_AudioClips);
  object().require<AudioSource>().clip = clip;
  switch_sound(object(), clip != nullptr);
}

void PlayAudioMulti::left() { switch_sound(object(), false); }

void audiohuman::on_enable() {
  object().require<AudioSource>().play();
  if (audiosorcemuzikgame) audiosorcemuzikgame->volume = kDuckedVolume;
}

void audiohuman::on_disable() {
  // Sets full volume, not the level from before the narrator spoke.
  if (audiosorcemuzikgame) audiosorcemuzikgame->volume = 1;
}

void audiohuman::ONOROffSoundPersent_Click() {
  AudioSource& Human_AudioSource = object().require<AudioSource>();
  Human_AudioSource.playing() ? Human_AudioSource.stop() : on_enable();
}

void Set_Rnd_Pitch_Onenable_self::on_enable() {
  object().require<AudioSource>().pitch = rng().real(Min_Rnd_Pitch, Max_Rnd_Pitch);
}

}  // namespace game
