/*
 * Turns a design into a parked airplane that can be flown, or into bare looks for scenery. Designs
 * are made once per kind and trim and then shared, so both ways draw the same airplane. The
 * flyable one gets its rigid body first, then a disabled flight script, which the steps after it
 * fill with wheels, loose parts, effects and sounds. Everything is placed about the centre of
 * mass, and only the last step lifts it all onto its wheels.
 */
#include "content/vehicles/aircraft/airplanes.h"

#include "content/kit/effects.h"
#include "content/sounds/aircraft.h"
#include "content/sounds/weapons.h"
#include "content/vehicles/aircraft/airframe.h"
#include "content/vehicles/aircraft/airplane_designs.h"
#include "content/vehicles/craft_parts.h"
#include "content/vehicles/weapons/guns.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel.h"
#include "engine/render/drawn_together.h"
#include "game/player/aircraft/airplane.h"
#include "game/player/aircraft/airplane_parts.h"

namespace content {
namespace {

using game::AircraftPhysics;

// The wheel's object sits half of this above the hub, so the drawn wheel is in the middle of its
// travel.
constexpr double kGearTravel = 0.6;

// The reference stays good for the rest of the program: a std::map never moves its entries, and
// none is erased. Only r, g and b of the trim tell designs of one kind apart.
const AirplaneDesign& design_of(AirplaneKind kind, Color trim) {
  static std::map<std::tuple<AirplaneKind, double, double, double>, AirplaneDesign> made;
  const std::tuple key(kind, trim.r, trim.g, trim.b);
  if (!made.contains(key)) made.emplace(key, airplane_design(kind, trim));
  return made.at(key);
}

Model leg_model(const AirplaneDesign::Leg& leg) {
  return Model(rod(leg.top, leg.hub, leg.radius * 0.2, 6), metal()).add(aircraft_wheel(leg.radius), leg.hub);
}

/// A sprung wheel that carries the looks of its leg, so that both go when it is hidden.
Wheel& add_gear(Object& root, const AirplaneDesign& design, const AirplaneDesign::Leg& leg, double side) {
  // A side of -1 mirrors the leg across x. A hub at (2, -1.5, 0) then gives an origin of (-2,
  // -1.2, 0), and the pose below takes that origin off again, so the leg is drawn where the design
  // has it and its wheel hangs 0.3 under the gear object.
  const Vec3 mirror{side, 1, 1}, top_of_travel = leg.hub * mirror + kUp * (kGearTravel / 2);
  Object& gear = root.add_child("Gear", top_of_travel);
  Model().add(leg_model(leg), Pose{-top_of_travel, {}}, mirror).attach(gear);
  // Spring and damper grow with the mass, so that a heavy airplane sinks no deeper on its wheels
  // than a light one.
  return gear.add<Wheel>(WheelSettings{.radius = leg.radius,
                                       .suspension_distance = kGearTravel,
                                       .spring = design.mass * 30,
                                       .damper = design.mass * 4,
                                       .force_height = design.height_above_ground()});
}

// The design describes one main leg, on the right, and the left one is its mirror image. The root
// must already have its Rigidbody.
void add_undercarriage(Object& root, const AirplaneDesign& design, AircraftPhysics& plane) {
  plane.Gear_front = add_gear(root, design, design.nose_leg, 1);
  plane.Gear_Left = add_gear(root, design, design.main_leg, -1);
  plane.Gear_Right = add_gear(root, design, design.main_leg, 1);
  // Hard over at speed, a nose wheel with full grip would spin the airplane.
  plane.Gear_front->sideways_friction.stiffness = 0.6;

  AudioSource& chirp = add_craft_sound(root, sounds::touchdown_chirp());
  // The trigger reaches 0.3 beyond the tyre of the right main wheel, so it meets the runway just
  // before the rubber does.
  chirp.object().add<SphereCollider>(design.main_leg.radius + 0.3, design.main_leg.hub).set_trigger();
  chirp.object().add<game::sound_sitairplane>().rb_Airplane = root.require<Rigidbody>();
}

/// Everything but the gear. Gives the parts that can come off.
std::vector<Ref<Object>> add_airframe(Object& root, const AirplaneDesign& design) {
  root.add<DrawnTogether>();
  design.body.attach_child(root, "Fuselage");
  std::vector<Ref<Object>> loose;
  for (const Model& part : design.loose_parts) loose.emplace_back(part.attach_child(root, "Loose part"));
  // The propeller is an object of its own because it has to turn; build_airplane finds it again by
  // this name.
  if (design.propeller) {
    const Model& blades = shared_model("propeller", [] { return propeller(3, 1.9); });
    loose.emplace_back(blades.attach_child(root, "Propeller", *design.propeller));
  }
  return loose;
}

void add_effects(Object& root, const AirplaneDesign& design, AircraftPhysics& plane) {
  // The width of the fuselage sets the scale of the blast: one 2 wide gives an explosion of 10 and
  // a fire of 3. The design needs at least one block.
  const double size = design.blocks[0].size().x;
  plane.SmokeEffect = root.add_child("Smoke").set_active(false);
  ParticleStyle smoke = kBlackSmoke;
  smoke.rate = 24;
  add_particles(*plane.SmokeEffect, "Smoke", smoke);
  plane.BigExplosion = root.add_child("Explosion").set_active(false);
  add_explosion(*plane.BigExplosion, size * 5);
  add_fire(*plane.BigExplosion, size * 1.5);

  plane.afterburner = root.add_child("Afterburner").set_active(false);
  ParticleStyle flame = kJetFlame;
  flame.size = 1.8;
  flame.speed = 20;
  flame.rate = 60;
  flame.color = rgb(0xff7a28, 0.45);
  for (const Vec3& nozzle : design.nozzles) add_particles(*plane.afterburner, "Flame", flame, nozzle, -kForward);

  const Model beacon(sphere(0.2, 6).at(0, design.blocks[0].max.y + 0.2, -1), lamp(0xff2a20));
  plane.Status_OffOrOnScript_airpalne = beacon.attach_child(root, "Beacon").set_active(false);
}

/// The design is drawn about its centre of mass; the airplane's own place is where its wheels meet the ground, so that
/// a parked one reads no height, and the mass rides above it.
void stand_on_the_ground(Object& root, const AirplaneDesign& design, AircraftPhysics& plane) {
  const Vec3 centre = kUp * design.height_above_ground();
  // With a main hub at -1.5 and a radius of 0.4 everything rises by 1.9, which brings the bottom
  // of the tyre to 0. A child added after this would stay 1.9 too low.
  for (Object* part : std::vector(root.children())) part->set_local_position(part->local_position() + centre);
  plane.CenterofMass = centre;
  plane.Height_Camera += centre.y;
  root.require<Rigidbody>().set_center_of_mass(centre);
}

}  // namespace

double airplane_height(AirplaneKind kind) { return design_of(kind, kWhite).height_above_ground(); }

const std::vector<Bounds>& airplane_blocks(AirplaneKind kind) { return design_of(kind, kWhite).blocks; }

void build_airplane(Object& root, AirplaneKind kind, Color trim) {
  const AirplaneDesign& design = design_of(kind, trim);
  Rigidbody& body = add_craft_body(root, design.mass, net::PoseSync::kFollowsHost);
  for (const Bounds& block : design.blocks) add_solid_part(root).add<BoxCollider>(block.size(), block.center());

  auto& plane = root.add<AircraftPhysics>();
  plane.set_enabled(false);
  // Must be set before add_flying_surfaces, which works out the drag from it.
  plane.thrust = design.mass * design.acceleration;
  plane.Distance_Camera = design.camera_distance;
  plane.Height_Camera = design.camera_height;
  body.set_inertia(add_flying_surfaces(plane, design.mass, design.flight));

  plane.GameObject_BigBang_Tools_Airplane = add_airframe(root, design);
  MeshRenderer& fuselage = root.descendant("Fuselage").require<MeshRenderer>();
  fuselage.own_material();
  plane.Material_body_airplane = fuselage.material();
  if (design.propeller) root.descendant("Propeller").add<game::Pare_Airplane_Script>()._AircraftPhysics = plane;
  add_undercarriage(root, design, plane);
  add_effects(root, design, plane);
  add_flight_shadow(root, design.blocks.back().size().x * 0.7, design.blocks[0].size().z * 1.2);
  if (design.gun) add_gun(root, game::Tank_Script::Type_Script::Airplane, *design.gun);

  plane.engine_sounds = design.propeller ? sounds::propeller_engine() : sounds::jet_engine();
  plane._audio = add_craft_sound(root);
  plane._audio->volume = 0.6;
  plane._audio_Wind = add_craft_sound(root, sounds::rushing_wind(), true);
  plane.bigbangaripalne = sounds::explosion();
  stand_on_the_ground(root, design, plane);
}

// Nothing is lifted here: the origin stays at the centre of mass, so whoever stands these looks on
// the ground has to raise them by airplane_height. They get no body, colliders or flight script.
void add_airplane_looks(Object& root, AirplaneKind kind, Color trim) {
  const AirplaneDesign& design = design_of(kind, trim);
  add_airframe(root, design);
  leg_model(design.nose_leg).attach_child(root, "Nose gear");
  leg_model(design.main_leg).mirror_x().attach_child(root, "Main gear");
}

}  // namespace content
