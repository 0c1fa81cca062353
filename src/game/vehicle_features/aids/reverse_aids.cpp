/*
 * Warns while a car backs up, by a plain beeper or by a distance sensor. Both wait for the saved
 * choice to be read shortly after the start, and the one not chosen destroys its own object. The
 * beeper then polls the gear, while the sensor casts a ray behind it and spaces its beeps by the
 * distance found.
 */
#include "game/vehicle_features/aids/reverse_aids.h"

#include "engine/audio/audio_source.h"
#include "engine/device/preferences.h"
#include "engine/physics/casts.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/vehicle/car.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

/// Runs `begin` soon if that aid is the saved one, and otherwise removes its object. The garage keeps both, unused.
void begin_if_chosen(Component& aid, ReverseAid which, bool forced, std::function<void()> begin) {
  if (Tools_projects::IS_MENU_SCENE()) return;
  if (SaveRuntTime::MultiPlayer_Is) return aid.object().destroy();
  aid.call_after("Read_Save", 2, [&aid, which, forced, begin] {
    forced || prefs::get_int(kReverseAidKey) == which ? begin() : aid.object().destroy();
  });
}

}  // namespace

// Starting needs reverse gear and a wheel at -1 rpm or less; going on needs no gear, just less
// than `forward_rpm`. With a limit of 7, a roll at 3 rpm forward still counts, which stops flicker
// around standstill.
bool is_backing_up(const Car& car, bool was_backing_up, double forward_rpm) {
  const double rpm = car.RearLeftWheelCollider->rpm();
  return car.enabled() && ((car.direction == -1 && rpm <= -1) || (was_backing_up && rpm < forward_rpm));
}

void Reverse_bib::on_start() {
  begin_if_chosen(*this, kReverseBeeper, Force_Work_Withoutsave,
                  [this] { call_every("chek_revers", 0.5, 0.5, &Reverse_bib::chek_revers); });
}

void Reverse_bib::chek_revers() {
  const Car& car = *Ref(object().get_in_parents<Car>());
  AudioSource& beep = object().require<AudioSource>();
  if (!car.enabled() || car.direction > 0) return beep.stop();
  if (car.direction == -1 && !beep.playing()) beep.play();
}

// Plays the choice once as a sample, on this one source for both aids, with the lower pitch
// standing for the sensor.
void Reverse_bib::Set_Save(int choice) {
  prefs::set_int(kReverseAidKey, choice);
  if (choice == kNoReverseAid) return;
  AudioSource& beep = object().require<AudioSource>();
  beep.loop = false;
  beep.pitch = choice == kParkingSensor ? 0.8 : 1;
  beep.play();
}

void ReverseSensor::on_start() {
  begin_if_chosen(*this, kParkingSensor, false, [this] { is_acceswork = true; });
}

// Between casts the last distance stays in force. A cast that hits nothing clears it, which
// silences the beeps.
void ReverseSensor::measure(const Car& car) {
  raycastTimer += kStepTime;
  if (raycastTimer < raycastInterval) return;
  raycastTimer = 0;
  const auto hit = raycast(object().position(), -object().forward(), sensorRange, {.skip = &car.object()});
  closestDistance = hit ? std::optional(hit->distance) : std::nullopt;
}

void ReverseSensor::on_step() {
  if (!is_acceswork) return;
  const Car& car = *Ref(object().get_in_parents<Car>());
  AudioSource& warningBeep = object().require<AudioSource>();
  backing_up_ = is_backing_up(car, backing_up_, /*forward_rpm=*/7);
  backing_up_ ? measure(car) : closestDistance.reset();

  warningBeep.loop = closestDistance && *closestDistance <= continuousBeepThreshold;
  if (!closestDistance) return warningBeep.stop();
  if (warningBeep.loop) {
    if (!warningBeep.playing()) warningBeep.play();
    return;
  }
  beepTimer += kStepTime;
  // At 4 of 8 units the gap is 0.3 s, at 2 units 0.2 s.
  if (beepTimer < lerp(0.1, 0.5, *closestDistance / sensorRange)) return;
  beepTimer = 0;
  warningBeep.play();
}

}  // namespace game
