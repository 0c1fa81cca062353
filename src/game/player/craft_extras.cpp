/*
 * Gives craft their shared extras: a shadow on the ground, smoke trails, a gun, a proximity object
 * for multiplayer, and answers on which copy physics moves. The free functions keep no state and
 * look up the part they need on the craft at each call. Where the trail's particles, the gun or
 * the proximity object are absent, the call simply does nothing.
 */
#include "game/player/craft_extras.h"

#include "engine/net/pose_sync.h"
#include "engine/physics/casts.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/templates.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/saved/run_time.h"
#include "game/multiplayer/proximity.h"
#include "game/vehicle_features/weapons/gun.h"

namespace game {

void FlightShadow::after_frame() {
  constexpr double kReach = 150;
  const Object& craft = *object().parent();
  // exchange() stores the new position and returns the previous one, so a craft that has not moved
  // costs no raycast.
  if (std::exchange(cast_from_, craft.position()) == craft.position()) return;
  const auto ground = raycast(craft.position(), -kUp, kReach, {.layers = mask_of(kWorldLayer)});
  // Only the renderer is switched, so this method keeps running and can show the shadow again once
  // ground is within 150 units.
  object().require<MeshRenderer>().set_enabled(ground.has_value());
  if (!ground) return;
  // The 0.05 lifts the shadow off the surface it would otherwise coincide with. Projecting the
  // craft's forward direction onto the slope keeps the shadow flat while it points the craft's
  // way.
  object().set_pose(
      {ground->point + kUp * 0.05, look_rotation(project_on_plane(craft.forward(), ground->normal), ground->normal)});
}

void switch_smoke_trail(Object& craft, std::string_view trail_name, std::string_view value) {
  if (!craft.active()) return;
  Object* trail = craft.find_child(trail_name);
  // The new child takes the trail's name, by which the next call finds it instead of making
  // another.
  if (!trail) trail = &instantiate(kSmokeTrailTemplate, craft).set_name(trail_name);
  auto* smoke = trail->get_in_children<ParticleSystem>(Inactive::kInclude);
  if (!smoke) return;
  if (value == "down") smoke->play();
  if (value == "up") smoke->stop();
}

bool has_gun(const Object& craft) { return craft.get_in_children<Tank_Script>() != nullptr; }

void fire_gun(Object& craft) {
  if (auto* gun = craft.get_in_children<Tank_Script>()) gun->Shoot(Tank_Script::kUsualPower);
}

void hide_when_far(const Object& craft, bool hide) {
  auto* proximity = craft.get_in_children<Optimize_Multiplayer>(Inactive::kInclude);
  // In single player the object is switched off, whatever `hide` says.
  if (proximity) proximity->object().set_active(hide && SaveRuntTime::MultiPlayer_Is);
}

bool acts_at_once(bool forced) { return forced || !SaveRuntTime::MultiPlayer_Is; }

bool is_simulated_here(const Object& craft) {
  const auto* sync = craft.get<net::PoseSync>();
  return !sync || sync->leads();
}

Vec3 velocity_of(const Object& craft) {
  // A copy that follows is not moved by its own physics, so its speed comes from the sync. That
  // component is sure to exist there, since is_simulated_here() is true without one.
  return is_simulated_here(craft) ? craft.require<Rigidbody>().velocity() : craft.require<net::PoseSync>().velocity();
}

}  // namespace game
