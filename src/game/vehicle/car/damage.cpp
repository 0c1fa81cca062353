#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/templates.h"
#include "game/foundation/layers_and_tags.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle/vehicle_settings.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

constexpr double kScrapeGrip = 1.1;       ///< metal on the ground, beyond what the slippery body colliders give
constexpr double kLeastFloorSlope = 0.7;  ///< the up component of a ground's normal; steeper banks it glances off

}  // namespace

void Car::on_collision_enter(const Collision& collision) {
  if (!running()) return;
  on_any_contact(*this, collision);
  scrape(collision);
  if (collision.contacts.empty() || length(collision.relative_velocity) < minimumCollisionForce) return;

  if (Mavik_SceneManager::player_vehicle() == this) OnMavikPlayerCollision(*this, collision);
  if (useDamage && (damageFilter >> collision.other.object().layer() & 1)) {
    CollisionParticles(collision.contacts[0].point);
    dent(collision);
  }
  // One blow touches several colliders at once, and bounces on them: it is heard once.
  if (crashSound && crashSound->playing()) return;
  const Mavik_Settings& settings = vehicle_settings();
  crashSound = play_one_of("Crash Sound AudioSource", settings.crashClips, 5, 20, settings.maxCrashSoundVolume);
}

void Car::scrape(const Collision& collision) {
  if (collision.contacts.empty() || collision.other.object().tag() != kLandTag) return;
  const Vec3 floor = collision.contacts[0].normal;
  const double load = dot(collision.impulse, floor);  // N·s in this step
  if (floor.y < kLeastFloorSlope || load <= 0) return;
  const Vec3 slide = project_on_plane(rigid->velocity(), floor);
  const double slowing = std::min(kScrapeGrip * load / rigid->mass(), length(slide));
  if (slowing > 0) rigid->add_force(-normalized(slide) * slowing, ForceMode::kVelocityChange);
}

void Car::dent(const Collision& collision) {
  // Landings dent nothing, and a glancing blow counts only with its part along the normal.
  const Vec3 normal = collision.contacts[0].normal;
  const Vec3 blow = collision.relative_velocity * (1 - std::abs(dot(object().up(), normal)));
  const double squareness = std::abs(dot(normal, normalized(blow)));
  if (length(blow) * squareness < minimumCollisionForce) return;
  repaired = false;
  if (!useDeforme) return;

  // A flat hit touches only at the collider's corners, and the panel between them must give way too.
  std::vector<ContactPoint> contacts(collision.contacts.begin(), collision.contacts.end());
  if (contacts.size() > 1) {
    Vec3 sum;
    for (const ContactPoint& contact : contacts) sum += contact.point;
    contacts.push_back({sum / contacts.size(), normal});
  }
  for (MeshRenderer* renderer : object().all_in_children<MeshRenderer>()) {
    const auto carries = [&](const auto& wheel) { return wheel && renderer->object().is_within(*wheel->wheelModel); };
    if (std::ranges::any_of(allWheelColliders, carries)) continue;
    dents.DeformMesh(*renderer, contacts, blow * (damageMultiplier / 50 * squareness));
  }
}

void Car::CollisionParticles(Vec3 contactPoint) {
  const std::string& sparks = vehicle_settings().contactParticles;
  if (sparks.empty()) return;
  if (!allContactParticles) {
    allContactParticles = instantiate(sparks, object()).set_name("All Contact Particles").get<ParticleSystem>();
  }
  if (allContactParticles->playing()) return;
  allContactParticles->object().set_position(contactPoint);
  allContactParticles->play();
}

void Car::Repair() {
  if (!repairNow) return;
  dents.smooth(2 * frame_time());
  repaired = dents.empty();
  repairNow = !repaired;
}

}  // namespace game
