#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Removes its object once the source on it has fallen silent.
class UntilSilent final : public Component {
  void on_frame() override {
    if (!object().require<AudioSource>().playing()) object().destroy();
  }
};

AudioSource& play_once(const AudioClipPtr& clip, Vec3 position, double volume) {
  Object& object = create_object("One shot audio", {position, {}});
  auto& source = object.add<AudioSource>(clip);
  source.volume = volume;
  source.play_on_enable = true;  // for a caller that is inside a builder
  source.play();
  object.add<UntilSilent>();
  return source;
}

}  // namespace

void AudioSource::on_enable() {
  if (play_on_enable) play();
}

void AudioSource::play() {
  std::erase_if(voices_, [](const Voice& voice) { return !voice.one_shot; });
  paused_ = false;
  begin(clip, false, 1, std::exchange(start_time_, 0));
}

void AudioSource::stop() {
  voices_.clear();
  paused_ = false;
}

void AudioSource::play_one_shot(const AudioClipPtr& sound, double volume_scale) { begin(sound, true, volume_scale, 0); }

double AudioSource::time() const {
  const auto voice = std::ranges::find(voices_, false, &Voice::one_shot);
  if (voice == voices_.end()) return start_time_;
  return loop && voice->clip->length() > 0 ? repeat(voice->time, voice->clip->length()) : voice->time;
}

void AudioSource::set_time(double time) {
  time = std::max(time, 0.0);
  if (std::erase_if(voices_, [](const Voice& voice) { return !voice.one_shot; })) {
    begin(clip, false, 1, time);
  } else {
    start_time_ = time;
  }
}

void AudioSource::begin(AudioClipPtr sound, bool one_shot, double gain, double time) {
  // A source may be played from a neighbour's `on_create`, before its own turn to be enabled has come.
  if (!sound || !enabled() || !object().active()) return;
  static std::uint64_t last_id = 0;
  voices_.push_back({++last_id, std::move(sound), one_shot, gain, time});
  system<Audio>().enlist(*this);
}

void AudioSource::advance(double real_time) {
  std::erase_if(voices_, [&](Voice& voice) {
    if (!voice.one_shot && voice.clip != clip) return true;
    if (!paused_) voice.time += real_time * std::abs(pitch);
    // A loop never ends, so its clip need not be made until somebody hears it.
    return (voice.one_shot || !loop) && voice.time >= voice.clip->length();
  });
}

AudioSource& play_sound(const AudioClipPtr& clip, double volume) { return play_once(clip, {}, volume); }

AudioSource& play_sound_at(const AudioClipPtr& clip, Vec3 position, double volume, double reach) {
  AudioSource& source = play_once(clip, position, volume);
  source.spatial_blend = 1;
  source.min_distance = reach / 12;
  source.max_distance = reach;
  return source;
}

}  // namespace engine
