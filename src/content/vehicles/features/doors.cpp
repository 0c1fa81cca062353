/*
 * Gives a car its opening parts and wipers by looking up named parts and adding `Opening`
 * components to them. The doors, hood, trunk and engine run are then handed to a single
 * `OpenCloseThingsCar_Maniger`, which also receives their sounds. The wiper arms go to a component
 * of their own. The parts must exist in the `CarBuild` before either public function is called.
 */
#include "game/vehicle_features/openings/doors.h"

#include "content/sounds/car_equipment.h"
#include "content/sounds/engines.h"
#include "content/vehicles/features/features.h"
#include "game/vehicle_features/openings/hood_engine.h"
#include "game/vehicle_features/openings/wipers.h"
#include "game/vehicle_features/rotating/rotators.h"

namespace content {
namespace {

Bounds own_bounds(const Object& part) { return part.require<MeshRenderer>().mesh_bounds(); }

/// A door is built about the middle of its front edge. `side` is 1 on the right and −1 on the left.
OpenCloseThingsCar_Maniger::Door make_door(CarBuild& car, const std::string& name, double side) {
  Object &panel = car.part(name), &glass = car.part(name + " Glass");
  // The "B" swing hinges here: the panel is built about its front edge, so its lowest z is the
  // back edge.
  const Vec3 rear_edge = kForward * own_bounds(panel).min.z;
  const Bounds pane = own_bounds(glass);
  // Just inboard of the pane's outer side and 0.08 below its bottom. The glass shrinks to 4% of
  // its width and height about this point, so it sinks towards the sill.
  const Vec3 sill{side > 0 ? pane.max.x - 0.03 : pane.min.x + 0.03, pane.min.y - 0.08, 0};
  // Multiplying by `side` mirrors one table for both sides: "B" turns 66 degrees on the right and
  // −66 on the left. A pitch about x needs no mirroring, so "CH" keeps its 68 degrees and flips
  // only the axis's tilt and the sideways slide.
  return {.panel = panel.add<Opening>(),
          .glass = glass.add<Opening>(Swing{.pivot = sill, .squash = {0.04, 0.04, 1}, .duration = 2.4, .eased = false}),
          .swings = {
              {"", {.axis = kUp, .angle = -62 * side, .duration = 0.8}},
              {"CH", {.axis = {1, -0.3 * side, 0}, .angle = 68, .slide = {0.14 * side, 0.2, 0}, .duration = 1.2}},
              {"K", {.axis = {0, 1, -0.7}, .angle = -75 * side, .duration = 1.5}},  // up and out along the pillar
              {"B", {.axis = kUp, .angle = 66 * side, .pivot = rear_edge, .duration = 0.9}},
          }};
}

Engine_Main_Maniger& make_engine_run(Object& engine) {
  engine.add<AudioSource>().volume = 0.6;
  auto& rules = engine.add<Engine_Main_Maniger>();
  rules.set_enabled(false);
  rules.Start_EnginMain_Clip = sounds::engine_start();
  rules.Idle_EnginMain_Clip = sounds::engine(sounds::Engine::kStock).low;
  rules.Gas_EnginMain_Clip = sounds::engine_rev(sounds::Engine::kStock);
  const Model& fan = shared_model("engine fan", [] {
    const Shape blade = box(0.1, 0.2, 0.012).turned(0, 25, 0).at(0, 0.14, 0);
    return Model(blade.ring(5, kForward) + cylinder(0.05, 0.06, 6).along_z(), plastic(0xe8b81c));
  });
  fan.attach_child(engine, "Fan", {0, -0.02, 0.56}).add<Rotate_OBJ>(-kForward, 700);
  return rules;
}

}  // namespace

void add_doors(CarBuild& car) {
  auto& doors = add_sound(car.root, "Doors").object().add<OpenCloseThingsCar_Maniger>();
  doors.doors[kFrontRight] = make_door(car, "Front Right", 1);
  doors.doors[kFrontLeft] = make_door(car, "Front Left", -1);
  doors.doors[kBackRight] = make_door(car, "Back Right", 1);
  doors.doors[kBackLeft] = make_door(car, "Back Left", -1);
  doors.Hood = car.part("Hood").add<Opening>(Swing{.angle = -52, .duration = 1.1});
  doors.Sandoq = car.part("Trunk").add<Opening>(Swing{.angle = 68, .duration = 1.1});
  doors._engineMainManiger = make_engine_run(car.part("Engine"));
  doors.Clip_Open_Door = sounds::door_opening();
  doors.Clip_Close_Door = sounds::door_closing();
  doors.Clip_Glass_sound = sounds::window_motor();
}

void add_wipers(CarBuild& car) {
  auto& wipers = add_sound(car.root, "Wipers", {sounds::wiper_stroke(), true, 0.5}).object().add<WiperCar>();
  wipers.arms = {car.part("Left wiper"), car.part("Right wiper")};
}

}  // namespace content
