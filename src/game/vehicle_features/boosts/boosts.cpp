/*
 * Runs boosts held by a button: a press finds or makes an effect at the exhaust mouths, starts the
 * boost's own part, then plays particles and sound; a release undoes this. The base class guards
 * the pairing, and the boosts supply `begin` and `end`. One boost raises engine torque, another
 * colours the smoke. A separate function starts and stops smoke at a car's rear axle by a text
 * command.
 */
#include "game/vehicle_features/boosts/boosts.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/render/particle_system.h"
#include "engine/scene/templates.h"
#include "game/foundation/saved/owner_values.h"
#include "game/vehicle/car.h"
#include "game/vehicle/wheels/wheel.h"
#include "game/vehicle_features/boosts/exhaust_pipes.h"

namespace game {
namespace {

constexpr double Mines_Enregy = 0.05;  ///< what a held boost is short of a full charge

/// The child that the template made there, made now if need be.
Object& effect_on(Object& parent, std::string_view path, Vec3 place = {}) {
  // Looks for a child named like the last part of the path, so repeated presses reuse one effect
  // instead of stacking copies.
  Object* made = parent.find_child(path.substr(path.rfind('/') + 1));
  return made ? *made : instantiate(path, parent, {place});
}

}  // namespace

Car& ExhaustBoost::car() const { return *Ref(object().get_in_parents<Car>()); }

void ExhaustBoost::OnPointerDown() {
  if (std::exchange(pressed_, true)) return;
  const auto& pipes = car().object().require<SetGet_Locate_Eqzoze>();
  // The list is rebuilt on each press to follow the pipes now fitted, and before `begin`, which
  // may colour its entries.
  PS.clear();
  for (Object* mouth : pipes.mouths()) PS.emplace_back(effect_on(*mouth, effect).require<ParticleSystem>());
  if (PS.empty())
    log_warning("error rang array eqzoz in code {} in array access int: {}", log_name_, pipes.exhaust_number());
  begin();
  Set_Statuse(true);
}

void ExhaustBoost::OnPointerUp() {
  if (!std::exchange(pressed_, false)) return;
  end();
  Set_Statuse(false);
}

void ExhaustBoost::on_frame() {
  // A car disabled under a held button would otherwise keep its boost.
  if (pressed_ && !car().enabled()) OnPointerUp();
}

void ExhaustBoost::Set_Statuse(bool on) {
  prefs::set_float(charge_key_, on ? 1 - Mines_Enregy : 1);
  for (const Ref<ParticleSystem>& particles : PS) {
    if (particles) on ? particles->play() : particles->stop();
  }
  if (auto* sound = object().get<AudioSource>()) on ? sound->play() : sound->stop();
}

void click::begin() {
  car().Gaz_pressed = true;
  // Scales the starting torque, not the current one, so boosts cannot compound: 400 always becomes
  // 600.
  if (car().enabled()) car().engineTorque = car().frist_engineTorque * 1.5;
  if (!SaveRuntTime::MultiPlayer_Is) set_time_scale(1.1);
}

void click::end() {
  // The time scale is global, so it is restored even while this object is being destroyed; the car
  // is left alone then.
  if (!SaveRuntTime::MultiPlayer_Is) set_time_scale(1);
  if (object().being_destroyed()) return;
  car().Gaz_pressed = false;
  if (car().frist_engineTorque > 0) car().engineTorque = car().frist_engineTorque;
}

void Dodza_code::begin() {
  const Color color =
      SaveRuntTime::Get_TypedPrefs_Multi_And_Single_COLOR(kColorKey, kWhite, car().NetId_LocalPlayer_Created_This_obj);
  // Each system keeps its own transparency.
  for (const Ref<ParticleSystem>& smoke : PS) smoke->color = color.with_alpha(smoke->color.a);
}

void Start_Dodza_1(Car& car, std::string_view value) {
  // Dropping x centres the smoke between the rear wheels.
  const Vec3 axle = car.RearLeftWheelCollider->object().local_position() * Vec3{0, 1, 1};
  ParticleSystem& smoke = *Ref(effect_on(car.object(), kCityCarSmoke, axle).get_in_children<ParticleSystem>());
  if (value == "down") smoke.play();
  if (value == "up") smoke.stop();
}

}  // namespace game
