/*
 * Flies a car from its pedals and steering. A saved item number, read a while after creation,
 * picks the engine sounds and enables flight, or disables it. Each step then sets throttle, pitch
 * and roll before fly uses them.
 */
#include "game/player/aircraft/winged_car.h"

#include "engine/physics/wheel.h"
#include "game/accessories/selector.h"
#include "game/vehicle/car.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

void car_airplane::Awake_late() {
  switch (saved_item("Aircarss", _Car->NetId_LocalPlayer_Created_This_obj)) {
    case 1: set_enabled(false); break;
    case 2: Set_Type_AIRPLANE(Typeairplane::JET); break;
    case 3: Set_Type_AIRPLANE(Typeairplane::PAREH); break;
  }
}

void car_airplane::Set_Type_AIRPLANE(Typeairplane type) {
  _Typeairplane = type;
  engine_sounds = type == Typeairplane::JET ? jet_sounds : propeller_sounds;
  set_enabled(true);
}

void car_airplane::set_throttle(bool open) {
  // Acts only on a change; otherwise the start sound would begin again at every step with the gas
  // held.
  if (open != (thrustPercent > 0)) open ? get_On_Engin_sound() : Get_Off_Engin_sound();
}

void car_airplane::on_step() {
  if (!_Car->enabled()) return set_throttle(false);

  constexpr double kPressed = 0.1;
  const bool gas = _Car->gasInput >= kPressed, brake = !gas && _Car->brakeInput >= kPressed;
  // Braking leaves the throttle as it was, so a dive can keep its thrust.
  if (!brake) set_throttle(gas);
  set_stick(Pitch, gas ? -1 : brake ? 1 : 0);
  const double steering = _Car->FrontLeftWheelCollider->object().require<Wheel>().steer_angle();
  set_stick(Roll, std::abs(steering) > 1 ? sign(steering) : 0);
  fly();
}

}  // namespace game
