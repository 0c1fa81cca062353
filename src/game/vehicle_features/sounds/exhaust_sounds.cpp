/*
 * Gives a car the engine clips its owner saved, and adds a rev-limiter stutter, a bark at the gas
 * and a launch squeal. The saved numbers are read once, after the delay that SaveRuntTime sets;
 * the physics steps then compare pedals, speed and engine speed with what is remembered between
 * steps. The stutter and the launch both build on held_screaming.
 */
#include "game/vehicle_features/sounds/exhaust_sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "game/foundation/saved/owner_values.h"
#include "game/foundation/tools.h"
#include "game/vehicle/car.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

constexpr double kScreaming = 7100, kCalm = 7000;  ///< rpm

bool held_screaming(const Car& car) {
  return car.handbrakeInput == 1 && car.gasInput == 1 && car.engineRPM >= kScreaming;
}

void restart_with(const AudioClipPtr& clip, std::initializer_list<Ref<AudioSource>> sources) {
  for (const Ref<AudioSource>& source : sources) {
    if (!source) continue;
    source->clip = clip;
    source->play();
  }
}

}  // namespace

void M_egzoze::on_start() { call_after("Start1", SaveRuntTime::Number_latency_Start_Customize, &M_egzoze::apply); }

void M_egzoze::apply() {
  Car& car = object().require<Car>();
  const int set = parse_int(SaveRuntTime::Get_PlayerPrefs_Multi_And_Single_STRING(
                                kKey, "0", car.NetId_LocalPlayer_Created_This_obj))
                      .value_or(-1);
  // Text that is no number becomes −1 and ends here too. E2 is read with the same number, so it
  // must be as long as E1.
  if (set < 0 || set >= std::ssize(E1)) return log_warning("error in scriipt set exzuest M_egzoze");
  restart_with(car.engineClipLow = car.engineClipIdle = E1[set],
               {car.engineSoundLow, car.engineSoundLowOff, car.engineSoundIdle});
  restart_with(car.engineClipHigh = E2[set], {car.engineSoundHigh, car.engineSoundHighOff});
}

bool CutOff_Sound_Car::take_clip(int clip) {
  if (clip < 0 || clip >= std::ssize(_audios_Cutoffs)) return false;
  _audioSource->clip = _audios_Cutoffs[clip];
  return true;
}

void CutOff_Sound_Car::on_start() {
  if (!Tools_projects::IS_City_SCENE()) return;
  call_after("Start1", SaveRuntTime::Number_latency_Start_Customize, [this] {
    Car& car = *Ref(object().get_in_parents<Car>());
    const std::string& creator = car.NetId_LocalPlayer_Created_This_obj;
    // When the number names no clip, as with kNone, _mavik stays null and on_step does nothing,
    // barks included.
    if (take_clip(SaveRuntTime::Get_PlayerPrefs_Multi_And_Single_INT(kKey, 0, creator))) _mavik = car;
  });
}

void CutOff_Sound_Car::Set_Save_Ui_Click(int clip) {
  prefs::set_int(kKey, clip);
  _audioSource->loop = false;
  _audioSource->volume = 1;
  take_clip(clip) ? _audioSource->play() : _audioSource->stop();
}

void CutOff_Sound_Car::on_step() {
  if (!_mavik || !_mavik->enabled()) return;
  const Car& car = *_mavik;
  // Once begun, it heeds the engine speed alone: 7150 rpm with gas and handbrake held starts it,
  // 7050 keeps it up even with both released, 7000 ends it.
  stuttering_ = held_screaming(car) || (stuttering_ && car.engineRPM > kCalm);
  // A full fade takes 0.7 s in and 0.4 s out. It moves before the checks below, so a source about
  // to start is already above 0 and is not stopped again.
  _audioSource->volume = move_towards(_audioSource->volume, stuttering_, kStepTime / (stuttering_ ? 0.7 : 0.4));
  if (stuttering_ && !_audioSource->playing()) _audioSource->play();
  if (_audioSource->volume == 0) _audioSource->stop();

  cruise_.track(now(), car.speed, car.gasInput);
  if (car.gasInput < 0.4) Access_Gan = true;
  if (car.gasInput >= 0.4 && cruise_.steady()) Access_Gan = false;
  // Gas under 0.4 arms the bark. The exchange stands last, so the arming is spent only once speed
  // and engine allow a bark as well.
  if (car.gasInput >= 0.4 && car.speed <= 60 && car.engineRunning && std::exchange(Access_Gan, false)) Play_Gan();
}

void CutOff_Sound_Car::Play_Gan() {
  AudioSource& free = Gan_Audio_1->playing() ? *Gan_Audio_2 : *Gan_Audio_1;
  free.pitch = rng().real(1, 1.2);
  free.play();
}

void othersoundcar::on_step() {
  const Car& car = *Ref(object().get_in_parents<Car>());
  if (!car.enabled()) return;
  acces_takoff |= held_screaming(car);
  const Mavik_WheelCollider& wheel = *car.FrontLeftWheelCollider;
  const bool launches = car.currentGear == 0 && car.engineRPM >= kScreaming && car.speed >= 3 && car.gasInput == 1 &&
                        car.handbrakeInput == 0 && std::abs(car.steerInput) <= 0.4 && wheel.grounded() &&
                        wheel.groundIndex == kAsphalt;
  // Arming needs the handbrake at 1 and the launch needs it at 0, so the two fall in different
  // steps. The arming lasts until a launch uses it.
  if (launches && std::exchange(acces_takoff, false)) object().require<AudioSource>().play();
}

}  // namespace game
