#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/system.h"

namespace engine {

class AudioSource;
class Mixer;
struct MixerVoice;

/// Moves every playing source along and, once an output is open, lets the loudest be heard from the main camera.
class Audio final : public System {
 public:
  Audio();
  ~Audio() override;

  double master_volume = 1;  ///< 0..1
  bool paused = false;       ///< holds every source where it is

  /// Without a sound device the game goes on in silence, and this says so in the log.
  void open_device();
  /// Mixes into memory instead of a device, in one channel or in two: see `record`.
  void open_recorder(int channels = 1);
  /// The next stretch of the mix.
  Samples record(double duration);

  /// The names of the clips that the player would hear now, loudest first. Needs no output.
  std::vector<std::string> audible_clips() const;
  /// The factor by which the mix turns every sound down now, to keep under its ceiling; 1 while nothing is.
  double mix_gain() const { return headroom_; }

 private:
  friend class AudioSource;

  SystemOrder order() const override { return SystemOrder::kAudio; }
  void end_frame() override;
  void enlist(AudioSource& source);
  void track_doppler(AudioSource& source, Vec3 listener) const;
  std::vector<MixerVoice> audible_voices() const;
  void keep_headroom(std::vector<MixerVoice>& voices);

  std::vector<Ref<AudioSource>> sources_;  ///< those with something to play
  std::unique_ptr<Mixer> mixer_;
  double headroom_ = 1;  ///< the factor on every voice that keeps the mix under its ceiling
};

}  // namespace engine
