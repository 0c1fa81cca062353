/*
 * Turns a wheel's slip into marks, squeal and smoke. All three start from the same test, smoothed
 * slip above the ground's own threshold, and run in each step after slip and ground are updated.
 * Sound and smoke are also run when the wheel is disabled, with the slip at zero, to silence them.
 * Sources and particle systems are made on first need and then reused.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/templates.h"
#include "game/vehicle/car.h"
#include "game/vehicle/car_audio.h"
#include "game/vehicle/vehicle_settings.h"
#include "game/vehicle/wheels/skidmarks.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

/// Slip beyond the ground's threshold at which a tyre smokes or sprays at its full rate.
constexpr double kSlipOfFullSmoke = 0.4;

}  // namespace

void Mavik_WheelCollider::SkidMarks() {
  const Vec3 velocity = carController->rigid->velocity();
  if (vehicle_settings().dontUseSkidmarks || !skidding() || !grounded() || length(velocity) <= 1 ||
      !carController->driven_here()) {
    // -1 makes the next mark start a new strip; otherwise the previous mark's index is handed on
    // to continue it.
    lastSkidmark = -1;
    return;
  }
  const WheelHit& hit = wheelCollider->hit();
  // Leads the contact point by one step of travel along the ground: at speed 20 and a step of 0.02
  // s, by 0.4.
  const Vec3 ahead = project_on_plane(velocity, hit.normal) * kStepTime;
  lastSkidmark = Mavik_SkidmarksManager::Instance().AddSkidMark(hit.point + ahead, hit.normal,
                                                                totalSlip - ground().slip, lastSkidmark, groundIndex);
}

void Mavik_WheelCollider::Audio() {
  if (!skidding()) {
    if (audioSource) audioSource->stop();
    return;
  }
  if (!audioSource) {
    audioSource = Mavik_CreateAudioSource::NewAudioSource(
        carController->object(),
        {.audioName = "Skid Sound AudioSource", .minDistance = 5, .maxDistance = 50, .volume = 0, .loop = true});
    audioSource->object().set_position(object().position());
  }
  const bool moving = length(carController->rigid->velocity()) > 1;
  // A ground volume of 0.5 and a slip of 0.6 give 0.3, and a pitch of 0.94.
  audioSource->volume = moving ? lerp(0, ground().volume, totalSlip) : 0;
  audioSource->pitch = lerp(1, 0.8, audioSource->volume);
  if (audioSource->clip != ground().groundSound || !audioSource->playing()) {
    audioSource->clip = ground().groundSound;
    audioSource->play();
  }
}

void Mavik_WheelCollider::Smoke() {
  if (vehicle_settings().dontUseAnyParticleEffects) return;
  // A tyre that only just slips, as under the anti-lock brakes, gives a wisp; a slide gives the whole cloud.
  const double strength = skidding() ? clamp01((totalSlip - ground().slip) / kSlipOfFullSmoke) : 0;
  // Goes through all grounds so that the spray of the one just left is set to zero.
  for (int i = 0; i < kGroundCount; ++i) {
    emit(allWheelParticles[i], ground_materials().frictions[i].groundParticles, i == groundIndex ? strength : 0);
  }
  emit(Smoke_Tire_Emision, vehicle_settings().Smook_Full_Tire, carController->Is_On_SmokeTire ? strength : 0);
}

void Mavik_WheelCollider::emit(Spray& spray, const std::string& template_path, double strength) {
  if (strength > 0 && !spray.system && !template_path.empty()) {
    const Pose tread{-kUp * wheelCollider->radius() / 2, euler(-60, 180, 0)};
    spray.system = instantiate(template_path, object(), tread).get<ParticleSystem>();
    // The template's rate is kept apart because `rate` on the system is overwritten below; scaling
    // that value again would shrink it step by step.
    spray.rate = spray.system->rate;
  }
  if (!spray.system) return;
  spray.system->emitting = strength > 0;
  spray.system->rate = spray.rate * strength;
}

}  // namespace game
