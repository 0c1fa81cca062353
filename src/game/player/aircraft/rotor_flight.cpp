/*
 * Turns held buttons into forces and angles for a hovering body. The buttons are latched by hold;
 * work_engine and work_stick turn them into an engine force and a smoothed stick, which the lift,
 * move and tilt steps read. A step should therefore update the engine and stick first. Yaw comes
 * from torque, while pitch and roll are written directly.
 */
#include "game/player/aircraft/rotor_flight.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"

namespace game {

void HeliRotorController::on_frame() {
  rotateDegree = std::fmod(rotateDegree + _rotarSpeed * frame_time(), 360);
  Vec3 angles = OriginalRotate;
  // The remainder turns Axis::none, which is 3, into 0, so such a rotor spins about X.
  angles[static_cast<int>(RotateAxis) % 3] = rotateDegree;
  object().set_local_euler(angles);
}

void steady_for_hovering(Rigidbody& body) {
  // Inertia grows with mass, as do the turning torques, so heavy and light bodies turn alike: a
  // torque of 1.3 × mass gives 1.3 / 1.2, about 1.08 rad/s², before drag.
  body.set_drag(1.2).set_angular_drag(2.5).set_inertia(Vec3(body.mass() * 1.2));
  body.set_freeze({.rotation = {.x = true, .z = true}});
}

Rigidbody& RotorFlight::HelicopterModel() const { return object().require<Rigidbody>(); }

void RotorFlight::hold(RotorButton button, bool held) {
  std::visit(
      [&]<class Input>(Input pressed) {
        // The input is found by its type, so the three enums must stay distinct types.
        Input& input = std::get<Input&>(std::tie(_SpeedHeli, _MoveTargetHeli, _DoorHeli));
        if (held || input == pressed) input = held ? pressed : Input::none;
      },
      button);
}

void RotorFlight::set_engine_force(double force) {
  // Rotor speed is capped at 3000, which these reach at a force of 37.5 and the sub rotor at 75.
  for (const auto& rotor : {MainRotorController, Rotor_1, Rotor_2}) {
    if (rotor) rotor->set_speed(force * 80);
  }
  if (SubRotorController) SubRotorController->set_speed(force * 40);
  if (HelicopterSound) HelicopterSound->pitch = clamp(force / force_at_own_pitch_, 0, 1.2);
  _engineForcetext = force;
}

void RotorFlight::enable_rotors(bool on) {
  for (const auto& rotor : {MainRotorController, Rotor_1, Rotor_2, SubRotorController}) {
    if (rotor) rotor->set_enabled(on);
  }
}

void RotorFlight::work_engine(double fall) {
  if (_SpeedHeli == SpeedHeli::SpeedDownPressed) set_engine_force(std::max(0.0, EngineForce() - fall));
  if (_SpeedHeli == SpeedHeli::SpeedUpPressed && EngineForce() <= 200) set_engine_force(EngineForce() + 0.3);
}

void RotorFlight::work_stick(bool steerable) {
  // Indexed by MoveTargetHeli, so the rows must keep the order of that enum, with none last.
  constexpr Vec2 kHeld[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {0, 0}};
  const Vec2 wanted = steerable ? kHeld[static_cast<int>(_MoveTargetHeli)] : Vec2{};
  if (steerable && _DoorHeli != DoorHeli::none) {
    const double way = _DoorHeli == DoorHeli::TurnLeftPressed ? -1 : 1;
    HelicopterModel().add_relative_torque(kUp *
                                          (way * (turnForcePercent - std::abs(hMove.y)) * HelicopterModel().mass()));
  }
  hMove = {move_towards(hMove.x, wanted.x, kStepTime), move_towards(hMove.y, wanted.y, kStepTime)};
}

void RotorFlight::LiftProcess() {
  // With a force of 40 the lift is 40 at y = 0, 20 at y = 50 and 0 at y = 100, by the default
  // EffectiveHeight.
  const double lift = lerp(0, EngineForce(), 1 - object().position().y / EffectiveHeight);
  HelicopterModel().add_relative_force(kUp * lift, ForceMode::kAcceleration);
}

void RotorFlight::MoveProcess() {
  Rigidbody& body = HelicopterModel();
  // Forward stick softens the turn: with full sideways stick and the default factors it is 3 at
  // hMove.y = 0 and 3 × (1.5 − 1) = 1.5 at hMove.y = 1.
  const double turn = TurnForce * lerp(hMove.x, hMove.x * (turnTiltForcePercent - std::abs(hMove.y)), hMove.y);
  hTurn = lerp(hTurn, turn, kStepTime * TurnForce);
  body.add_relative_torque(kUp * (hTurn * body.mass()));
  body.add_relative_force(kForward * std::max(0.0, ForwardForce * hMove.y), ForceMode::kAcceleration);
}

void RotorFlight::TiltProcess() {
  hTilt = lerp(hTilt, hMove * Vec2{TurnTiltForce, ForwardTiltForce}, kStepTime);
  object().set_local_euler({hTilt.y, object().local_euler().y, -hTilt.x});
}

}  // namespace game
