/*
 * Turns changes in a car's pedals, gears and handbrake into puffs of air. Each component looks up
 * its car among its parents on every tick, compares the inputs with what it kept from earlier
 * ticks, and starts a source that is silent at the time. A car that is not enabled sets off no new
 * sound.
 */
#include "game/vehicle_features/sounds/air_sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/vehicle/car.h"

namespace game {
namespace {

const Car& car_of(const Component& part) { return *Ref(part.object().get_in_parents<Car>()); }

void play_unless_playing(AudioSource& source, double pitch = 1) {
  if (source.playing()) return;
  source.pitch = pitch;
  source.play();
}

}  // namespace

void MavikTurboTazo::on_frame() {
  const Car& car = car_of(*this);
  if (!car.enabled()) return;
  // The gas has to fall within one frame: 0.7 and then 0.1 passes, as 0.7 is above minGas and 0.1
  // below gasReleaseLimit. A gear change counts on its first frame alone.
  const bool lets_up = car.gasInput < gasReleaseLimit || (car.changingGear && !lastChangingGear);
  if (lastGas > minGas && lets_up && car.engineRPM > minRPM && now() - lastPlayTime > cooldown) {
    play_unless_playing(object().require<AudioSource>(), rng().real(Min_Rnd_Sound, Max_Rnd_Sound));
    lastPlayTime = now();
  }
  lastGas = car.gasInput;
  lastChangingGear = car.changingGear;
}

void changingGear_Sound::on_frame() {
  const Car& car = car_of(*this);
  if (!car.enabled() || !car.Is_Brevik_Feoosound || !car.changingGear || car.currentGear < Min_Gear_Work ||
      car.currentGear > Max_Gear_Work || now() - lastPlayTime <= cooldown ||
      (Ehtemal_Play > 0 && rng().whole(0, Ehtemal_Play) != 0)) {
    return;
  }
  lastPlayTime = now();
  AudioSource& source = object().require<AudioSource>();
  // Leaves before the clip and volume change, so that a puff still sounding keeps its own.
  if (source.playing()) return;
  source.clip = rng().pick(Clips);
  source.volume = rng().real(Min_Rnd_Volome_Sound, Max_Rnd_Volome_Sound);
  play_unless_playing(source, rng().real(Min_Rnd_Pich_Sound, Max_Rnd_Pich_Sound));
}

void Mavik_AirBrakeSystem::on_step() {
  const Car& car = car_of(*this);
  if (!car.enabled() || car.currentGear > 3 || car.direction == -1) return;
  // The pedal eases off over several steps, so the hard press is remembered until it has.
  if (car.brakeInput > 0.8) braking_hard_ = true;
  if (car.brakeInput < 0.69 && std::exchange(braking_hard_, false)) play_unless_playing(*airReleaseSound);
  const bool parked = car.handbrakeInput > 0.5;
  // The exchange comes first, so the new state is kept even when nothing sounds.
  if (std::exchange(lastParkingState, parked) && !parked) play_unless_playing(*parkingOffSound);
}

}  // namespace game
