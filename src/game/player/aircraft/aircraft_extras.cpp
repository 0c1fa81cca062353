/*
 * Answers, for aircraft, whether an action runs here or has to be sent round, and which copy
 * physics moves, and works their smoke trails and guns. A copy that follows another over the
 * network takes its velocity from the pose sync, not from its own rigid body.
 */
#include "game/player/aircraft/aircraft_extras.h"

#include "engine/net/pose_sync.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/templates.h"
#include "game/foundation/saved/run_time.h"
#include "game/vehicle_features/weapons/gun.h"

namespace game {

void switch_smoke_trail(Object& aircraft, std::string_view trail_name, std::string_view value) {
  Object* trail = aircraft.find_child(trail_name);
  // The name is the key for finding the trail again. A missing trail is created even for "up".
  if (!trail) trail = &instantiate(kSmokeTrailTemplate, aircraft).set_name(trail_name);
  const Ref smoke = trail->get_in_children<ParticleSystem>(Inactive::kInclude);
  if (value == "down") smoke->play();
  if (value == "up") smoke->stop();
}

bool has_gun(const Object& aircraft) { return aircraft.get_in_children<Tank_Script>() != nullptr; }

void fire_gun(Object& aircraft) {
  if (auto* gun = aircraft.get_in_children<Tank_Script>()) gun->Shoot(Tank_Script::kUsualPower);
}

bool acts_at_once(bool forced) { return forced || !SaveRuntTime::MultiPlayer_Is; }

bool is_simulated_here(const Object& aircraft) {
  const auto* sync = aircraft.get<net::PoseSync>();
  // Without a pose sync there is no other copy to follow, so this one counts as simulated.
  return !sync || sync->leads();
}

Vec3 velocity_of(const Object& aircraft) {
  return is_simulated_here(aircraft) ? aircraft.require<Rigidbody>().velocity()
                                     : aircraft.require<net::PoseSync>().velocity();
}

}  // namespace game
