/*
 * Assembles a parked helicopter from its design: a body with a disabled controller, box colliders,
 * the drawn fuselage, two rotors, a rotor sound, a shadow and, for a gunship, a gun.
 * `build_helicopter` creates the controller first, because the rotors and the sound are then
 * handed to it. `add_rotor_flight` and `add_rotor` stand apart so that other craft can fly or look
 * the same way without this fuselage.
 */
#include "content/vehicles/aircraft/helicopters.h"

#include "content/sounds/aircraft.h"
#include "content/vehicles/aircraft/airframe.h"
#include "content/vehicles/aircraft/helicopter_models.h"
#include "content/vehicles/craft_parts.h"
#include "content/vehicles/weapons/guns.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/drawn_together.h"

namespace content {

using game::HeliRotorController;

void tune_rotor_flight(game::RotorFlight& flight) {
  flight.EffectiveHeight = 1000;
  flight.ForwardForce = 90;
  // Its push is along its own nose, so every degree of tilt makes it sink.
  flight.ForwardTiltForce = 3;
  flight.TurnTiltForce = 18;
  flight.turnForcePercent = 2.6;
}

game::HelicopterController& add_rotor_flight(Object& root, double mass) {
  game::steady_for_hovering(add_craft_body(root, mass, net::PoseSync::kFollowsHost));
  auto& flight = root.add<game::HelicopterController>();
  flight.set_enabled(false);
  tune_rotor_flight(flight);
  // In proportion to the mass, so that a light and a heavy craft answer alike: 1200 gives 15000.
  flight.Force_EngineLow_Down = mass * 12.5;
  return flight;
}

HeliRotorController& add_rotor(Object& parent, Vec3 hub, int blades, double radius, bool tail) {
  // The key names everything that shapes the model. A new parameter that alters the shape must go
  // into it too, or unlike rotors would share one model.
  const Model& model = shared_model(fmt::format("rotor {} {} {}", blades, radius, tail), [&] {
    return Model().add(rotor(blades, radius), Pose{{}, euler(0, 0, tail ? 90 : 0)});
  });
  Object& object = model.attach_child(parent, tail ? "Tail rotor" : "Rotor", hub);
  // The axis agrees with the model's quarter turn about z, which lays the rotor's upright axis
  // along x.
  return object.add<HeliRotorController>(tail ? HeliRotorController::Axis::X : HeliRotorController::Axis::Y);
}

void build_helicopter(Object& root, HelicopterKind kind) {
  // Each design is made once per kind and kept for later helicopters. References into a `std::map`
  // stay valid as more kinds are added.
  static std::map<HelicopterKind, HelicopterDesign> designs;
  if (!designs.contains(kind)) designs.emplace(kind, helicopter_design(kind));
  const HelicopterDesign& design = designs.at(kind);

  auto& flight = add_rotor_flight(root, 1200);
  // Centred on the origin and twice its height tall, so that it reaches from y = −2.8, where the
  // skids stand, to 2.8.
  add_solid_part(root).add<BoxCollider>(Vec3{4, kHelicopterHeight * 2, 9}, Vec3{0, 0, 0.4});
  add_solid_part(root).add<BoxCollider>(Vec3{1, 1.4, 9}, Vec3{0, 0.9, -8.5});
  // The tailplane across the boom, and the fin under its end.
  add_solid_part(root).add<BoxCollider>(Vec3{4.4, 0.3, 1.4}, Vec3{0, 0.85, -9.2});
  add_solid_part(root).add<BoxCollider>(Vec3{0.3, 1.6, 1.3}, Vec3{0, 0.15, -12.1});
  // A gunship's stub wings with their pods, and its turret and gun under the nose.
  if (design.gun) {
    // The pods reach 3.2 + 0.45 = 3.65 to either side, just inside the half width of 3.7.
    add_solid_part(root).add<BoxCollider>(Vec3{7.4, 1.3, 2.8}, Vec3{0, -0.45, 0.4});
    add_solid_part(root).add<BoxCollider>(Vec3{1.6, 1.6, 3.2}, Vec3{0, -1, 6});
  }
  root.add<DrawnTogether>();
  design.body.attach_child(root, "Fuselage");
  flight.MainRotorController = add_rotor(root, design.main_hub, design.blades, 10);
  flight.SubRotorController = add_rotor(root, design.tail_hub, 2, 1.7, true);
  flight.HelicopterSound = add_craft_sound(root, sounds::rotor_blades(), true);
  // Enabling the source is thus enough to start the sound; it is disabled next, so a parked
  // helicopter is silent.
  flight.HelicopterSound->play_on_enable = true;
  flight.HelicopterSound->set_enabled(false);
  flight.TPSDistance = 36;
  flight.TPSHeight = 12;
  add_flight_shadow(root, 6, 12);
  if (design.gun) add_gun(root, game::Tank_Script::Type_Script::Airplane, *design.gun);
}

}  // namespace content
