#pragma once

#include "content/content.h"
#include "engine/audio/audio_clip.h"

namespace content::sounds {

/// The engines' voices. Their numbers are saved, as the main car's choice of exhaust.
enum class Engine { kStock, kSport, kV6, kV8, kV10, kV12, kBoxer, kRotary, kSmall, kOld, kDiesel, kLorry, kElectric };
inline constexpr int kEngineCount = 13;

/// Two loops, an octave apart, which the car blends and bends with its revolutions.
struct EngineClips {
  std::string_view title;  ///< in Persian
  AudioClipPtr low, high;
};

EngineClips engine(Engine which);
/// A blip of the throttle, to choose an engine by.
AudioClipPtr engine_rev(Engine which);
/// The starter, and the engine catching.
AudioClipPtr engine_start();

}  // namespace content::sounds
