#include "engine/audio/ambience.h"

#include <algorithm>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr double kPitchDrift = 0.004;  ///< a share a second
constexpr double kSwellSpeed = 0.2;    ///< a share a second
constexpr int kVoices = 6;             ///< happenings that may sound at once
constexpr double kSide = 30;           ///< units from the listener to each of a loop's two sources

/// Loops that are being made ahead of the ambience that plays them.
std::vector<std::jthread>& makers_ahead() {
  static std::vector<std::jthread> makers;
  return makers;
}

Pose listener_pose() {
  const Camera* camera = main_camera();
  return camera ? camera->object().pose() : Pose{};
}

}  // namespace

void Ambience::make_ahead(const std::vector<AudioClipPtr>& loops) {
  for (const AudioClipPtr& loop : loops) makers_ahead().emplace_back([loop] { loop->length(); });
}

void Ambience::prepare() {
  // Each visit to a place goes its own way.
  static std::uint64_t visits = 0;
  random_ = Random(seed + visits++);
  // The loops are long, and made when first needed: each on a thread of its own, side by side, before anything can
  // play them, so that arriving waits for the longest of them rather than for all. One known already is not made
  // again: its length is all that is asked of it.
  makers_ahead().clear();
  {
    std::vector<const AudioClip*> clips;
    for (const Layer& layer : layers) {
      if (layer.clip && std::ranges::count(clips, layer.clip.get()) == 0) clips.push_back(layer.clip.get());
    }
    std::vector<std::jthread> makers;
    for (const AudioClip* clip : clips) makers.emplace_back([clip] { clip->length(); });
  }
  for (const Layer& layer : layers) {
    for (const double side : {-1.0, 1.0}) {
      auto& source = object().add_child("Ambience layer").add<AudioSource>(layer.clip);
      source.loop = true;
      source.spatial_blend = 1;
      source.min_distance = kSide;
      source.max_distance = kSide * 100;
      strands_.push_back({.source = source, .layer = &layer, .side = side});
    }
  }
  for (const Happening& happening : happenings) due_.push_back(next_wait(happening) * random_.value());
  for (int i = 0; i < kVoices && !happenings.empty(); ++i) {
    auto& voice = object().add_child("Ambience happening").add<AudioSource>();
    voice.spatial_blend = 1;
    voices_.push_back(voice);
  }
}

void Ambience::on_frame() {
  if (!std::exchange(prepared_, true)) prepare();
  const double elapsed = frame_time();
  const Pose listener = listener_pose();
  for (Strand& strand : strands_) {
    const Layer& layer = *strand.layer;
    AudioSource& source = *strand.source;
    source.object().set_position(listener.position + listener.rotation * kRight * (strand.side * kSide));
    if (std::abs(strand.swelling - strand.swell_goal) < 1e-4) strand.swell_goal = 1 - layer.swell * random_.value();
    strand.swelling = move_towards(strand.swelling, strand.swell_goal, kSwellSpeed * elapsed);
    source.volume = volume * layer.volume * strand.swelling;
    // Each loop starts somewhere new, so that the layers do not line up the same way twice.
    if (!source.playing() && source.clip && source.clip->length() > 0) {
      source.set_time(random_.real(0, source.clip->length()));
      source.play();
    }
    if (std::abs(source.pitch - strand.pitch_goal) < 1e-4) strand.pitch_goal = 1 + random_.real(-1, 1) * layer.stray;
    source.pitch = move_towards(source.pitch, strand.pitch_goal, kPitchDrift * elapsed);
  }
  // With the sound off, nothing new begins: it would only wait to be heard all at once.
  if (system<Audio>().paused) return;
  for (std::size_t i = 0; i < happenings.size(); ++i) {
    if ((due_[i] -= elapsed) > 0) continue;
    happen(happenings[i]);
    due_[i] = next_wait(happenings[i]);
  }
}

void Ambience::happen(const Happening& happening) {
  const auto free = std::ranges::find_if(voices_, [](const Ref<AudioSource>& voice) { return !voice->playing(); });
  if (happening.clips.empty() || volume <= 0 || free == voices_.end()) return;
  const Vec3 listener = listener_pose().position;
  const double bearing = random_.real(0, 360), reach = random_.real(happening.near, happening.far);
  AudioSource& voice = **free;
  voice.object().set_position(listener +
                              Vec3{sin_degrees(bearing) * reach, happening.height, cos_degrees(bearing) * reach});
  voice.clip = random_.pick(happening.clips);
  voice.volume = volume * happening.volume * random_.real(0.55, 1);
  voice.min_distance = happening.near;
  voice.max_distance = happening.far * 8;
  voice.play();
}

double Ambience::next_wait(const Happening& happening) { return happening.every * random_.real(0.4, 1.6); }

}  // namespace engine
