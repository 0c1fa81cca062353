/*
 * Creates a car's sound sources and drives their volume and pitch from revs, speed, brakes and
 * boost. CreateAudios has to run first, because the wind, brake, reverse and turbo updates use
 * their sources without a check. The loops start at volume 0 and keep playing, so the updates only
 * turn them up and down. The horn and nitrous sources are instead made on first use, and short
 * sounds get a source that removes itself.
 */
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "game/foundation/saved/run_time.h"
#include "game/vehicle/car.h"
#include "game/vehicle/car_audio.h"
#include "game/vehicle/vehicle_settings.h"
#include "game/vehicle/wheels/wheel.h"
#include "game/vehicle_features/sounds/horn.h"

namespace game {
namespace {

using Mavik_CreateAudioSource::NewAudioSource;

constexpr double kOffThrottleCutoff = 3000;  ///< Hz

void set_layer(const Ref<AudioSource>& source, double volume, double pitch) {
  // A car with one or two engine sources lacks some layers, and EngineSounds still passes them
  // all.
  if (!source) return;
  source->volume = volume;
  source->pitch = pitch;
  if (!source->playing()) source->play();
}

}  // namespace

void Car::CreateAudios() {
  const Mavik_Settings& settings = vehicle_settings();
  const auto loop = [&](std::string_view name, const AudioClipPtr& clip, double near, double far) -> AudioSource& {
    return NewAudioSource(object(), {name, clip, near, far, /*volume=*/0, /*loop=*/true, /*playNow=*/true});
  };
  const auto off_throttle = [&](std::string_view name, const AudioClipPtr& on, const AudioClipPtr& off, double far) {
    // Without recordings of its own, the off-throttle layer is the on-throttle clip, muffled by
    // the low-pass filter.
    AudioSource& source = loop(name, autoCreateEngineOffSounds ? on : off, 5, far);
    if (autoCreateEngineOffSounds) source.low_pass = kOffThrottleCutoff;
    return &source;
  };

  if (audioType != AudioType::Off) {
    engineSoundHigh = loop("Engine Sound High AudioSource", engineClipHigh, 5, 50);
    engineSoundHighOff = off_throttle("Engine Sound High Off AudioSource", engineClipHigh, engineClipHighOff, 50);
  }
  if (audioType == AudioType::ThreeSource) {
    engineSoundMed = loop("Engine Sound Medium AudioSource", engineClipMed, 5, 50);
    engineSoundMedOff = off_throttle("Engine Sound Medium Off AudioSource", engineClipMed, engineClipMedOff, 50);
  }
  if (audioType == AudioType::TwoSource || audioType == AudioType::ThreeSource) {
    engineSoundLow = loop("Engine Sound Low AudioSource", engineClipLow, 5, 25);
    engineSoundLowOff = off_throttle("Engine Sound Low Off AudioSource", engineClipLow, engineClipLowOff, 25);
  }
  // Made for every audioType; when that is Off, EngineSounds returns before turning it up.
  engineSoundIdle = loop("Engine Sound Idle AudioSource", engineClipIdle, 5, 25);
  reversingSound = loop("Reverse Sound AudioSource", settings.reversingClip, 1, 10);
  windSound = loop("Wind Sound AudioSource", settings.windClip, 1, 20);
  brakeSound = loop("Brake Sound AudioSource", settings.brakeClip, 1, 10);
  // NewAudioSource stretches such short distances: 14 / 0.5 = 28, so full loudness reaches 2.8
  // units and silence comes at 0.5 * 28 * 8 = 112.
  turboSound = loop("Turbo Sound AudioSource", settings.turboClip, 0.1, 0.5);
  // It has no clip yet, because blow_off picks one each time.
  blowSound = NewAudioSource(object(), {.audioName = "NOS Blow", .minDistance = 1, .maxDistance = 20});
}

void Car::StateAudioSource(bool state) { set_active(object().find_child(kAllAudioSources), state); }

// The source is destroyed once its clip has run out, so a caller must not keep the reference
// beyond that.
AudioSource& Car::play_once(std::string_view name, const AudioClipPtr& clip, double near, double far, double volume) {
  return NewAudioSource(object(), {.audioName = name,
                                   .audioClip = clip,
                                   .minDistance = near,
                                   .maxDistance = far,
                                   .volume = volume,
                                   .playNow = true,
                                   .destroyAfterFinished = true});
}

// The result is null when there are no clips, so it must be checked before use.
AudioSource* Car::play_one_of(std::string_view name, const std::vector<AudioClipPtr>& clips, double near, double far,
                              double volume) {
  return clips.empty() ? nullptr : &play_once(name, rng().pick(clips), near, far, volume);
}

void Car::EngineSounds() {
  if (audioType == AudioType::Off) return;
  const double revs = engineRPM / maxEngineRPM, throttle = _gasInput();
  const double pitch = engineRunning ? lerp(minEngineSoundPitch, maxEngineSoundPitch, revs) : 0;
  // The throttle splits each level between the two layers: a level of 0.5 at throttle 0.8 gives
  // 0.4 of the greatest volume to the on layer and 0.1 to the off layer.
  const auto blend = [&](const Ref<AudioSource>& on, const Ref<AudioSource>& off, double level) {
    set_layer(on, clamp01(level) * maxEngineSoundVolume * throttle, pitch);
    set_layer(off, clamp01(level) * maxEngineSoundVolume * (1 - throttle), pitch);
  };
  blend(engineSoundLow, engineSoundLowOff, revs < 0.5 ? 2 * revs : lerp(1, 0.25, revs));
  // A level below 0 is clamped to silence in blend, so the medium layer is first heard above a
  // sixth of full revs and the high one above half. At 0.75 of full revs low, medium and high
  // stand at about 0.44, 0.63 and 0.5.
  blend(engineSoundMed, engineSoundMedOff, revs < 0.5 ? lerp(-0.5, 1, 2 * revs) : lerp(1, 0.5, revs));
  // With a single source the high clip carries the engine alone, so it is not faded by revs.
  blend(engineSoundHigh, engineSoundHighOff, audioType == AudioType::OneSource ? 1 : lerp(-1, 1, revs));
  set_layer(engineSoundIdle, lerp(engineRunning ? idleEngineSoundVolume : 0, 0, revs), pitch);
}

void Car::Audio() {
  const Mavik_Settings& settings = vehicle_settings();
  windSound->volume = lerp(0, settings.maxWindSoundVolume, speed / 300);
  windSound->pitch = rng().real(0.9, 1);

  const double torque =
      FrontLeftWheelCollider->wheelCollider->brake_torque() + FrontRightWheelCollider->wheelCollider->brake_torque();
  // The mean torque of the front brakes counts as a share of brakeTorque, and the wheel's turning
  // as a share of 50 rpm. Half the torque at 25 rpm gives 0.25, and a locked wheel gives 0, hence
  // silence.
  const double squeal = clamp01(torque / 2 / brakeTorque) * clamp01(FrontLeftWheelCollider->rpm() / 50);
  brakeSound->volume = direction == 1 && _brakeInput() > 0 ? settings.maxBrakeSoundVolume * squeal : 0;
}

void Car::reversing_sound() {
  // The floor of 1 keeps a first gear with a target speed of 0 from causing a division by zero.
  const double level = direction == -1 ? clamp01(speed / std::max(gears[0].targetSpeedForNextGear, 1)) : 0;
  reversingSound->volume = reversingSound->pitch = level;
}

void Car::turbo_sound() {
  const double pressure = turboBoost / kFullTurboBoost;
  // The whistle lags the pressure, so it is the louder of the two only while the pressure falls.
  if (turboBoost >= 25 && pressure < turboSound->volume) blow_off();
  // This must come after the comparison above, which needs the volume of the step before. With a
  // step of 0.02 seconds a tenth of the gap closes each time.
  turboSound->volume = lerp(turboSound->volume, pressure, 5 * kStepTime);
  turboSound->pitch = lerp(clamp(turboSound->pitch, 2, 3), 2 * pressure, 5 * kStepTime);
}

void Car::nitrous_sound(bool flowing) {
  if (!NOSSound) {
    NOSSound = NewAudioSource(object(), {"NOS Sound AudioSource", vehicle_settings().NOSClip, 5, 20, 1, /*loop=*/true});
  }
  // Only a change of flow goes further, so calling this every step neither restarts the loop nor
  // repeats the blow-off.
  if (flowing == NOSSound->playing()) return;
  if (flowing) return NOSSound->play();
  NOSSound->stop();
  blow_off();
}

void Car::blow_off() {
  const std::vector<AudioClipPtr>& clips = vehicle_settings().blowoutClip;
  // A blow-off that is still sounding is left to finish, and an empty list offers nothing to pick.
  if (blowSound->playing() || clips.empty()) return;
  blowSound->clip = rng().pick(clips);
  blowSound->play();
}

void Car::Statuse_Horn(bool Is_play_Horn_F, int Number) {
  SaveRuntTime::MultiPlayer_Is ? Cmd_multiplayer_horn(Is_play_Horn_F, Number) : sound_horn(Is_play_Horn_F, Number);
}

void Car::sound_horn(bool play, int number) {
  if (!play) {
    if (_audioSource_Horn) _audioSource_Horn->stop();
    return;
  }
  const auto* horns = find<Horn_Maniger>(Inactive::kInclude);
  if (!horns) return;
  // Horn 0 on a car other than the main one is the city horn, if that clip is set; otherwise the
  // number is looked up.
  const bool city_horn = number == 0 && horns->_Booq_Aval_CityCar && !is_main_car();
  const AudioClipPtr clip = city_horn ? horns->_Booq_Aval_CityCar : horns->Get_AudioClip(number);
  // Without a clip the horn source is left as it was, even if it is still sounding.
  if (!clip) return;
  if (!_audioSource_Horn) {
    _audioSource_Horn = NewAudioSource(
        object(), {.audioName = "Horn Sound AudioSource", .minDistance = 30, .maxDistance = 60, .loop = true});
  }
  _audioSource_Horn->clip = clip;
  _audioSource_Horn->play();
}

}  // namespace game
