#include "content/vehicles/aircraft/flying_cars.h"

#include "content/screens/flight/flight_screens.h"
#include "content/sounds/aircraft.h"
#include "content/vehicles/aircraft/airframe.h"
#include "content/vehicles/aircraft/flying_surfaces.h"
#include "content/vehicles/aircraft/helicopters.h"
#include "content/vehicles/craft_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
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
  Model(ellipsoid(1.1, 0.9, 2.4, 10).at(layout.roof + kUp * 0.45) +
            tapered_tube({layout.roof + kUp * 0.55, tail}, 0.26, 0.12) +
            aerofoil({tail + kForward * 0.7, 0.9, tail + kUp * 1.2, 0.45}),
        paint(0x24262b))
      .add(rod(layout.roof, hub, 0.1), chrome())
      .attach_child(body, "Rotor mast");

  auto& flight = car.add<game::Helicopter_car>();
  flight.set_enabled(false);
  tune_rotor_flight(flight);
  flight.car = car.require<Car>();
  flight.MainRotorController = add_rotor(body, hub, 3, 5);
  flight.SubRotorController = add_rotor(body, tail - kRight * 0.25, 2, 0.9, true);
  flight.HelicopterSound = add_craft_sound(car, sounds::rotor_blades(), true);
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
