#include "game/vehicle/car_audio.h"

#include "engine/scene/object.h"

namespace game {
namespace {

constexpr double kChaseDistance = 14;  ///< units from a car to the camera behind it
constexpr double kFadeOut = 8;         ///< a sound falls silent at this many times its far distance

}  // namespace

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
