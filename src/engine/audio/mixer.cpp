/*
 * Turns a list of wanted voices into OpenAL calls. `play` gets the full list on every call: it
 * first frees channels whose voice is gone, then deletes buffers that nobody holds, then adjusts
 * or starts the rest. Voices are matched to channels by id, so a new id means a new start. The
 * memory output mixes only when `render` asks for it.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr std::size_t kChannels = 48;
constexpr int kMemoryRate = 44100;       ///< frames a second
constexpr double kHighReference = 5000;  ///< Hz at which the library's filter gains apply
constexpr double kLowReference = 250;    ///< Hz

/// What a second-order filter leaves of a tone that lies `ratio` times beyond its cut-off.
float filter_gain(double ratio) { return static_cast<float>(1 / std::sqrt(1 + std::pow(ratio, 4))); }

}  // namespace

struct Mixer::Device {
  ~Device() {
    // A context must not be current when it is destroyed, and must go before its device. Either
    // pointer may be null if `open` got only part of the way.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (handle) alcCloseDevice(handle);
  }

  ALCdevice* handle = nullptr;
  ALCcontext* context = nullptr;
};

std::unique_ptr<Mixer> Mixer::open(Output output, int channels) {
  const ALCint memory_format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  channels == 2 ? ALC_STEREO_SOFT : ALC_MONO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_SHORT_SOFT,
                                  ALC_FREQUENCY,
                                  kMemoryRate,
                                  0};
  const bool to_memory = output == Output::kMemory;
  auto device = std::make_unique<Device>();
  device->handle = to_memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (device->handle) device->context = alcCreateContext(device->handle, to_memory ? memory_format : nullptr);
  return device->context ? std::unique_ptr<Mixer>(new Mixer(std::move(device), channels == 2 ? 2 : 1)) : nullptr;
}

Mixer::Mixer(std::unique_ptr<Device> device, int channels)
    : device_(std::move(device)), channels_out_(channels), channels_(kChannels) {
  alcMakeContextCurrent(device_->context);
  alDistanceModel(AL_NONE);
  alGenFilters(1, &filter_);
  alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
  for (Channel& channel : channels_) {
    alGenSources(1, &channel.source);
    alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
  }
}

// `device_` is destroyed after this body, so the context is still there for these calls. Sources
// go first, because a buffer attached to one cannot be deleted.
Mixer::~Mixer() {
  for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alDeleteFilters(1, &filter_);
}

void Mixer::play(std::vector<MixerVoice> voices) {
  if (voices.size() > kChannels) voices.resize(kChannels);
  for (Channel& channel : channels_) {
    if (!channel.voice || std::ranges::count(voices, channel.voice, &MixerVoice::id)) continue;
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, 0);
    channel = {.source = channel.source};
  }
  std::erase_if(buffers_, [](const auto& entry) {
    // A count of 1 is the map's own key. A busy channel, a voice in the list or any other holder
    // of the clip raises it and so keeps the buffer.
    const bool unused = entry.first.use_count() == 1;
    if (unused) alDeleteBuffers(1, &entry.second);
    return unused;
  });

  for (const MixerVoice& voice : voices) {
    if (const auto sounding = std::ranges::find(channels_, voice.id, &Channel::voice); sounding != channels_.end()) {
      adjust(*sounding, voice);
      continue;
    }
    if (voice.clip->length() <= 0) continue;
    // One is free here: at most 48 voices were kept, and busy channels hold other ids from that
    // list. An id must not be 0, the mark of a free channel.
    Channel& channel = *std::ranges::find(channels_, 0u, &Channel::voice);
    channel.voice = voice.id;
    channel.clip = voice.clip;
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer_of(voice.clip)));
    // A loop's time may run past its clip: 7 s into a 3 s clip begins at 1 s. An empty clip,
    // skipped above, would divide by zero.
    alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(repeat(voice.time, voice.clip->length())));
    adjust(channel, voice);
    alSourcePlay(channel.source);
  }
}

Samples Mixer::render(double duration) {
  const int frames = round_to_int(duration * kMemoryRate);
  Samples mix{.values = std::vector<std::int16_t>(static_cast<std::size_t>(frames) * channels_out_),
              .rate = kMemoryRate,
              .channels = channels_out_};
  alcRenderSamplesSOFT(device_->handle, mix.values.data(), frames);
  return mix;
}

unsigned Mixer::buffer_of(const AudioClipPtr& clip) {
  const auto [entry, is_new] = buffers_.try_emplace(clip, 0);
  if (is_new) {
    // `let_go` may end this reference, so the upload has to come first.
    const Samples& samples = clip->samples();
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)), samples.rate);
    // The library keeps a copy of its own.
    clip->let_go();
  }
  return entry->second;
}

void Mixer::adjust(const Channel& channel, const MixerVoice& voice) const {
  // Full right becomes x = 0.5 and z = −0.87, a unit vector; straight ahead is −z.
  const double pan = clamp(voice.pan, -1, 1) / 2;  // the front speakers stand 30 degrees to each side
  alSourcei(channel.source, AL_LOOPING, voice.loop);
  alSourcef(channel.source, AL_GAIN, static_cast<float>(voice.gain));
  alSourcef(channel.source, AL_PITCH, static_cast<float>(voice.pitch));
  alSource3f(channel.source, AL_POSITION, static_cast<float>(pan), 0, static_cast<float>(-std::sqrt(1 - pan * pan)));
  // A cut-off of 5000 Hz gives a ratio of 1 and a gain of 0.71. The floor of 10 prevents a
  // division by zero.
  alFilterf(filter_, AL_BANDPASS_GAINHF, filter_gain(kHighReference / std::max(voice.low_pass, 10.0)));
  alFilterf(filter_, AL_BANDPASS_GAINLF, filter_gain(voice.high_pass / kLowReference));
  // Attaching copies the filter's settings into the source, so one filter serves all channels but
  // must be attached again after each change.
  alSourcei(channel.source, AL_DIRECT_FILTER, static_cast<ALint>(filter_));
}

}  // namespace engine
