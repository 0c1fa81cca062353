/*
 * Lets traffic cars honk, flash and hum. Entering the zone or a bump goes through
 * `Set_booq_And_Noorbala`, which draws lots and ends horn and light by named delayed calls, while
 * leaving or disabling cuts them short. The engine sound is switched by a periodic distance check,
 * and steps adjust it only while it is on.
 */
#include "game/city/traffic/reactions.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "game/city/traffic/traffic_system.h"
#include "game/player/mode_controller.h"

namespace game {

void Traffic_Options_System::on_create() {
  if (_audioSource_Booq && Start_Pich != kNone && End_Pich != kNone)
    _audioSource_Booq->pitch = rng().real(Start_Pich, End_Pich);
}

void Traffic_Options_System::entered() {
  const int horn_time = rng().whole(3, 5);
  Set_booq_And_Noorbala(horn_time, rng().real(0.5, 2));
}

void Traffic_Options_System::left() {
  if (_audioSource_Booq && _audioSource_Booq->playing()) stop_all();
}

void Traffic_Options_System::on_collision_enter(const Collision& collision) {
  if (is_player(collision.other)) Set_booq_And_Noorbala(1, kNone);
}

void Traffic_Options_System::Set_booq_And_Noorbala(double horn_time, double light_time) {
  // While the horn sounds, a new call is ignored altogether, light included.
  if (!_audioSource_Booq || _audioSource_Booq->playing()) return;
  if (rng().whole(1, 4) != 3) {
    _audioSource_Booq->loop = true;
    _audioSource_Booq->play();
    // A timer left from an earlier honk would otherwise end this one too soon.
    cancel_call("booq");
    call_after("booq", horn_time, [this] { _audioSource_Booq->loop = false; });
  }
  if (light_time == kNone || rng().whole(1, 10) == 2) return;
  set_active(_norbala, true);
  cancel_call("norbala");
  call_after("norbala", light_time, [this] { set_active(_norbala, false); });
}

void Traffic_Options_System::stop_all() {
  if (_audioSource_Booq) _audioSource_Booq->stop();
  set_active(_norbala, false);
}

void Traffic_Sound_Engine_Tazo::on_start() {
  maxSpeed = _vehicleComponent->top_speed();
  Player = Ref(object().get_in_parents<TrafficSystem>())->focus;
  // Silent until the first distance check.
  _audioSource_Engine->set_enabled(false);
  call_every("check_distance", 2, 2, [this] { check_distance(); });
}

void Traffic_Sound_Engine_Tazo::check_distance() const {
  constexpr double kEarshot = 120;
  _audioSource_Engine->set_enabled(distance(object().position(), Player->position()) <= kEarshot);
}

void Traffic_Sound_Engine_Tazo::on_step() {
  const double currentSpeed = _vehicleComponent->speed();
  // `lastSpeed` moves only when the sound does, so slow changes add up until they pass the
  // threshold.
  if (!_audioSource_Engine->enabled() || std::abs(currentSpeed - lastSpeed) <= speedChangeThreshold) return;
  lastSpeed = currentSpeed;
  // At half the top speed the default limits give a pitch of 1.25 and a volume of 0.5.
  _audioSource_Engine->pitch = lerp(minPitch, maxPitch, currentSpeed / maxSpeed);
  _audioSource_Engine->volume = clamp(currentSpeed / maxSpeed, minVolume, maxVolume);
}

}  // namespace game
