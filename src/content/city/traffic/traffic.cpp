/*
 * Turns one table of motorists into two kinds of traffic. register_traffic makes a template of
 * each row, which add_traffic lists by name for TrafficSystem, so the templates must be registered
 * before the system creates cars. add_scripted_cars picks rows by index and sends cars round fixed
 * blocks on keyframe clips. Both kinds get their body from add_moving_car and their trigger from
 * add_field_of_view, and add_traffic hands both groups to the mode controller.
 */
#include "content/city/traffic/traffic.h"

#include "content/city/props/parts.h"
#include "content/sounds/car_equipment.h"
#include "content/sounds/engines.h"
#include "content/vehicles/models/car_model.h"
#include "content/world/plan/relief.h"
#include "content/world/plan/roads.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/scene/templates.h"
#include "game/city/props/animators.h"
#include "game/city/traffic/reactions.h"
#include "game/city/traffic/scripted.h"
#include "game/city/traffic/traffic_system.h"
#include "game/foundation/layers_and_tags.h"

namespace content {
namespace {

using enum CarKind;
using sounds::Engine;

struct Motorist {
  CarKind kind;
  std::optional<Color> color;
  // How many times the row's template name goes into the system's list: 5 of the 35 entries are
  // the white saloon.
  int frequency;
  Engine engine;
  double mass = 1200;  ///< kg
  double eagerness = 1;

