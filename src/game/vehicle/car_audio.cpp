#include "game/vehicle/car_audio.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/object.h"

namespace game {
namespace {

constexpr double kChaseDistance = 14;  ///< units from a car to the camera behind it
constexpr double kFadeOut = 8;         ///< a sound falls silent at this many times its far distance
constexpr double kCruiseWindow = 3;    ///< seconds
constexpr double kCruiseSpread = 16;   ///< km/h between the slowest and the fastest moment of a cruise
constexpr double kCruiseLeast = 20;    ///< km/h; below it the car is pulling away or creeping
constexpr double kDab = 1.2;           ///< seconds; the gas held longer is a pull
constexpr double kGasDown = 0.4;

}  // namespace

void CruiseWatch::track(double time, double speed, double gas) {
  if (!seen_.empty() && time < seen_.back().time) seen_.clear();
  const double held = gas < kGasDown || seen_.empty() ? 0 : seen_.back().held + time - seen_.back().time;
  seen_.push_back({time, speed, held});
  // One moment older than the window stays, so that a full window can be told from a young one.
  while (seen_.size() > 2 && seen_[1].time <= time - kCruiseWindow) seen_.pop_front();
}

bool CruiseWatch::steady() const {
  if (seen_.empty() || seen_.back().time - seen_.front().time < kCruiseWindow) return false;
  const auto [slowest, fastest] = std::ranges::minmax(seen_ | std::views::transform(&Moment::speed));
  return slowest >= kCruiseLeast && fastest - slowest <= kCruiseSpread &&
         std::ranges::max(seen_ | std::views::transform(&Moment::held)) <= kDab;
}

AudioSource& Mavik_CreateAudioSource::NewAudioSource(Object& go, const CarSound& sound) {
  Object* group = go.find_child(kAllAudioSources);
  Object& holder = (group ? *group : go.add_child(kAllAudioSources)).add_child(sound.audioName);
  auto& source = holder.add<AudioSource>(sound.audioClip);
  source.volume = sound.volume;
  source.loop = sound.loop;
  if (sound.maxDistance > 0) {
    // The driver hears even the small noises from behind the car, as loud as they are at their far distance.
    const double stretch = std::max(1.0, kChaseDistance / sound.maxDistance);
    source.spatial_blend = 1;
    source.min_distance = sound.minDistance * stretch;
    source.max_distance = sound.maxDistance * stretch * kFadeOut;
  }
  source.play_on_enable = sound.playNow && !sound.destroyAfterFinished;
  if (sound.playNow) source.play();
  if (sound.destroyAfterFinished) holder.destroy(sound.audioClip ? sound.audioClip->length() : 0);
  return source;
}

}  // namespace game
