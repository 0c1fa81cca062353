#include "game/player/chase_orbit.h"

#include "engine/render/camera.h"
#include "game/foundation/layers_and_tags.h"

namespace game {

void ChaseOrbit::drag(Vec2 moved) {
  orbitX += moved.x * speed / 1000;
  orbitY -= moved.y * speed / 1000;
}

void ChaseOrbit::main_follow(Object& camera, const Object& target, double distance, double height) {
  const Vec3 behind = target.rotation() * orbitRotation * -kForward;
  camera.set_position(target.position() + (behind * distance + kUp * height) * 0.9);
  camera.look_at(target.position() + target.forward());
  // Other vehicles are as solid to the lens as the world is: a parked lorry that a bike backs into.
  clear.keep(camera, *camera.get_in_children<Camera>(), target, clear.middle(target),
             mask_of(kWorldLayer) | mask_of(kVehicleLayer));

  orbitY = clamp(orbitY, minOrbitY, maxOrbitY);
  orbitX = std::fmod(orbitX, 360);
  orbitRotation = lerp(orbitRotation, euler(orbitY, orbitX, 0), orbitSmooth * frame_time());
}

}  // namespace game
