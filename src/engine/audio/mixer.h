#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

/// One sound as it should be heard now.
struct MixerVoice {
  std::uint64_t id;
  AudioClipPtr clip;
  double time;  ///< seconds; where to begin if it is not sounding yet
  bool loop;
  double gain;
  double pitch;
  double pan;        ///< −1 left .. 1 right
  double low_pass;   ///< Hz
  double high_pass;  ///< Hz
};

/// The sound library's side: keeps its channels playing exactly the voices that it is given.
class Mixer {
 public:
  enum class Output { kDevice, kMemory };

  /// Null if that output cannot be had. The memory output mixes in one or two channels; a device chooses its own.
  static std::unique_ptr<Mixer> open(Output output, int channels = 1);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// Loudest first: those that find no channel are left out.
  void play(std::vector<MixerVoice> voices);
  /// For the memory output.
  Samples render(double duration);

 private:
  struct Device;
  struct Channel {
    unsigned source = 0;
    std::uint64_t voice = 0;  ///< 0 when free
    AudioClipPtr clip;        ///< keeps the buffer alive
  };

  Mixer(std::unique_ptr<Device> device, int channels);
  unsigned buffer_of(const AudioClipPtr& clip);
  void adjust(const Channel& channel, const MixerVoice& voice) const;

  std::unique_ptr<Device> device_;
  int channels_out_;  ///< of the memory output
  unsigned filter_ = 0;
  std::vector<Channel> channels_;
  std::map<AudioClipPtr, unsigned> buffers_;
};

}  // namespace engine
