#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "game/game.h"

namespace game {

/// The child of a car under which all its sound sources hang.
inline constexpr std::string_view kAllAudioSources = "All Audio Sources";

struct CarSound {
  std::string_view audioName;
  AudioClipPtr audioClip;
  double minDistance = 0, maxDistance = 0;  ///< units between which it fades; both 0 is heard alike everywhere
  double volume = 1;
  bool loop = false;
  bool playNow = false;
  bool destroyAfterFinished = false;
};

/// The one factory of a vehicle's sound sources.
namespace Mavik_CreateAudioSource {
AudioSource& NewAudioSource(Object& go, const CarSound& sound);
}

}  // namespace game
