#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/find.h"
#include "game/game.h"

namespace game {

/// Holds the garage's sound of a part being bolted on.
class SoundManigerTazo final : public Component {
 public:
  Ref<AudioSource> DrilSound;

  void PlaySoundDril() { DrilSound->play(); }
};

/// Silent in a scene without a sound manager.
inline void play_fitting_sound() {
  if (auto* manager = find<SoundManigerTazo>()) manager->PlaySoundDril();
}

}  // namespace game
