/*
 * Small lamp components that share no state. Most poll their inputs by step or frame and write the
 * result straight to a material or an object; the last one drives itself by delayed calls and only
 * logs.
 */
#include "game/vehicle_features/lamps/small_lamps.h"

#include "engine/core/log.h"
#include "engine/device/input.h"
#include "engine/render/light.h"
#include "game/vehicle/car.h"

namespace game {

void Mavik_LightEmission::on_step() {
  const Light& sharedLight = object().require<Light>();
  Material& material = lightRenderer->own_material(materialIndex);
  const double brightness = sharedLight.intensity * multiplier;
  material.emission = sharedLight.enabled() ? (noTexture ? sharedLight.color : kWhite).shaded(brightness) : kClear;
  if (applyAlpha) material.color = kWhite.with_alpha(brightness);
}

void Light_chshmak_withTormoz::on_step() {
  if (!targetObject) return;
  // The object goes dark as soon as braking ends. While it lasts, the small tolerance below keeps
  // rounding in the summed steps from delaying a blink by one step.
  if (_CarController->_brakeInput() == 0) {
    targetObject->set_active(false);
  } else if ((timer += kStepTime) >= toggleInterval - 1e-9) {
    timer = 0;
    targetObject->set_active(!targetObject->active_self());
  }
}

void Day_Light_Maniger::on_frame() {
  if (!_mavik || !_mavik->enabled() || (timer += frame_time()) < 2) return;
  timer = 0;
  All_Day_Lights->set_active(_mavik->indicatorsOn == IndicatorsOn::Off);
}

void Ligh::on_frame() {
  brakeLights->set_material(input::key_held("A") ? brakeLightON : brakeLightOFF);
  rightSignalON = input::key_held("E");
  LeftSignalON = !rightSignalON && input::key_held("Q");
  show_signal(*turnSignalRIGHT, rightSignalON);
  show_signal(*turnSignalLEFT, LeftSignalON);
}

void Ligh::show_signal(MeshRenderer& signal, bool on) const {
  signal.set_material(on ? turnsignalON : turnsignalOFF);
  // The glow rises and falls once a second: at 0.25 seconds it is 0.5, at 0.5 it is 1, and at 0.75
  // it is 0.5 again.
  if (on) signal.own_material().emission = kWhite.shaded(ping_pong(2 * now(), 1));
}

void DanceOffOn_Lights::startdance() {
  if (Plans.empty() || Plans[0].Rules.empty()) return;
  const items_planning& rule = Plans[0].Rules.at(sh);
  log_info("***** sh:{} {} {} {}", sh, static_cast<int>(rule.Name), rule.Time, rule.IS_OFF_or_ON);
  // The wait is that of the rule just logged; sh moves on afterwards and wraps, so three rules run
  // 0, 1, 2, 0.
  call_after("startdance", rule.Time, &DanceOffOn_Lights::startdance);
  sh = (sh + 1) % std::ssize(Plans[0].Rules);
}

}  // namespace game
