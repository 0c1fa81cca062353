/*
 * Makes cars' working gear work and sets army vehicles, fuel pumps and a stadium ball about the
 * city. Registering says how things are built; placing then puts them at their spots, and both
 * read the same table of army cars, so a placeholder and its real car share one name and kind. The
 * functions that take a car's build attach behaviour to its named parts, either at once or when
 * the accessory or slot is made.
 */
#include "content/vehicles/work/work.h"

#include "content/city/player/boardable.h"
#include "content/city/player/parked_cars.h"
#include "content/kit/screen/screen.h"
#include "content/sounds/weapons.h"
#include "content/vehicles/cars.h"
#include "content/vehicles/features/features.h"
#include "content/vehicles/weapons/guns.h"
#include "content/vehicles/weapons/launchers.h"
#include "content/vehicles/work/towing.h"
#include "content/world/plan/places.h"
#include "content/world/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/accessories/accessory_slots.h"
#include "game/foundation/layers_and_tags.h"
#include "game/vehicle/fuel_station.h"
#include "game/vehicle_features/buttons/work_actions.h"
#include "game/vehicle_features/tools/tricks.h"
#include "game/vehicle_features/tools/work_tools.h"

namespace content {
namespace {

constexpr Color kArmyGreen = rgb(0x59633c);

// Each spot is handed to the barracks' pose_at(), so it is an offset from the barracks and not a
// point of the map.
constexpr struct {
  std::string_view name;
  CarKind kind;
  int weapon;
  Vec3 spot;
} kArmyCars[] = {{"Gun pickup", CarKind::kPickup, kRoofGunSlot, {-20, 0, -110}},
                 {"Missile lorry", CarKind::kLorry, 4, {-40, 0, -110}}};

/// A plate of a tool. One that `skims` passes through the ground, and so gets under things.
void add_plate(Object& tool, Vec3 center, Vec3 size, bool skims = true) {
  // The tool layer passes through the ground only once add_tool() has said so, which is why each
  // wiring function ends with that call.
  tool.add_child("Plate", center)
      .set_layer(skims ? kToolLayer : kVehicleLayer)
      .add<BoxCollider>(size)
      .set_friction(0.5);
}

template <class Tool>
void add_tool(Object& part, Vec3 hold_center, Vec3 hold_size) {
  ignore_layer_collision(kToolLayer, kWorldLayer);
  add_sound(part, "Motor", {.clip = sounds::servo_motor(), .loop = true, .volume = 0.5});
  // This volume only senses what lies in the tool; the plates are what carries and pushes it.
  part.add<BoxCollider>(hold_size, hold_center).set_trigger();
  part.add<Tool>();
}

void wire_bucket(Object& bucket) {
  // The plates and the sensing volume are all measured from this point, so moving it moves the
  // whole bucket together.
  constexpr Vec3 kHeel{0, -0.95, 1.35};
  add_plate(bucket, kHeel + Vec3{0, -0.13, 0.75}, {3.2, 0.3, 1.6});
  add_plate(bucket, kHeel + Vec3{0, 0.4, -0.15}, {3.2, 1.3, 0.3});
  // The upper edge of the back stays on the vehicle's layer, so it does not skim through the
  // ground like the other plates.
  add_plate(bucket, kHeel + Vec3{0, 1, -0.05}, {3.2, 0.4, 0.5}, false);
  for (const double side : {-1.65, 1.65}) add_plate(bucket, kHeel + Vec3{side, 0.35, 0.5}, {0.2, 0.8, 1.2});
  add_tool<Liftrakmove>(bucket, kHeel + Vec3{0, 0.5, 0.7}, {3, 1, 1.4});
}

void wire_forks(Object& forks) {
  // The tines are 0.4 wide and centred 0.62 off the middle, which leaves a gap of 0.84 between
  // them.
  for (const double side : {-0.62, 0.62}) add_plate(forks, {side, -0.1, 1.35}, {0.4, 0.24, 2.6});
  add_plate(forks, {0, 0.65, -0.05}, {2, 0.7, 0.2}, false);
  add_tool<Forklift_move>(forks, {0, 0.5, 1.35}, {1.8, 1, 2.6});
}

/// A ball, and the button that makes it hop.
void build_stadium_ball(Object& site) {
  constexpr double kRadius = 1.2;
  const Shape leather = sphere(kRadius, 12).faces_colored_by([](Vec3 at, Vec3) {
    // The product of the sines makes scattered dark patches: it passes 0.2 only here and there,
    // and is 0 wherever x or z is 0, so those faces stay white.
    return std::sin(at.x * 4) * std::sin(at.y * 4 + 1) * std::sin(at.z * 4) > 0.2 ? rgb(0x17181b) : kWhite;
  });
  // Raised by its own radius, so that it rests on the site's ground.
  Object& ball = Model(leather, plastic(kWhite)).attach_child(site, "Ball", kUp * kRadius).set_layer(kPropLayer);
  ball.add<SphereCollider>(kRadius).set_bounce(0.6);
  const screen::Node button = screen::round_button("soccer", "پرش توپ").named("Ball hop").at(screen::kTop, {0, 110});
  auto& hop = button.object().add<paresh>();
  hop.target = ball.add<Rigidbody>(1).set_drag(0.2);
  screen::canvas("Ball button", theme::kHudOrder, {button.on_click(screen::calls(hop, &paresh::Paresh_Click_ui))})
      .into(site);
}

}  // namespace

void add_loose_parts(CarBuild& car) {
  for (const char* name :
       {"Hood", "Trunk", "Front Left", "Front Right", "Back Left", "Back Right", "Rear plate", "Exhaust"}) {
    // A body without a part of that name is passed over.
    if (Object* part = car.model.body.find_descendant(name)) part->add<Ramze_Add_Rigibodyco>().Force_Up_Power = 60;
  }
}

void add_work_tools(CarBuild& car) {
  on_accessory_part(car, "Forklift", "Bucket", wire_bucket);
  on_accessory_part(car, "Forklift", "Forks", wire_forks);
}

void add_fitted_weapons(CarBuild& car) {
  for (const char* selector : {"Launchtank", "Armytrilers"}) {
    // The arming waits for the signal, because a slot can only be armed once it has been made.
    // Both selectors must already be on the car, for the result is used unchecked.
    slots_on(car.root, selector)->slot_made.connect([](int, Object& slot) { build([&] { arm_weapons(slot); }); });
  }
}

void register_work_equipment() {
  register_work_actions();
  register_guns();
  register_trailer_bodies();
  for (const auto& car : kArmyCars) {
    // The callback keeps a reference to the table's entry, which stays valid because the table
    // lives as long as the program.
    register_boardable(PlayerTypeSelected::cartrafic, car.name, [&car](Object& root) {
      build_city_car(root, car.kind);
      root.require<Car>().Change_Color_carcity(kArmyGreen);
      arm_city_car(root, car.kind, car.weapon);
    });
  }
}

void add_work_equipment() {
  add_city_trailers();
  // The trigger is 8 high and its centre is lifted by 4, so its underside lies level with the
  // place itself.
  add_while_near("Fuel pumps", place("fuel station").pose_at({0, 4, 12}, 0), 200, [](Object& forecourt) {
    forecourt.add<BoxCollider>(Vec3{96, 8, 50}).set_trigger();
    forecourt.add<Mavik_FuelStation>();
  });
  for (const auto& car : kArmyCars)
    add_placeholder_car(car.name, car.kind, kArmyGreen, place("barracks").pose_at(car.spot, 180));
  add_while_near("Stadium ball", place("stadium").pose(), 120, build_stadium_ball);
}

}  // namespace content
