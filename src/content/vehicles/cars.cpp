/*
 * Turns a CarKind into a complete car: figures from a table, a model, physics, drivetrain, sounds
 * and features. register_cars registers one template for the main car and one for each city kind,
 * and both lead to build_car with a different `main` flag. add_main_car and add_car then
 * instantiate those templates by name, so register_cars has to run before them.
 */
#include "content/vehicles/cars.h"

#include "content/sounds/car_noises.h"
#include "content/sounds/engines.h"
#include "content/vehicles/car_build.h"
#include "content/vehicles/features/features.h"
#include "content/vehicles/handling.h"
#include "engine/net/pose_sync.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "game/foundation/saved/owner_values.h"
#include "game/foundation/tools.h"
#include "game/player/body_markers.h"
#include "game/vehicle/input_sync.h"

namespace content {
namespace {

using sounds::Engine;

/// What is under a kind's skin.
struct Mechanics {
  const char* name;
  double mass;       ///< kg
  double top_speed;  ///< km/h
  double torque;     ///< N·m
  int gears;
  Engine engine;
};

/// In the order of `CarKind`.
constexpr Mechanics kMechanics[kCarKindCount] = {
    {"Saloon", 1200, 223, 650, 6, Engine::kStock},       {"Hatchback", 1000, 190, 320, 5, Engine::kSmall},
    {"Coupe", 1250, 300, 750, 7, Engine::kV10},          {"Taxi", 1250, 185, 330, 5, Engine::kOld},
    {"Police", 1350, 250, 620, 6, Engine::kV6},          {"Ambulance", 2300, 190, 620, 6, Engine::kDiesel},
    {"Fire engine", 6000, 150, 1800, 6, Engine::kLorry}, {"Pickup", 1600, 180, 450, 5, Engine::kOld},
    {"Lorry", 6500, 140, 1700, 6, Engine::kLorry},       {"Bus", 7500, 140, 1800, 6, Engine::kDiesel},
};

/// Far and high enough to show the whole car and the road ahead of it.
game::CarView view_of(const CarLayout& layout) {
  // A body 1.4 high whose top is at 1.3 and whose tail is at z = -2.2 puts the camera 3.65 up and
  // 2.2 + 2.66 + 4 = 8.86 away.
  const Bounds& body = layout.bounds;
  return {.HightCameera = body.max.y * 1.5 + 1.7, .DistanceCameera = -body.min.z + body.size().y * 1.9 + 4};
}

// Needs `rules.rigid`, which build_car sets first. Heights count from the root's origin, which is
// kCarOriginHeight above the road, hence the subtraction: a front wheel 0.8 from the middle puts
// the centre of mass 0.4 above the road.
void set_up_balance(CarBuild& car) {
  Car& rules = car.rules;
  const double middle = (car.layout.front_wheel.z + car.layout.rear_wheel.z) / 2;
  const double height = car.layout.front_wheel.x * 0.5 - kCarOriginHeight;
  rules.COM = car.root.add_child("COM", {0, height, middle});
  rules.rigid->set_center_of_mass(rules.COM->local_position());
  // Matches the centre of mass set just above, which is the all-wheel one; the front and rear
  // variants lie 0.3 ahead of it and behind it.
  rules.wheelTypeChoise = rules.Defult_wheelTypeChoise = WheelType::AWD;
  rules.PosCom_Awd = middle;
  rules.PosCom_Fwd = middle + 0.3;
  rules.PosCom_Rwd = middle - 0.3;
  rules.PosCom_Defult_fana = height;
  rules.PosCom_NarmFanar = height + 0.2;
  rules.PosCom_khiliNarmFanar = height + 0.4;
}

void set_up_drivetrain(CarBuild& car, const Mechanics& mechanics) {
  Car& rules = car.rules;
  rules.maxspeed = mechanics.top_speed;
  rules.engineTorque = mechanics.torque;
  rules.maxEngineRPM = 7500;
  rules.totalGears = mechanics.gears;
  rules.gearShiftingThreshold = 0.8;
  rules.gearShiftingDelay = 0.22;
  // Grows with weight and wheel size, so that heavy kinds brake about as well as light ones. For
  // 1200 kg on wheels of 0.35 it is 4200, and coasting takes 126.
  rules.brakeTorque = mechanics.mass * car.layout.wheel_radius * 10;
  rules.coastingTorque = mechanics.mass * car.layout.wheel_radius * 0.3;
  rules.downForce = mechanics.mass / 48;
  // Scales the value already there, so a second call would scale it again. The saloon, at 1200 kg,
  // keeps it, and the bus gets 6.25 times as much, cut to a whole number.
  rules.Power_Jump = static_cast<int>(rules.Power_Jump * mechanics.mass / 1200);

  const sounds::EngineClips engine = sounds::engine(mechanics.engine);
  rules.audioType = AudioType::TwoSource;
  rules.engineStartClip = sounds::engine_start();
  rules.engineClipIdle = rules.engineClipLow = engine.low;
  rules.engineClipHigh = engine.high;
  rules.minEngineSoundPitch = 0.6;
  rules.maxEngineSoundPitch = 2.1;
}

void build_car(Object& root, CarKind kind, bool main) {
  const Mechanics& mechanics = kMechanics[static_cast<int>(kind)];
  root.set_tag(kPlayerTag).set_layer(kVehicleLayer);
  if (main) root.add<tagplayerasli>();
  // Braces evaluate from left to right, so the Car component is on the root before the model is
  // built.
  CarBuild car{root, root.add<Car>(), kind, car_layout(kind), add_car_model(root, kind, usual_color(kind))};
  root.add<playertypeobj>(main ? PlayerTypeSelected::carasli : PlayerTypeSelected::cartrafic, view_of(car.layout));
  root.add<Car_synce_var>().set_enabled(false);
  root.add<net::PoseSync>(net::PoseSync::kSimulated);

  Car& rules = car.rules;
  rules.set_enabled(main);
  // A city car may be controlled anywhere, though its rules start disabled. The main car's rules
  // start enabled, but it takes control only in the city scene.
  rules.canControl = !main || Tools_projects::IS_City_SCENE();
  rules.rigid = root.add<Rigidbody>(mechanics.mass).set_drag(0.01);
  rules.chassis = car.model.body;
  rules.SteeringWheel = car.part("Steering wheel");
  // 1.6 out from the body's left side, 0.2 above the road and level with the driver's seat.
  rules.DOOR_GETOFF_POS =
      root.add_child("Step out", {car.layout.bounds.min.x - 1.6, 0.2 - kCarOriginHeight, car.layout.driver_seat.z});
  rules.useDeforme = true;
  rules.dents.damageRadius = 1.5;
  rules.dents.maximumDamage = 0.4;
  rules.damageMultiplier = 0.4;
  set_up_balance(car);
  set_up_drivetrain(car, mechanics);

  // Features come last because they fit themselves to the parts, the rules and the rigidbody set
  // up above.
  add_common_features(car);
  main ? add_main_car_features(car) : add_city_car_features(car);
}

// Lifts along the car's own up, not the world's, so that the wheels also meet the road on a slope.
Pose lifted(const Pose& on_road) {
  return {on_road.position + on_road.rotation * kUp * kCarOriginHeight, on_road.rotation};
}

}  // namespace

std::string car_template(CarKind kind) { return fmt::format("Cars/{}", kMechanics[static_cast<int>(kind)].name); }

void build_main_car(Object& root) { build_car(root, CarKind::kSaloon, true); }

void build_city_car(Object& root, CarKind kind) { build_car(root, kind, false); }

void register_cars() {
  register_handling();
  register_car_features();
  share_key(kSpeedOptionKey, GetType::Get_String);
  register_template(kMainCarTemplate, build_main_car);
  for (int i = 0; i < kCarKindCount; ++i) {
    const auto kind = static_cast<CarKind>(i);
    register_template(car_template(kind), [kind](Object& root) { build_city_car(root, kind); });
  }
}

Object& add_main_car(const Pose& on_road) { return instantiate(kMainCarTemplate, lifted(on_road)); }

// Without a colour the car keeps the usual one of its kind, which build_car gave it.
Object& add_car(CarKind kind, const Pose& on_road, std::optional<Color> color) {
  return instantiate(car_template(kind), lifted(on_road), [&](Object& root) {
    if (color) root.require<Car>().Change_Color_carcity(*color);
  });
}

}  // namespace content
