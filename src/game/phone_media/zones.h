#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class AudioSource;
}

// Sounds and films that play while the player is near. Each drives the source or the player on its own object.
namespace game {

/// Switches an object's video player and its sound on and starts the film, or switches both off.
void switch_film(Object& screen, bool on);

/// A trigger that hears only of the body that the player controls.
class PlayerZone : public Component {
 protected:
  /// It is deaf for that many seconds after it starts.
  explicit PlayerZone(double arming_time = 0) : arming_time_(arming_time), ISTest(arming_time == 0) {}

 private:
  virtual void entered() = 0;
  virtual void left() = 0;

  void on_start() override;
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

  double arming_time_;
  bool ISTest;  ///< armed
};

/// A video board.
class VideoTabloManage final : public PlayerZone {
 public:
  Ref<Object> play_sign;  ///< shown while it is off

 private:
  void entered() override;
  void left() override;
};

/// Plays its source's clip.
class PlayAudioDPSimple final : public PlayerZone {
 public:
  PlayAudioDPSimple() : PlayerZone(1) {}

 private:
  void entered() override;
  void left() override;
};

/// Plays one of its clips at random.
class PlayAudioMulti final : public PlayerZone {
 public:
  PlayAudioMulti() : PlayerZone(1) {}

  std::vector<AudioClipPtr> _AudioClips;

 private:
  void entered() override;
  void left() override;
};

/// A narrator, who turns the music down for as long as the object is active.
class audiohuman final : public Component {
 public:
  Ref<AudioSource> audiosorcemuzikgame;

  void ONOROffSoundPersent_Click();

 private:
  void on_enable() override;
  void on_disable() override;
};

/// Gives its source a new pitch whenever it is enabled.
class Set_Rnd_Pitch_Onenable_self final : public Component {
 public:
  double Min_Rnd_Pitch = 0.9, Max_Rnd_Pitch = 1.1;

 private:
  void on_enable() override;
};

}  // namespace game
