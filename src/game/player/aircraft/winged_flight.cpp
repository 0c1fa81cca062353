/*
 * Moves a craft by the air forces on its surfaces and the thrust of its engine. Stick values
 * become flap angles through SetControlSurfecesAngles, and fly reads the surfaces to push the
 * body. The engine methods set the throttle together with the sound, where a start clip hands over
 * to a looping one by a delayed call.
 */
#include "game/player/aircraft/winged_flight.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"

namespace game {
namespace {

constexpr double PREDICTION_TIMESTEP_FRACTION = 0.5;

// Pitch also sets the playing speed: 3 s left at a pitch of 1.5 last 2 s.
double GetClipRemainingTime(const AudioSource& source) {
  return (source.clip->length() - source.time()) / source.pitch;
}

}  // namespace

Rigidbody& WingedFlight::rb() const { return object().require<Rigidbody>(); }

void WingedFlight::Set_BodyColor(Color color) {
  if (Material_body_airplane) Material_body_airplane->color = color;
}

void WingedFlight::on_start() {
  if (Set_CenterMass) rb().set_center_of_mass(CenterofMass);
}

void WingedFlight::switch_on(bool on) {
  if (_audio) _audio->set_enabled(on);
  set_active(Status_OffOrOnScript_airpalne, on);
  if (on) {
    SetControlSurfecesAngles();
  } else {
    // A start clip's pending call would otherwise still swap in the running sound after the
    // switch-off. The throttle value is not reset here, so the afterburner is hidden explicitly.
    cancel_calls();
    set_active(afterburner, false);
  }
}

// Stiff surfaces would overshoot if pushed by this moment's air alone, so it is averaged with that of half a step on.
void WingedFlight::fly() {
  Rigidbody& body = rb();
  const Vec3 push = object().forward() * (thrust * thrustPercent);
  const BiVector3 at_present = CalculateAerodynamicForces(body.velocity(), body.angular_velocity());
  // Thrust and gravity also change the speed within half a step, so the prediction includes them.
  // Gravity is left out of the force applied below.
  const BiVector3 predicted = CalculateAerodynamicForces(
      PredictVelocity(at_present.p + push - kUp * (kGravity * body.mass())), PredictAngularVelocity(at_present.q));
  const BiVector3 currentForceAndTorque = (at_present + predicted) * 0.5;
  // One infinite or NaN force would spoil the body's motion for good, so such a step applies
  // nothing, not even thrust.
  if (!is_finite(currentForceAndTorque.p) || !is_finite(currentForceAndTorque.q)) return;
  body.add_force(currentForceAndTorque.p + push);
  body.add_torque(currentForceAndTorque.q);
}

BiVector3 WingedFlight::CalculateAerodynamicForces(Vec3 velocity, Vec3 angularVelocity) const {
  const Vec3 centerOfMass = rb().world_center_of_mass();
  BiVector3 sum;
  for (const Ref<AeroSurface>& surface : aerodynamicSurfaces) {
    if (!surface) continue;
    const Vec3 arm = surface->object().position() - centerOfMass;
    // The air meets a surface opposite to that point's own motion, spin included. In a roll the
    // sinking wing thus meets air from below, and the rising one from above.
    sum = sum + surface->CalculateForces(-velocity - cross(angularVelocity, arm), kAirDensity, arm);
  }
  return sum;
}

Vec3 WingedFlight::PredictVelocity(Vec3 force) const {
  return rb().velocity() + force / rb().mass() * (kStepTime * PREDICTION_TIMESTEP_FRACTION);
}

Vec3 WingedFlight::PredictAngularVelocity(Vec3 torque) const {
  // The inertia is given along the body's own axes, so the torque is divided there and the result
  // turned back to world space.
  const Vec3 acceleration = object().direction_to_world(object().direction_to_local(torque) / rb().inertia());
  return rb().angular_velocity() + acceleration * (kStepTime * PREDICTION_TIMESTEP_FRACTION);
}

void WingedFlight::SetControlSurfecesAngles() {
  // Indexed by a surface's InputType, so the order must match that enum. With a pitch of 1, a
  // sensitivity of 0.08 and a multiplier of −1, the flap goes to −0.08 radians.
  const double by_input[] = {Pitch * pitchControlSensitivity, Yaw * yawControlSensitivity,
                             Roll * rollControlSensitivity, Flap};
  for (const Ref<AeroSurface>& surface : aerodynamicSurfaces) {
    if (!surface || !surface->IsControlSurface) continue;
    surface->SetFlapAngle(by_input[static_cast<int>(surface->InputType)] * surface->InputMultiplyer);
  }
}

void WingedFlight::set_stick(double& axis, double value) {
  axis = value;
  SetControlSurfecesAngles();
}

void WingedFlight::get_On_Engin_sound() {
  thrustPercent = 1;
  play_engine(engine_sounds.Start_Engin_Sound, false);
  // This must follow play_engine, which cancels any earlier call of this name and sets the clip
  // whose length is measured here.
  call_after("get_EndOf_Enginstart_sound", GetClipRemainingTime(*_audio), &WingedFlight::get_EndOf_Enginstart_sound);
}

void WingedFlight::get_EndOf_Enginstart_sound() { play_engine(engine_sounds.Work_Engin_Sound, true); }

void WingedFlight::Get_Off_Engin_sound() {
  thrustPercent = 0;
  play_engine(engine_sounds.Off_Engin_clip_Sound, false);
}

void WingedFlight::play_engine(const AudioClipPtr& clip, bool loop) {
  // Stopping during the start clip would otherwise be followed by the running loop.
  cancel_call("get_EndOf_Enginstart_sound");
  _audio->clip = clip;
  _audio->loop = loop;
  _audio->play();
}

}  // namespace game
