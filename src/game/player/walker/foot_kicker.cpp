/*
 * Launches loose bodies that enter a trigger, at most one per cooldown, and pushes those that stay
 * in it. Both paths use `loose_body`, which turns away triggers, masked layers, kinematic bodies
 * and the walker's own parts.
 */
#include "game/player/walker/foot_kicker.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

Rigidbody* TriggerFootKicker::loose_body(const Collider& collider) const {
  Rigidbody* body = collider.body();
  if (!enabled() || collider.is_trigger() || !(hitLayers & mask_of(collider.object().layer()))) return nullptr;
  return body && !body->kinematic() && !object().is_within(body->object()) ? body : nullptr;
}

void TriggerFootKicker::TryKick(const Collider& other) {
  Rigidbody* body = loose_body(other);
  if (!body || now() - lastKickTime < cooldown || body->mass() < minMass) return;
  lastKickTime = now();

  Vec3 away = flat(body->object().position() - object().position());
  // A body less than 0.01 units off to the side gives no usable direction, so the kicker's own
  // forward serves instead.
  if (dot(away, away) < 0.0001) away = object().forward();
  const double pitch = rng().real(-spreadAngle, spreadAngle), yaw = rng().real(-spreadAngle, spreadAngle);
  const Vec3 direction = euler(pitch, yaw, 0) * normalized(normalized(away) + kUp * upFactor);
  // `kVelocityChange` leaves mass out, so light and heavy bodies gain the same speed.
  body->add_force(direction * launchSpeed, ForceMode::kVelocityChange);
  if (spinTorque > 0) body->add_torque(rng().direction() * spinTorque, ForceMode::kVelocityChange);
}

void TriggerFootKicker::on_trigger_stay(Collider& other) {
  Rigidbody* body = pushWhileTouching ? loose_body(other) : nullptr;
  if (body) body->add_force(normalized(body->object().position() - object().position()) * pushForce);
}

}  // namespace game
