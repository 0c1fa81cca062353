#pragma once

#include <deque>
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

/// Tells a steady cruise from a pull or a slowing down. A driver holds a speed by dabbing at the gas, and a dab is no
/// prod: it neither barks nor pops in the exhaust.
class CruiseWatch {
 public:
  /// Once a step or a frame, with the game's clock.
  void track(double time, double speed, double gas);  ///< seconds; km/h; 0..1
  /// For the whole of the last few seconds the car has kept about one speed, with no more than dabs at the gas.
  bool steady() const;

 private:
  struct Moment {
    double time;   ///< seconds
    double speed;  ///< km/h
    double held;   ///< seconds that the gas has been down
  };
  std::deque<Moment> seen_;  ///< oldest first
};

/// The one factory of a vehicle's sound sources.
namespace Mavik_CreateAudioSource {
AudioSource& NewAudioSource(Object& go, const CarSound& sound);
}

}  // namespace game
