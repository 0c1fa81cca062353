#include "game/vehicle/crash_rebound.h"

#include "engine/core/clock.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel.h"

namespace game {
namespace {

/// Units/s of closing speed below which a touch is a push, as of a car that is held against a wall on the gas, which
/// throws nothing back.
constexpr double kLeastBlow = 2;
/// The share of the closing speed that a vehicle gets back.
constexpr double kRebound = 0.2;
/// Units: how far above the point that it struck the vehicle's momentum acts, which tips it over that point.
constexpr double kTipLever = 0.35;
constexpr int kStepsToStop = 10;
/// Seconds that a throw lasts.
constexpr double kThrowTime = 0.4;

}  // namespace

void CrashRebound::on_collision_enter(const Collision& collision) {
  if (!vehicle || !vehicle->running() || collision.contacts.empty()) return;
  // What moves shares the blow by itself; a wall or a house only stops.
  const Rigidbody* other = collision.other.body();
  if (other && !other->kinematic()) return;
  const Vec3 normal = collision.contacts[0].normal;
  // Only what stands up throws back: a landing, on the wheels or on the side, does not.
  const double closing = dot(collision.relative_velocity, normal) * (1 - std::abs(normal.y));
  if (closing < kLeastBlow || (blow_ && blow_->speed >= closing)) return;
  Vec3 struck;
  for (const ContactPoint& contact : collision.contacts) struck += contact.point;
  blow_ = {normal, object().to_local(struck / collision.contacts.size()), closing, kStepsToStop};
}

void CrashRebound::on_step() {
  if (!blow_) return;
  Rigidbody& body = object().require<Rigidbody>();
  // Only once the stop is over, which would swallow it otherwise.
  if (dot(body.velocity(), blow_->away) < -0.2 && --blow_->steps_left > 0) return;
  const Vec3 away = normalized(project_on_plane(blow_->away, kUp));
  const double momentum = blow_->speed * body.mass();
  body.add_force_at(blow_->away * (momentum * kRebound), object().to_world(blow_->struck), ForceMode::kImpulse);
  body.add_torque(cross(away, kUp) * (momentum * kTipLever), ForceMode::kImpulse);
  // The stop swallowed the wheels' spin too: spinning on, they would drive the vehicle straight back into what it hit.
  const Vec3 going = body.velocity() + blow_->away * (blow_->speed * kRebound);
  for (Wheel* wheel : object().all_in_children<Wheel>()) {
    const double radius = wheel->radius() * length(wheel->object().basis()[1]);
    wheel->set_rpm(degrees(dot(going, wheel->object().forward()) / radius) / 6);
  }
  blow_.reset();
  thrown_until_ = now() + kThrowTime;
}

bool CrashRebound::thrown() const { return now() < thrown_until_; }

void add_crash_rebound(Component& vehicle) { vehicle.object().get_or_add<CrashRebound>().vehicle = vehicle; }

}  // namespace game
