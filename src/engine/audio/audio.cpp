#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr double kSpeedOfSound = 630;  ///< units/s
constexpr double kQuietest = 0.004;    ///< gain
/// Of full scale: −2 dBFS, which leaves room for what panning, filters and resampling add before −1 dBFS.
constexpr double kCeiling = 0.79;
/// Seconds for the mix to come back up after a loud moment: pops and clunks are short, and what runs on under them,
/// as an engine does, must not stay down after them.
constexpr double kRecovery = 0.1;
constexpr double kSamePitch = 1e-3;  ///< a factor on speed; closer pitches play a sound in step

Pose listener_pose() {
  const Camera* camera = main_camera();
  return camera ? camera->object().pose() : Pose{};
}

double distance_gain(const AudioSource& source, double distance) {
  const double far_share = inverse_lerp(source.min_distance, source.max_distance, distance);
  if (source.rolloff == Rolloff::kLinear) return 1 - far_share;
  return std::min(1.0, source.min_distance / std::max(distance, 1e-3)) * (1 - smooth_step(0.6, 1, far_share));
}

}  // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::open_device() {
  mixer_ = Mixer::open(Mixer::Output::kDevice);
  if (!mixer_) log_warning("No sound device: playing without sound");
}

void Audio::open_recorder(int channels) { mixer_ = Mixer::open(Mixer::Output::kMemory, channels); }

Samples Audio::record(double duration) { return mixer_ ? mixer_->render(duration) : Samples{}; }

std::vector<std::string> Audio::audible_clips() const {
  std::vector<std::string> names;
  for (const MixerVoice& voice : audible_voices()) names.push_back(voice.clip->name());
  return names;
}

void Audio::enlist(AudioSource& source) {
  if (std::exchange(source.listed_, true)) return;
  source.last_distance_ = -1;
  source.receding_ = 0;
  sources_.push_back(source);
}

void Audio::end_frame() {
  if (mixer_) {
    const Vec3 listener = listener_pose().position;
    for (const auto& source : sources_) {
      if (source && source->doppler > 0) track_doppler(*source, listener);
    }
    std::vector<MixerVoice> voices = audible_voices();
    keep_headroom(voices);
    mixer_->play(std::move(voices));
  } else {
    // With no output nothing hears them: what the sources need of their clips is their length and peak.
    for (const auto& source : sources_) {
      if (!source) continue;
      for (const AudioSource::Voice& voice : source->voices_) voice.clip->let_go();
    }
  }
  std::erase_if(sources_, [&](const Ref<AudioSource>& source) {
    if (!source) return true;
    if (!source->running()) source->stop();
    source->advance(paused ? 0 : real_frame_time());
    source->listed_ = !source->voices_.empty();
    return !source->listed_;
  });
}

// However many sounds meet, the mix keeps under its ceiling: where their peaks could add up past it, all of them are
// turned down together at once, and come back up gently. The peaks of loops and one-shots alike count, so a backfire
// over a running engine is caught in the frame in which it starts. What runs on, as the engine and the town's beds do,
// may meet at its peaks at any moment, and adds up. A pop, clunk or crash over it meets those peaks only by chance and
// adds as powers do, save that copies of one sound at one pitch may keep step and add up. Counted as if they met, every
// shift's pop and clunk would take the engine down with it.
void Audio::keep_headroom(std::vector<MixerVoice>& voices) {
  struct Shot {
    std::string_view name;
    double pitch, peak;
  };
  double running = 0;
  std::vector<Shot> shots;
  for (const MixerVoice& voice : voices) {
    const double peak = voice.gain * voice.clip->peak();
    if (voice.loop) {
      running += peak;
      continue;
    }
    const auto copy = std::ranges::find_if(shots, [&](const Shot& shot) {
      return shot.name == voice.clip->name() && std::abs(shot.pitch - voice.pitch) < kSamePitch;
    });
    if (copy == shots.end()) {
      shots.push_back({voice.clip->name(), voice.pitch, peak});
    } else {
      copy->peak += peak;
    }
  }
  double power = running * running;
  for (const Shot& shot : shots) power += shot.peak * shot.peak;
  const double loudest = std::sqrt(power);
  const double allowed = loudest > kCeiling ? kCeiling / loudest : 1;
  headroom_ = allowed < headroom_ ? allowed : lerp(headroom_, allowed, real_frame_time() / kRecovery);
  for (MixerVoice& voice : voices) voice.gain *= headroom_;
}

void Audio::track_doppler(AudioSource& source, Vec3 listener) const {
  const double apart = distance(source.object().position(), listener);
  const double before = std::exchange(source.last_distance_, apart);
  if (before < 0 || real_frame_time() <= 0) return;
  const double receding = (apart - before) / real_frame_time();
  const bool teleported = std::abs(receding) > kSpeedOfSound / 2;
  if (!teleported) source.receding_ = lerp(source.receding_, receding, 8 * real_frame_time());
}

std::vector<MixerVoice> Audio::audible_voices() const {
  std::vector<MixerVoice> audible;
  if (paused) return audible;
  const Pose listener = listener_pose();
  for (const auto& source : sources_) {
    if (!source || !source->playing() || source->mute || std::abs(source->pitch) < 0.01) continue;
    const Vec3 offset = glm::conjugate(listener.rotation) * (source->object().position() - listener.position);
    const double gain = master_volume * clamp01(source->volume) *
                        lerp(1, distance_gain(*source, length(offset)), source->spatial_blend);
    // What is very near fills both ears instead of jumping from one to the other.
    const double pan = normalized(offset).x * source->spatial_blend * inverse_lerp(0, 10, length(offset));
    const double shift = kSpeedOfSound / (kSpeedOfSound + source->receding_ * std::min(source->doppler, 1.5));
    for (const AudioSource::Voice& voice : source->voices_) {
      if (gain * voice.gain < kQuietest) continue;
      audible.push_back({.id = voice.id,
                         .clip = voice.clip,
                         .time = voice.time,
                         .loop = source->loop && !voice.one_shot,
                         .gain = gain * voice.gain,
                         .pitch = std::abs(source->pitch) * shift,
                         .pan = pan,
                         .low_pass = source->low_pass,
                         .high_pass = source->high_pass});
    }
  }
  std::ranges::stable_sort(audible, std::greater{}, &MixerVoice::gain);
  return audible;
}

}  // namespace engine