  Color paint() const { return color.value_or(usual_color(kind)); }
};

// The order matters: template names hold the row's index, and the scripted blocks pick rows by
// number, so a row put in the middle shifts them.
constexpr Motorist kMotorists[] = {
    {kSaloon, rgb(0xf0f0f0), 5, Engine::kStock},
    {kSaloon, rgb(0x203860), 2, Engine::kStock},
    {kSaloon, rgb(0x9aa2ac), 3, Engine::kStock},
    {kSaloon, rgb(0x7a1f2b), 2, Engine::kOld},
    {kHatchback, rgb(0xc02820), 3, Engine::kSmall, 1000},
    {kHatchback, rgb(0xf0f0f0), 3, Engine::kSmall, 1000},
    {kHatchback, rgb(0x2aa0a8), 2, Engine::kSmall, 1000},
    {kCoupe, rgb(0xf07f1a), 1, Engine::kSport, 1250, 1.2},
    {kCoupe, rgb(0x1c1e24), 1, Engine::kSport, 1250, 1.2},
    {kTaxi, {}, 5, Engine::kOld, 1250, 1.1},
    {kPickup, {}, 3, Engine::kOld, 1600},
    {kPolice, {}, 1, Engine::kStock, 1350},
    {kAmbulance, {}, 1, Engine::kDiesel, 2300},
    {kLorry, {}, 1, Engine::kDiesel, 6500, 0.8},
    {kBus, {}, 2, Engine::kDiesel, 7500, 0.8},
};

// The index comes from the row's address, so the argument must be an element of kMotorists and not
// a copy.
std::string template_of(const Motorist& motorist) { return fmt::format("Traffic/Car {}", &motorist - kMotorists); }

/// From a car's own space to that of one whose origin is on the road under its middle.
Vec3 lift_of(const CarLayout& layout) { return {0, kCarOriginHeight, -layout.bounds.center().z}; }

/// Looks and a solid, kinematic body.
void add_moving_car(Object& root, const Motorist& motorist) {
  const CarLayout& layout = car_layout(motorist.kind);
  const Vec3 size = layout.bounds.size();
  root.set_layer(kVehicleLayer).add<Rigidbody>(motorist.mass).set_kinematic(true).set_center_of_mass(kUp * 0.6);
  // Measured from the road to the roof, so the box, centred at half of it, stands on the road.
  const double height = layout.bounds.max.y + kCarOriginHeight;
  root.add<BoxCollider>(Vec3{size.x, height, size.z}, kUp * (height / 2)).set_friction(0.5);
  simple_car_model(motorist.kind, motorist.paint())
      .attach(root.add_child("Looks", flat(lift_of(layout))))
      .max_distance = TrafficSystem::kSight;
  shared_model(fmt::format("traffic shadow {}", size.z), [&] { return blob_shadow(size.x, size.z); })
      .attach(root)
      .max_distance = 160;
}

/// The trigger in which it notices the player.
void add_field_of_view(Object& root, const CarLayout& layout, double depth) {
  const Vec3 size = layout.bounds.size();
  // The box begins at the front bumper: with a length of 10 and a depth of 14 its centre is at 12,
  // and it spans z 5 to 19.
  root.add<BoxCollider>(Vec3{size.x + 0.6, 3, depth}, Vec3{0, 2, (size.z + depth) / 2}).set_trigger();
}

Object& add_lamp_pair(Object& root, std::string_view name, Vec3 right_hand, const FlareSettings& glare) {
  Object& pair = root.add_child(name).set_active(false);
  // The right-hand lamp is mirrored in x for the left one, and a lamp behind the middle is turned
  // to shine backwards.
  for (const double side : {-1, 1})
    pair.add_child("Lamp", right_hand * Vec3{side, 1, 1}, {0, right_hand.z < 0 ? 180 : 0, 0}).add<Flare>(glare);
  return pair;
}

void build_traffic_car(Object& root, const Motorist& motorist) {
  const CarLayout& layout = car_layout(motorist.kind);
  add_moving_car(root, motorist);
  add_field_of_view(root, layout, 14);
  auto& car = root.add<TrafficCar>();
  car.size = on_map(layout.bounds.size());
  car.eagerness = motorist.eagerness;
  car.brake_lamps = add_lamp_pair(root, "Brake lamps", layout.tail_lamp + lift_of(layout) - kForward * 0.2,
                                  {.color = rgb(0xff2010), .size = 1.6, .directional = true});

  auto& temper = root.add<Traffic_Options_System>();
  temper._audioSource_Booq = add_sound_at(root, sounds::city_car_horn(), 25, 300);
  temper._audioSource_Booq->volume = 0.6;
  // Above 3000 kg come the lorry and the bus, whose pitch runs from 0.55 to 0.77; the rest,
  // ambulance included, run from 0.85 to 1.19.
  temper.Start_Pich = motorist.mass > 3000 ? 0.55 : 0.85;
  temper.End_Pich = temper.Start_Pich * 1.4;
  temper._norbala = add_lamp_pair(root, "High beam", layout.headlamp + lift_of(layout) + kForward * 0.2,
                                  {.size = 4, .directional = true});

  auto& engine = root.add<Traffic_Sound_Engine_Tazo>();
  engine._vehicleComponent = car;
  engine._audioSource_Engine = add_loop_at(root, sounds::engine(motorist.engine).low, 6, 120);
  engine._audioSource_Engine->doppler = 1;
  engine.maxVolume = 0.6;
}

/// Clockwise round a block, in the outer lane of each of its streets, so that no two rounds cross.
Outline round_of(const Outline& corners) {
  // A side's street is looked up from the side's midpoint, and the shift goes to the right of
  // travel by lanes - 0.5 lane widths: 1.5 for two lanes.
  const auto outer_lane = [&](std::size_t side) {
    const Vec2 from = corners[side % corners.size()], to = corners[(side + 1) % corners.size()];
    const int lanes = road_graph().links()[road_graph().nearest((from + to) / 2).link].lanes();
    return right_of(normalized(to - from)) * ((lanes - 0.5) * kLaneWidth);
  };
  Outline lane;
  // Corner i joins side i - 1 and side i, and the sum of both shifts lands on the crossing of the
  // two lanes. That holds only while the sides meet at right angles.
  for (std::size_t i = 1; i <= corners.size(); ++i)
    lane.push_back(corners[i % corners.size()] + outer_lane(i - 1) + outer_lane(i));
  return rounded(lane, 12, 6);
}

AnimationClip drive_round(const Outline& way, double speed) {
  std::vector<Keyframe> places, turns;
  double time = 0, yaw = yaw_along(way[0] - way.back());
  // Runs one step past the last point, so the final key is back at the start and the loop closes.
  // yaw is summed up and not wrapped, ending a full turn on, so linear keys never swing the long
  // way round.
  for (std::size_t i = 0; i <= way.size(); ++i) {
    const Vec2 here = way[i % way.size()], next = way[(i + 1) % way.size()];
    const Vec2 before = way[(i + way.size() - 1) % way.size()];
    yaw += delta_angle(yaw, yaw_along(next - before));
    places.push_back({time, at_level(here, 0)});
    turns.push_back({time, kUp * yaw});
    // round_of breaks the corners into short pieces, and on those under 20 units the car slows
    // from 18 to 10.8 units/s.
    const bool bending = distance(here, next) < 20;
    time += distance(here, next) / (bending ? speed * 0.6 : speed);
  }
  AnimationClip clip{.name = "Round", .length = places.back().time, .loop = true};
  return clip.move("Car", places, Easing::kLinear).turn("Car", turns, Easing::kLinear);
}

void add_scripted_car(Object& group, const Motorist& motorist, const Outline& block) {
  constexpr double kSpeed = 18;  // units/s
  const CarLayout& layout = car_layout(motorist.kind);
  Object& round = group.add_child("Round", kUp * kGroundLevel);
  // The name must stay "Car": drive_round's clip moves the child of that name.
  Object& car = round.add_child("Car");
  add_moving_car(car, motorist);
  add_field_of_view(car, layout, 9);
  auto& rules = car.add<AniTrafick>();
  rules._ani = round.add<Animator>();
  rules._ani->states = {{"Round", {{0, share(drive_round(round_of(block), kSpeed))}}}};
  rules._Rotate = AniTrafick::RotateTire::z;
  // Rolling speed over radius, in degrees per second: a radius of 1.2 gives 15 rad/s, thus 859.
  rules.SpeedRotateTire = round_to_int(degrees(kSpeed / layout.wheel_radius));
  const Model& spokes = shared_model(
      "wheel spokes", [] { return Model(box(0.12, 0.5, 0.04).at(0, 0.34, 0).ring(5, kForward), plastic()); });
  for (const Vec3& hub : {layout.front_wheel, layout.rear_wheel}) {
    for (const double side : {-1, 1}) {
      const Vec3 face{side * (hub.x + layout.wheel_width / 2 + 0.08), hub.y, hub.z};
      Object& wheel = spokes.attach_child(car.add_child("Hub", face + lift_of(layout), {0, 90, 0}), "Wheel");
      wheel.set_local_scale(layout.wheel_radius).add<Wheelpo>();
      rules.Tire.emplace_back(wheel);
    }
  }
  // Made by add_moving_car, which must have run by now.
  Object& looks = car.descendant("Looks");
  looks.add<Visibility>().max_distance = 200;
  looks.add<OpTraficTire>()._ani = rules;
}

Object& add_scripted_cars() {
  const struct {
    int motorist;
    Vec2 south_west, north_east;
  } blocks[] = {{9, {-1810, -212}, {-1480, 440}}, {4, {-1480, -212}, {-1258, 440}}, {0, {-2610, -212}, {-1810, 52}},
                {10, {-2610, 52}, {-1810, 659}},  {1, {-1094, 440}, {-708.8, 659}}, {2, {-1258, 659}, {-622, 1032}}};
  Object& group = create_object("Scripted cars");
  // Listed from the south-east over the south-west: clockwise from above, so that right_of in
  // round_of points into the block.
  for (const auto& [motorist, low, high] : blocks)
    add_scripted_car(group, kMotorists[motorist], {{high.x, low.y}, low, {low.x, high.y}, high});
  return group;
}

}  // namespace

void register_traffic() {
  // The row can be captured by reference because the table is static and outlives the callback.
  for (const Motorist& motorist : kMotorists)
    register_template(template_of(motorist), [&motorist](Object& root) { build_traffic_car(root, motorist); });
}

void add_traffic(ManagePlayercontroler& modes) {
  auto& traffic = create_object("Traffic").set_active(false).add<TrafficSystem>();
  traffic.roads = &road_graph();
  traffic.ground_height = ground_height;
  for (const Motorist& motorist : kMotorists)
    traffic.car_templates.insert(traffic.car_templates.end(), motorist.frequency, template_of(motorist));
  modes.traffic_focus = traffic.focus = create_object("Traffic focus");
  modes._trafficComponent = traffic.object();
  modes._Move_Car_Trafic = add_scripted_cars();
}

}  // namespace content
