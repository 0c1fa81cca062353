/*
 * Sets out the aircraft that stand about the city, in two passes over the same tables.
 * register_city_aircraft() gives each craft a builder under a player type and a name, and
 * add_city_aircraft() then places it by that same pair, so both passes must agree on type and
 * name. A Stand turns a named place and a spot into a pose on the ground. Helicopters and the bird
 * are then lifted by their own height.
 */
#include "content/city/aircraft/parked_aircraft.h"

#include "content/city/player/boardable.h"
#include "content/city/player/parked_cars.h"
#include "content/vehicles/aircraft/bird.h"
#include "content/vehicles/aircraft/flying_cars.h"
#include "content/vehicles/cars.h"
#include "content/vehicles/craft_parts.h"
#include "content/vehicles/weapons/guns.h"
#include "content/world/plan/places.h"
#include "content/world/world.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

// Keeps the place by name and looks it up when on_ground() is called, which lets the tables below
// be constexpr.
struct Stand {
  std::string_view place_name;
  Vec3 spot;
  double yaw;

  Pose on_ground() const { return place(place_name).pose_at(spot, yaw); }
};

constexpr struct {
  std::string_view name;
  AirplaneKind kind;
  Color trim;
  Stand stand;
} kAirplanes[] = {
    {"Town plane", AirplaneKind::kLight, rgb(0xf2b71c), {"start pad", {62, 0, -55}, 0}},
    {"Light plane", AirplaneKind::kLight, rgb(0xd9201f), {"apron", {-170, 0, -700}, 270}},
    {"Airliner", AirplaneKind::kAirliner, rgb(0x14509c), {"apron", {-170, 0, -570}, 270}},
    {"Jet", AirplaneKind::kJet, rgb(0x2f3a48), {"apron", {-170, 0, -645}, 270}},
};

constexpr struct {
  std::string_view name;
  HelicopterKind kind;
  Stand stand;
} kHelicopters[] = {
    {"Town helicopter", HelicopterKind::kCivil, {"start pad", {-20, 0, 40}, 270}},
    {"Gunship", HelicopterKind::kGunship, {"apron", {-170, 0, -490}, 270}},
};

constexpr std::string_view kBird = "Eagle", kRotorCar = "Helicopter car";
constexpr Stand kBirdStand{"start pad", {-30, 0, -10}, 270}, kRotorCarStand{"start pad", {-30, 0, -40}, 270};
constexpr Stand kTurretStand{"barracks", {120, 0, -110}, 60};

/// A marked ring, whose lamps come on when something first stands in it.
void add_landing_ring(const Pose& on_ground) {
  constexpr double kRadius = 13;
  // The uprights stand 3 from the middle and are 1.4 wide, so their inner edges are at 2.3. A bar
  // of 4.6 just fills the gap, and no two flat pieces overlap.
  const Shape letter = plane(1.4, 11).at(3, 0, 0).mirror_x() + plane(4.6, 1.4);
  Object& ring = create_object("Landing ring", on_ground);
  Model(rim(circle(kRadius, 24), 0.9, 0.01).facing(kUp), marking(0xffd21f, 2))
      .add(letter, marking(kWhite, 2))
      .attach(ring);
  Object& lamps =
      Model(dome(0.3, 6).at(0, 0, kRadius).ring(12), lamp(0x3cf06a)).attach_child(ring, "Lamps").set_active(false);
  // The box takes full sizes, so it reaches 6.5 each way and from 1 to 3 in height. Its corners
  // are about 9.2 from the middle, well inside the ring of 13, so a craft has to come properly
  // into the ring.
  ring.add<BoxCollider>(Vec3{kRadius, 2, kRadius}, kUp * 2).set_trigger();
  ring.add<Checkpoint>().CheckpointActivated.connect(lamps, [&lamps] { lamps.set_active(true); });
}

// For a craft whose origin is above its lowest point. The lift is along the world's up, and the
// rotation is kept.
Pose raised(const Pose& on_ground, double height) { return {on_ground.position + kUp * height, on_ground.rotation}; }

}  // namespace

// The builder holds its own copies of kind and trim, so it can run long after this call has
// returned.
void register_airplane(std::string_view name, AirplaneKind kind, Color trim) {
  register_boardable(PlayerTypeSelected::airplane, name, [=](Object& root) { build_airplane(root, kind, trim); });
}

// The ground pose is used as it is, without the lift that add_helicopter() gives.
Object& add_airplane(std::string_view name, const Pose& on_ground) {
  return add_boardable(PlayerTypeSelected::airplane, name, on_ground);
}

void register_helicopter(std::string_view name, HelicopterKind kind) {
  register_boardable(PlayerTypeSelected::helecopter, name, [=](Object& root) { build_helicopter(root, kind); });
}

Object& add_helicopter(std::string_view name, const Pose& on_ground) {
  return add_boardable(PlayerTypeSelected::helecopter, name, raised(on_ground, kHelicopterHeight));
}

void register_city_aircraft() {
  register_smoke_trail();
  for (const auto& airplane : kAirplanes) register_airplane(airplane.name, airplane.kind, airplane.trim);
  for (const auto& helicopter : kHelicopters) register_helicopter(helicopter.name, helicopter.kind);
  // The bird counts as a helicopter for the player type, and so does its placing below. The
  // helicopter car is registered as a car and is placed through add_parked_car().
  register_boardable(PlayerTypeSelected::helecopter, kBird, build_bird);
  register_boardable(PlayerTypeSelected::cartrafic, kRotorCar, [](Object& root) {
    build_city_car(root, CarKind::kHatchback);
    add_car_rotors(root, CarKind::kHatchback);
  });
}

void add_city_aircraft() {
  constexpr double kSight = 1300;
  for (const auto& airplane : kAirplanes) {
    add_placeholder(PlayerTypeSelected::airplane, airplane.name, airplane.stand.on_ground(), kSight);
  }
  for (const auto& helicopter : kHelicopters) {
    // This does not go through add_helicopter(), so the same lift is repeated here; leave it out
    // and the helicopter sinks into the ground by its origin's height.
    add_placeholder(PlayerTypeSelected::helecopter, helicopter.name,
                    raised(helicopter.stand.on_ground(), kHelicopterHeight), kSight);
  }
  add_boardable(PlayerTypeSelected::helecopter, kBird, raised(kBirdStand.on_ground(), kBirdHeight));
  // Lies under the first helicopter of the table, at the unraised pose. Reordering kHelicopters
  // moves the ring with it.
  add_landing_ring(kHelicopters[0].stand.on_ground());
  add_parked_car(kRotorCar, kRotorCarStand.on_ground());
  add_while_near("Turret", kTurretStand.on_ground(), 700, [](Object& site) { instantiate(kAutoTurretTemplate, site); });
}

}  // namespace content
