/*
 * Drives three car fittings frame by frame: a mirror camera enabled only while its car can be
 * controlled, siren flares that ease towards a flash pattern, and a shadow laid on the ground by a
 * ray cast down from its parent car. The mirror finds its car once, on creation; the siren looks
 * for an AI driver on every frame.
 */
#include "game/vehicle/parts/fittings.h"

#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/layers_and_tags.h"
#include "game/vehicle/car.h"
#include "game/vehicle/driverless/ai_driver.h"

namespace game {

void Mavik_Mirror::on_create() {
  carController = object().get_in_parents<Car>();
  Camera& cam = object().require<Camera>();
  cam.mirrored = true;
  cam.depth = 1;
}

void Mavik_Mirror::on_frame() { object().require<Camera>().set_enabled(carController->canControl); }

void Mavik_PoliceSiren::on_frame() {
  // Lit for one twentieth of a second in three: at 2.12 s, 42 % 3 is 0, so it flashes, and second
  // 2 is even, so red.
  const bool flash = sirenMode && static_cast<int>(now() * 20) % 3 == 0, red_turn = static_cast<int>(now()) % 2 == 0;
  const auto ease = [&](const std::vector<Ref<Flare>>& lights, bool lit) {
    const double rate = lit || !sirenMode ? 50 : 10;
    for (const Ref<Flare>& light : lights) light->brightness = lerp(light->brightness, lit, rate * frame_time());
  };
  ease(redLights, flash && red_turn);
  ease(blueLights, flash && !red_turn);
  if (const auto* AI = object().get_in_parents<Mavik_AICarController>()) sirenMode = static_cast<bool>(AI->targetChase);
}

void Mavik_ShadowRotConst::after_frame() {
  constexpr double kReach = 12;  // units
  const Object& car = *object().parent();
  if (car.position() == placed_for_.position && car.rotation() == placed_for_.rotation) return;
  // Stored before the cast, so a miss is remembered too and a parked car casts no more rays.
  placed_for_ = car.pose();
  const auto ground = raycast(car.position(), -kUp, kReach, {.layers = mask_of(kWorldLayer), .skip = &car});
  for (auto* shadow : object().all_in_children<MeshRenderer>()) shadow->set_enabled(ground.has_value());
  if (!ground) return;
  object().set_pose({ground->point, look_rotation(project_on_plane(car.forward(), ground->normal), ground->normal)});
}

}  // namespace game
