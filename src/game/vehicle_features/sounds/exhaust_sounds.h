#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"
#include "game/game.h"
#include "game/vehicle/car_audio.h"

namespace engine {
class AudioSource;
}

// What the owner has chosen for the main car to sound like.
namespace game {

class Mavik_CarControllerV3;

/// Beside the controller: gives the engine the clips of the saved exhaust (`egzoze`) set.
class M_egzoze final : public Component {
 public:
  static constexpr std::string_view kKey = "save_sound_eqzozesd";  ///< the set's number, as text

  std::vector<AudioClipPtr> E1, E2;  ///< low and high, for each set

 private:
  void on_start() override;
  void apply();
};

/// The stutter of the rev limiter with the handbrake on, and the bark (`gan`) of a prod at the gas; the dabs that hold
/// a cruise are no prods.
class CutOff_Sound_Car final : public Component {
 public:
  static constexpr std::string_view kKey = "cutoff_save_dfs";
  static constexpr int kNone = -1;

  Ref<AudioSource> _audioSource, Gan_Audio_1, Gan_Audio_2;
  std::vector<AudioClipPtr> _audios_Cutoffs;

  /// Saves the choice, and lets it be heard.
  void Set_Save_Ui_Click(int clip);

 private:
  void on_start() override;
  void on_step() override;
  bool take_clip(int clip);
  void Play_Gan();

  Ref<Mavik_CarControllerV3> _mavik;  ///< once it has a clip, in the city
  bool Access_Gan = false;
  bool stuttering_ = false;
  CruiseWatch cruise_;
};

/// The squeal of a launch off the handbrake, from the source beside it.
class othersoundcar final : public Component {
  void on_step() override;

  bool acces_takoff = false;
};

}  // namespace game
