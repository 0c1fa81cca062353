#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

inline constexpr std::string_view kHornKey = "horn_sounds_save";

/// The horn button, and the list of horns that cars take theirs from.
class Horn_Maniger final : public Component {
 public:
  std::vector<AudioClipPtr> _Horns_clips;
  AudioClipPtr _Booq_Aval_CityCar;  ///< a city car's horn 0

  /// Null for a number that names none.
  AudioClipPtr Get_AudioClip(int Number) const;
  /// Sounds the saved horn of the car in hand while `held`.
  static void hold(bool held);
};

}  // namespace game
