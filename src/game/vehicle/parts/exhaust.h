#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/game.h"
#include "game/vehicle/car_audio.h"

namespace engine {
class AudioSource;
class Flare;
class Light;
class ParticleSystem;
}  // namespace engine

namespace game {

class Mavik_CarControllerV3;

/// An exhaust pipe, pointing along its object's forward axis: smoke at low speed from the `ParticleSystem` beside it,
/// and a flame on lifting off at high revs (but not from the dabs that hold a cruise) or under boost. A `Light` and a
/// `Flare` in its children flicker with that.
class Mavik_Exhaust final : public Component {
 public:
  Ref<ParticleSystem> flame;  ///< optional
  Color flameColor{1, 0, 0}, boostFlameColor{0, 0, 1};
  double flareBrightness = 1;
  bool previewFlames = false;
  // At idle and under throttle:
  double minEmission = 5, maxEmission = 50;  ///< particles a second
  double minSize = 2.5, maxSize = 5;         ///< units
  double minSpeed = 0.5, maxSpeed = 5;       ///< units/s

 private:
  void on_start() override;
  void on_frame() override;
  bool engine_runs() const;
  void Smoke();
  void Flame();
  void bang();

  Ref<Mavik_CarControllerV3> carController;
  Ref<ParticleSystem> particle;
  Ref<Light> flameLight;
  Ref<Flare> lensFlare;
  Ref<AudioSource> flameSource;
  double flameTime = 0;  ///< seconds that this backfire has lasted
  CruiseWatch cruise_;
};

}  // namespace game
