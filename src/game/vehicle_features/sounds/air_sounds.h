#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class AudioSource;
}

// The hisses of a car. Unless it names its sources, each plays the one beside it.
namespace game {

/// A turbo's blow-off, on lifting off or shifting under power.
class MavikTurboTazo final : public Component {
 public:
  double minRPM = 3000, minGas = 0.6, gasReleaseLimit = 0.2;
  double Min_Rnd_Sound = 0.9, Max_Rnd_Sound = 1.2;  ///< pitch
  double cooldown = 0.2;                            ///< seconds

 private:
  void on_frame() override;

  double lastGas = 0, lastPlayTime = 0;
  bool lastChangingGear = false;
};

/// A lorry-like puff at the middle gear changes, while the car's `Is_Brevik_Feoosound` is on.
class changingGear_Sound final : public Component {
 public:
  std::vector<AudioClipPtr> Clips;
  int Min_Gear_Work = 2, Max_Gear_Work = 4;
  double Min_Rnd_Pich_Sound = 0.9, Max_Rnd_Pich_Sound = 1.2;
  double Min_Rnd_Volome_Sound = 0.01, Max_Rnd_Volome_Sound = 0.7;
  int Ehtemal_Play = -1;  ///< it tries in one frame out of so many; −1 is always
  double cooldown = 0.2;  ///< seconds

 private:
  void on_frame() override;

  double lastPlayTime = 0;
};

/// Lets out air as either brake of a slow lorry comes off.
class Mavik_AirBrakeSystem final : public Component {
 public:
  Ref<AudioSource> parkingOffSound, airReleaseSound;

 private:
  void on_step() override;

  bool braking_hard_ = false;
  bool lastParkingState = false;
};

}  // namespace game
