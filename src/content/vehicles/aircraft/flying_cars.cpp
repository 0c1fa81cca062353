#include "content/vehicles/aircraft/flying_cars.h"

#include "content/screens/flight/flight_screens.h"
#include "content/sounds/aircraft.h"
#include "content/vehicles/aircraft/airframe.h"
#include "content/vehicles/aircraft/flying_surfaces.h"
#include "content/vehicles/aircraft/helicopters.h"
#include "content/vehicles/craft_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/accessories/accessory_slots.h"
#include "game/player/aircraft/airplane_parts.h"
#include "game/player/aircraft/helicopter_car.h"
#include "game/player/aircraft/winged_car.h"

namespace content {

void add_wing_flight(CarBuild& car) {
  constexpr FlightQualities kWingedCar{.lift_off_speed = 32, .top_speed = 80, .bank = 50, .climb = 10, .span = 0.35};
  const double mass = car.rules.rigid->mass();
  auto& wings = car.root.add<game::car_airplane>();
  wings.set_enabled(false);
  wings._Car = car.rules;
  wings.Set_CenterMass = false;
  wings.thrust = mass * 7;
  add_flying_surfaces(wings, mass, kWingedCar, car.rules.COM->local_position());
  wings.jet_sounds = sounds::jet_engine();
  wings.propeller_sounds = sounds::propeller_engine();
  wings._audio = add_craft_sound(car.root);
  wings._audio->volume = 0.5;

  game::slots_on(car.root, "Aircarss")->slot_made.connect(wings, [&wings](int, Object& kit) {
    for (const char* name : {"Left propeller", "Right propeller"}) {
      if (Object* blades = kit.find_descendant(name))
        blades->add<game::Pare_Airplane_Script>()._AircraftPhysics = wings;
    }
  });
}

void add_car_rotors(Object& car, CarKind kind) {
  const CarLayout& layout = car_layout(kind);
  Object& body = car.descendant("Body");
  // The boom leaves the pod above the roof and rises clear of the rear glass and the boot to the tail.
  const Vec3 hub = layout.roof + kUp * 1.3, tail = {0, layout.roof.y + 0.9, layout.bounds.min.z - 3};
  const Model mast = Model(ellipsoid(1.1, 0.9, 2.4, 10).at(layout.roof + kUp * 0.45) +
                               tapered_tube({layout.roof + kUp * 0.55, tail}, 0.26, 0.12) +
                               aerofoil({tail + kForward * 0.7, 0.9, tail + kUp * 1.2, 0.45}),
                           paint(0x24262b))
                         .add(rod(layout.roof, hub, 0.1), chrome());
  mast.attach_child(body, "Rotor mast");

  auto& flight = car.add<game::Helicopter_car>();
  flight.set_enabled(false);
  tune_rotor_flight(flight);
  flight.car = car.require<Car>();
  flight.MainRotorController = add_rotor(body, hub, 3, 5);
  constexpr double kTailRotor = 0.9;  // units of a blade
  const Vec3 tail_hub = tail - kRight * 0.25;
  flight.SubRotorController = add_rotor(body, tail_hub, 2, kTailRotor, true);
  flight.HelicopterSound = add_craft_sound(car, sounds::rotor_blades(), true);

  // The pod and the boom stand out above the roof and behind the car at a rider's head, and the tail rotor turns
  // behind the boot at a horse's: they are solid where they are drawn. They ride on a kinematic body of their own that
  // the car carries and passes through, so that the car weighs, turns and crashes as the hatchback that it is.
  const Bounds drawn = mast.bounds();
  const double pod_rear = layout.roof.z - 2.4;
  const Vec3 to_car = body.local_position();
  const Bounds pod{{drawn.min.x, layout.roof.y, pod_rear}, drawn.max};
  const Bounds boom{{-0.5, layout.roof.y + 0.3, drawn.min.z}, {0.5, drawn.max.y, pod_rear}};
  Bounds blades;
  const Bounds seen = bounds_of(flight.SubRotorController->object());
  for (int corner = 0; corner < 8; ++corner) {
    blades.add(body.to_local(glm::mix(seen.min, seen.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1))));
  }
  const Bounds disc{{blades.min.x, tail_hub.y - kTailRotor, tail_hub.z - kTailRotor},
                    {blades.max.x, tail_hub.y + kTailRotor, tail_hub.z + kTailRotor}};
  Object& carried = add_solid_part(car);
  carried.add<Rigidbody>().set_kinematic(true);
  for (const Bounds& part : {pod, boom, disc}) {
    Object& solid = carried.add_child("Solid");
    solid.add<BoxCollider>(part.size(), solid.to_local(car.to_world(part.center() + to_car)));
  }
}

void add_rotor_car_buttons(DrivingScreen& driving) {
  using namespace screen;
  using game::HelicopterCarPanel;
  auto& panel = driving.root.object().add<HelicopterCarPanel>();
  driving.add(Tray::kQuick, round_button("fan", "پرواز", calls(panel, &HelicopterCarPanel::switch_rotor))
                                .named("Rotor switch")
                                .hidden()
                                .ref(panel.switch_button));
  driving.root.add({rotor_buttons(calls(panel, &HelicopterCarPanel::hold))
                        .add({chip({icon("engine"), label("").width(170).ref(panel.engine_text)}).at(kBottom)})
                        .hidden()
                        .ref(panel.rotor_controls)});
}

}  // namespace content
