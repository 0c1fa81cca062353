#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// How a sound fades between its two distances; beyond the far one it is silent.
enum class Rolloff { kInverse, kLinear };

/// Plays a clip at its object. Its state follows real time whether or not there is a sound device, and every field
/// may change while it plays.
class AudioSource final : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioClipPtr sound) : clip(std::move(sound)) {}

  AudioClipPtr clip;
  bool loop = false;
  bool play_on_enable = false;
  bool mute = false;
  double volume = 1;          ///< 0..1
  double pitch = 1;           ///< a factor on speed; 0 is silent
  double spatial_blend = 0;   ///< 0 is heard alike everywhere, 1 comes from the object
  double min_distance = 10;   ///< units; full volume within
  double max_distance = 500;  ///< units
  Rolloff rolloff = Rolloff::kInverse;
  double doppler = 0;       ///< 1 is natural
  double low_pass = 22000;  ///< Hz
  double high_pass = 10;    ///< Hz

  /// From the start, or from where `set_time` put it. Does nothing unless the source is running and has a clip.
  void play();
  /// Ends the one-shots too.
  void stop();
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  /// Plays over whatever else this source plays.
  void play_one_shot(const AudioClipPtr& sound, double volume_scale = 1);
  /// One-shots count; a paused source is not playing.
  bool playing() const { return !paused_ && !voices_.empty(); }
  bool paused() const { return paused_ && !voices_.empty(); }
  double time() const;  ///< seconds into the clip
  void set_time(double time);

 private:
  friend class Audio;

  struct Voice {
    std::uint64_t id;  ///< new for every start and seek
    AudioClipPtr clip;
    bool one_shot;
    double gain;
    double time;  ///< seconds
  };

  void on_enable() override;
  void on_disable() override { stop(); }
  void begin(AudioClipPtr sound, bool one_shot, double gain, double time);
  void advance(double real_time);

  std::vector<Voice> voices_;
  double start_time_ = 0;  ///< seconds
  bool paused_ = false;
  bool listed_ = false;
  double last_distance_ = -1;  ///< units from the listener; negative when unknown
  double receding_ = 0;        ///< units/s, smoothed
};

/// Plays a clip once, heard alike everywhere.
AudioSource& play_sound(const AudioClipPtr& clip, double volume = 1);
/// Plays a clip once at a place; it is heard up to `reach` units away.
AudioSource& play_sound_at(const AudioClipPtr& clip, Vec3 position, double volume = 1, double reach = 400);

}  // namespace engine
