/*
 * Registers a template for each mission vehicle and places them one function at a time. The two
 * halves meet through the name constants, so register_mission_vehicles has to run before any
 * vehicle is placed. The stolen car, the broken car, the fire engine and the old airplane are
 * altered after they are built, which keeps those changes on the placed vehicle and out of its
 * template. The cargo is not a vehicle but a model fixed to the own car, handed back switched off.
 */
#include "content/city/aircraft/parked_aircraft.h"
#include "content/city/missions/props.h"
#include "content/city/player/parked_cars.h"
#include "content/kit/effects.h"
#include "content/kit/signs.h"
#include "content/kit/synth.h"
#include "content/vehicles/features/features.h"
#include "content/world/plan/places.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/visibility.h"
#include "engine/scene/find.h"
#include "game/city/missions/scene_switches.h"
#include "game/player/aircraft/airplane.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"

namespace content {
namespace {

constexpr std::string_view kShowroomCar = "Shahin", kPatrolCar = "Patrol car", kStolenCar = "Stolen car",
                           kVillageCar = "Lumo", kBrokenCar = "Broken car", kTownshipCar = "C200",
                           kFireEngine = "Fire engine", kAmbulance = "Ambulance", kHelicopter = "Rescue helicopter",
                           kOldAirplane = "Old airplane", kStuntAirplane = "Stunt airplane";

Pose on_road(Vec2 point, double yaw) { return {at_level(point), euler(0, yaw, 0)}; }

/// Lined up, with half the runway ahead.
Pose airplane_stand() { return place("runway").pose_at({0, 0, 250}, 0); }

// The closing 1.6 of silence belongs to the clip, so a source that loops it pauses between bursts
// without a timer.
AudioClipPtr alarm_chirps() {
  return synth::clip("car alarm", [] {
    return synth::tone(synth::Wave::kSquare, {1500, 2300}, 0.14)
        .fade(0.01, 0.03)
        .then(synth::Sound(0.08))
        .repeated(2)
        .then(synth::Sound(1.6));
  });
}

// The gain begins and ends at 1, and 14 swings a second over 1.5 seconds make 21 whole ones, so
// the loop joins without a jump in level.
AudioClipPtr loose_parts_rattle() {
  return synth::clip("rattle", [] {
    return synth::noise(1.5)
        .band_pass(1100, 4)
        .tremolo(14)
        .gain({1, 0.3, 0.8, 0.2, 1})
        .mix(synth::thump(90, 0.2), 0.6, 0.4);
  });
}

Model crate(Vec3 size) {
  // Boxes are centred on their origin and spread evenly about it. For a crate 1 high the battens
  // sit at -0.44 and 0.44, which brings their outer edges flush with the crate at -0.5 and 0.5.
  // They stand out 0.03 at the sides and the corner posts 0.04, so no two faces share a plane and
  // flicker.
  const Shape battens = box(size.x + 0.06, 0.12, size.z + 0.06).spread(2, kUp * (size.y - 0.12)) +
                        box(0.12, size.y, 0.12).at(size.x / 2 - 0.02, 0, size.z / 2 - 0.02).mirror_x().mirror_z();
  // Sized as a share of the crate, so that the word for "fragile" stays between the battens on a
  // small crate too. It hangs 0.02 in front of the wood to keep the two surfaces apart.
  const Model mark =
      sign_board("شکستنی", size.x * 0.7, size.y * 0.45, {.background = 0xf4ead2, .ink = 0xc02020, .lit = false});
  return Model(box(size.x, size.y, size.z), wood(0xc89a5c))
      .add(battens, wood(0x80582e))
      .add(mark, {0, 0, -size.z / 2 - 0.02});
}

}  // namespace

// A car without a colour here keeps the paint that its kind is built with.
void register_mission_vehicles() {
  register_parked_car(kShowroomCar, CarKind::kSaloon, rgb(0xf2f3f5));
  register_parked_car(kPatrolCar, CarKind::kPolice);
  register_parked_car(kStolenCar, CarKind::kSaloon, rgb(0x1fa347));
  register_parked_car(kVillageCar, CarKind::kHatchback, rgb(0xe2571e));
  register_parked_car(kBrokenCar, CarKind::kHatchback, rgb(0x9a8a62));
  register_parked_car(kTownshipCar, CarKind::kSaloon, rgb(0x1a2238));
  register_parked_car(kFireEngine, CarKind::kFireEngine);
  register_parked_car(kAmbulance, CarKind::kAmbulance);
  register_helicopter(kHelicopter, HelicopterKind::kRescue);
  register_airplane(kOldAirplane, AirplaneKind::kLight, rgb(0x6b5a2e));
  register_airplane(kStuntAirplane, AirplaneKind::kLight, rgb(0xf08a14));
}

Object& add_showroom_car() { return add_parked_car(kShowroomCar, place("central showroom").pose_at({0, 0, -30}, 200)); }

Object& add_police_car() { return add_parked_car(kPatrolCar, place("police station").pose_at({0, 0, -35}, 180)); }

/// Its alarm helps the search, until it has been seen.
Object& add_stolen_car() {
  Object& car = add_parked_car(kStolenCar, place("container yard").pose_at({90, 0, 58}, 180));
  // The alarm carries 420 units while the lookout's sight ends at 45, so the player hears the car
  // long before it can count as seen.
  AudioSource& alarm = add_sound(car, "Alarm", {.clip = alarm_chirps(), .loop = true, .volume = 0.7, .reach = 420});
  alarm.play_on_enable = true;
  Object& lookout = car.add_child("Lookout");
  auto& sight = lookout.add<Visibility>();
  sight.radius = 4;
  sight.max_distance = 45;
  // The detector is given the object that the alarm plays on, not the audio source itself.
  lookout.add<DetectorStateObj>().obj = {alarm.object()};
  return car;
}

Object& add_village_car() { return add_parked_car(kVillageCar, on_road({-1269.3, 290.3}, 90)); }

Object& add_broken_car() {
  Object& car = add_parked_car(kBrokenCar, on_road({-2383.2, 1395.45}, 270));
  // A copy, so that changing it leaves the shared exhaust style as it is for other vehicles.
  ParticleStyle steam = kExhaustSmoke;
  steam.size = 0.7;
  steam.lifetime = 1.4;
  steam.color = rgb(0x8a8c90, 0.5);
  add_particles(car, "Engine smoke", steam, {0, 0.3, 2.2});
  AudioSource& rattle = add_sound(car, "Rattle", {.clip = loose_parts_rattle(), .loop = true, .volume = 0.35});
  rattle.play_on_enable = true;
  auto& motion = car.add<Tank_with_Mavik>();
  // The body comes with the built car, so this has to follow add_parked_car.
  motion._car_rigibody = car.require<Rigidbody>();
  motion._work_tank_things = {Ref<Component>(rattle)};
  return car;
}

Object& add_township_car() { return add_parked_car(kTownshipCar, on_road({-1933.9, -198.3}, 90)); }

/// An airport tender: an ordinary fire engine could not get there in time.
Object& add_fire_engine() {
  Object& engine = add_parked_car(kFireEngine, on_road({1148.5, 503.65}, 0));
  // Set on the built car: another one made from the same template would keep its usual speed and
  // torque.
  engine.require<Car>().maxspeed = 270;
  engine.require<Car>().engineTorque = 4200;
  return engine;
}

Object& add_ambulance() { return add_parked_car(kAmbulance, place("hospital").pose_at({0, 0, -8}, 180)); }

Object& add_cave_helicopter() { return add_helicopter(kHelicopter, place("helipad").pose()); }

Object& add_old_airplane() {
  Object& airplane = add_airplane(kOldAirplane, airplane_stand());
  // Its faults take parts 1, 9, 10, 4 and 5: let those be the fin, a tailplane, a strut and the wing tips.
  auto& parts = airplane.require<AircraftPhysics>().GameObject_BigBang_Tools_Airplane;
  // The order of the swaps matters. Slot 1 ends up with the old part 10, slot 10 with the old part
  // 6 and slot 6 with the old part 1; swapped the other way round, slot 1 would get the old part 6
  // instead. The list must hold at least 11 parts.
  std::swap(parts[1], parts[10]);
  std::swap(parts[10], parts[6]);
  for (MeshRenderer* looks : airplane.all_in_children<MeshRenderer>()) looks->tint = rgb(0xd8c8a0);
  add_rings("Pos_Leve23_1", false);
  return airplane;
}

// Shares its stand with the old airplane, so there is room for only one of them at a time.
Object& add_stunt_airplane() {
  add_rings("Pos_Leve27_1", true);
  return add_airplane(kStuntAirplane, airplane_stand());
}

Object& add_cargo() {
  // The rails and slats are centred at 0.1 and their tops reach at most 0.15, the level that the
  // lower crates rest on.
  const Shape rack =
      box(0.1, 0.1, 2.9).at(1, 0.1, 0).mirror_x() + box(2.2, 0.08, 0.1).at(0, 0.1, 0).spread(4, {0, 0, 0.9});
  const Shape rope = tube({{-1, 0.1, 0}, {-0.93, 1.2, 0}, {0.93, 1.2, 0}, {1, 0.1, 0}}, 0.04, 4);
  Model load(rack, metal(0x30343a));
  // Heights add up from the rack: a crate 1 high centred at 0.65 spans 0.15 to 1.15, and the small
  // one, 0.7 high at 1.5, starts at that same 1.15. The ropes cross at 1.2, just above the lower
  // crates, and at 0.95 either side of the middle, clear of the small crate. A change of one size
  // means moving the rest.
  load.add(crate({1.8, 1, 1.3}), {0, 0.65, -0.7})
      .add(crate({1.7, 1, 1.2}), {0, 0.65, 0.7})
      .add(crate({1.1, 0.7, 1}), {0.1, 1.5, 0.1}, 12)
      .add(rope.spread(2, {0, 0, 1.9}), cloth(0x2a6ad0));
  // Needs the player to be set up first, with the own car in its slot; add_own_car_group fills
  // that slot only outside a shared game.
  Object& car = *Ref(find<ManagePlayercontroler>())->Level_objs[ManagePlayercontroler::kOwnCar];
  return load.attach_child(car.descendant("Body"), "Cargo", car_layout(CarKind::kSaloon).roof).set_active(false);
}

}  // namespace content
