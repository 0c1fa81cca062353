#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// Soon after it is shown, says one of its lines through the source beside it.
class Soundperson final : public Component {
 public:
  std::vector<AudioClipPtr> DyalogsAudioClip;
  double Dealy = 1;                 ///< seconds
  bool Destroy_Gameobject = false;  ///< ten seconds after it has spoken

 private:
  void on_enable() override {
    call_after("PlayDialog", Dealy, [this] {
      object().require<AudioSource>().play_one_shot(rng().pick(DyalogsAudioClip));
      if (Destroy_Gameobject) object().destroy(10);
    });
  }
  void on_disable() override { cancel_calls(); }
};

/// Gives the source beside it another pitch each time that it is shown.
class Rnd_Audio_Witn_Onenable final : public Component {
 public:
  double Min = 0.8, Max = 1.2;

 private:
  void on_enable() override { object().require<AudioSource>().pitch = rng().real(Min, Max); }
};

}  // namespace game
