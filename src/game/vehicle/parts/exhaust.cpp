/*
 * Drives an exhaust's smoke, flame, light, flare and bangs from the car's state each frame.
 * `on_frame` needs both a car and a particle system, and updates `cruise_` before `Flame` asks it
 * whether the driving is steady. `Flame` decides once whether it burns and in which colour, then
 * applies that to whichever effects exist.
 */
#include "game/vehicle/parts/exhaust.h"

#include "engine/core/random.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "game/vehicle/car.h"
#include "game/vehicle/car_audio.h"
#include "game/vehicle/vehicle_settings.h"

namespace game {

void Mavik_Exhaust::on_start() {
  if (vehicle_settings().dontUseAnyParticleEffects) object().destroy();
  carController = object().get_in_parents<Car>();
  particle = object().get<ParticleSystem>();
  flameLight = object().get_in_children<Light>();
  lensFlare = object().get_in_children<Flare>();
}

void Mavik_Exhaust::on_frame() {
  if (!carController || !particle) return;
  cruise_.track(now(), carController->speed, carController->_gasInput());
  Smoke();
  Flame();
}

bool Mavik_Exhaust::engine_runs() const { return carController->enabled() && carController->engineRunning; }

void Mavik_Exhaust::Smoke() {
  const bool revving = carController->_gasInput() > 0.35;
  // Smoke stops at a speed of 50 or more, whatever the pedal does.
  particle->emitting = engine_runs() && carController->speed < 50;
  particle->rate = revving ? maxEmission : minEmission;
  particle->speed = revving ? maxSpeed : minSpeed;
  particle->size = revving ? maxSize : minSize;
}

void Mavik_Exhaust::Flame() {
  const Car& car = *carController;
  const bool lifted = car._gasInput() < 0.25, boosting = car._boostInput() >= 0.75;
  // `flameTime` adds up burning time since the pedal was last pressed, and pressing it to 0.25 or
  // more allows a new backfire. Lifting off at 5200 rpm therefore burns for about half a second,
  // then stops even if the revs stay in range.
  if (!lifted) flameTime = 0;
  const bool backfire = car.useExhaustFlame && lifted && car.engineRPM >= 5000 && car.engineRPM <= 5500 &&
                        flameTime <= 0.5 && !cruise_.steady();
  const bool burns = engine_runs() && (backfire || boosting || previewFlames);
  const Color color = boosting ? boostFlameColor : flameColor;
  // Drawn anew each frame, this makes the light's intensity jump between 0.75 and 3. At 0 it also
  // darkens the flare, which is never switched off.
  const double flicker = burns ? rng().real(0.25, 1) : 0;

  if (flame) {
    flame->emitting = burns;
    flame->color = color;
  }
  if (flameLight) {
    flameLight->set_enabled(burns);
    flameLight->intensity = 3 * flicker;
    flameLight->color = color;
  }
  if (lensFlare) {
    lensFlare->brightness = flareBrightness * flicker;
    lensFlare->color = color;
  }
  if (!burns) return;
  flameTime += frame_time();
  bang();
}

void Mavik_Exhaust::bang() {
  const std::vector<AudioClipPtr>& bangs = vehicle_settings().exhaustFlameClips;
  // Made at the first bang, on the car's object, and reused afterwards.
  if (!flameSource) {
    flameSource = Mavik_CreateAudioSource::NewAudioSource(
        carController->object(), {.audioName = "Exhaust Flame AudioSource", .minDistance = 10, .maxDistance = 25});
  }
  // A bang plays to its end before another is picked, although this runs on every burning frame.
  if (flameSource->playing() || bangs.empty()) return;
  flameSource->clip = rng().pick(bangs);
  flameSource->play();
}

}  // namespace game
