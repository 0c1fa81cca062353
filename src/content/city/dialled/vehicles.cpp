/*
 * Registers the vehicles that the dialer can create. Those to be driven or ridden go through
 * register_vehicle(), which runs the builder and then adds the trigger for boarding, while the
 * police escort is registered plainly because it drives itself. Most builders take a stock craft
 * and then change its color, height or sound. The off-road car also gets a kit that is drawn on
 * the body and made solid by KitSolids from the same paths.
 */
#include "content/accessories/families/pieces.h"
#include "content/city/dialled/dialled.h"
#include "content/city/player/boardable.h"
#include "content/sounds/car_equipment.h"
#include "content/sounds/riding.h"
#include "content/vehicles/aircraft/airplanes.h"
#include "content/vehicles/aircraft/helicopters.h"
#include "content/vehicles/bikes/bikes.h"
#include "content/vehicles/cars.h"
#include "content/vehicles/craft_parts.h"
#include "content/vehicles/weapons/guns.h"
#include "engine/physics/collider.h"
#include "game/accessories/light_effects.h"
#include "game/city/hazards/chasing_tank.h"
#include "game/vehicle/car.h"

namespace content {
namespace {

/// The least height above the walker's feet at which a vehicle appears.
constexpr double kDrop = 2;

/// For a tall one, whose origin stands that high.
Object& lifted_clear(Object& root, double height) {
  // The root is already kDrop above the feet, so only the rest is added, with 0.1 to spare. A
  // height of 3 gives a lift of 1.1; one of 1.5 gives none, as the max keeps the root from being
  // pushed down.
  root.translate(kUp * std::max(height - kDrop + 0.1, 0.0));
  return root;
}

void register_vehicle(std::string_view name, PlayerTypeSelected mode, Builder builder) {
  // The name is kept as a view inside the builder, so its text must outlive the registration, as
  // the string literals used here do.
  register_dialled(name, [=](Object& root) {
    builder(root);
    add_boarding_trigger(root, mode, name);
  });
}

void build_car(Object& root, CarKind kind, std::uint32_t color) {
  build_city_car(root, kind);
  // The color can be changed only after the car is built, since the Car component is looked up on
  // the root.
  root.require<Car>().Change_Color_carcity(rgb(color));
}

/// The kit's solids, as it is drawn on the body: a capsule along each straight of a tube, and a box round a piece.
class KitSolids {
 public:
  KitSolids(Object& root, const Object& body) : root_(root), body_(body) {}

  void tube(const Path& points, double radius, Vec3 shift = {}) {
    // Written as i + 1 < size so that an empty path does nothing, where size() - 1 would wrap
    // round. Neighbouring points must differ, as their difference gives the direction.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const Vec3 from = body_.to_world(points[i] + shift), to = body_.to_world(points[i + 1] + shift);
      Object& solid = add_solid_part(root_);
      solid.set_position((from + to) / 2).set_rotation(look_rotation(to - from, kUp));
      // The capsule's length includes its round ends, so two radii are added to bring the end
      // centres onto the points. A straight of 1.2 with a radius of 0.08 gets 1.36, and the
      // capsules of neighbouring straights overlap at the corner.
      solid.add<CapsuleCollider>(radius, distance(from, to) + 2 * radius, Vec3{}, kForward);
    }
  }
  void box(const Bounds& piece) {
    Object& solid = add_solid_part(root_);
    // Just the centre is converted; the size is taken as it is, which fits as long as the body has
    // the root's turn and scale.
    solid.add<BoxCollider>(piece.size(), solid.to_local(body_.to_world(piece.center())));
  }

 private:
  Object& root_;
  const Object& body_;
};

/// A pickup with a bull bar, roof lamps, a snorkel and spare wheels.
void build_off_roader(Object& root) {
  build_car(root, CarKind::kPickup, 0xc9a25a);
  const CarLayout& car = car_layout(CarKind::kPickup);
  // Taken from the layout so that the kit follows the pickup's measures.
  const double nose = car.bounds.max.z + 0.2, lamps = car.headlamp.y;
  const Path hoop{{1, lamps - 0.8, nose}, {1, lamps + 0.4, nose}, {-1, lamps + 0.4, nose}, {-1, lamps - 0.8, nose}};
  const Path roll_bar{{1.0, 0.2, -0.6}, {0.95, car.roof.y + 0.1, 0}, {-0.95, car.roof.y + 0.1, 0}, {-1.0, 0.2, -0.6}};
  // The roll bar's path is drawn with this shift, and its solid must be given the same one.
  const Vec3 roll_bar_at{0, 0, car.roof.z - 1.1};
  const Path snorkel{
      {1.5, 0.2, car.roof.z + 1.7}, {1.25, car.roof.y, car.roof.z + 0.8}, {1.25, car.roof.y + 0.1, car.roof.z + 1.2}};
  const Shape cross_bar = box(2.8, 0.14, 0.14).at(0, lamps - 0.3, nose);
  Model kit(bent_tube(hoop, 0.08, 0.3) + cross_bar + bent_tube(roll_bar, 0.09, 0.3).at(roll_bar_at) +
                bent_tube(snorkel, 0.09),
            plastic());
  Model lamp_row, spares;
  for (const double x : {-0.75, -0.25, 0.25, 0.75}) {
    lamp_row.add(lamp_unit(LensShape::kRound, 0.4, 0xffe27a, plastic(), 0.2), car.roof + Vec3{x, 0.18, 1.05});
  }
  for (const double x : {-0.3, 0.3}) spares.add(spare_wheel(0.7, 0.5), {x, 0.5, car.rear_wheel.z - 0.4});
  kit.add(lamp_row).add(spares);
  Object& body = root.descendant("Body");
  kit.attach_child(body, "Off-road kit");
  // Solid where it is drawn, so that a walker or a rider stops at the bull bar, the snorkel or the roll bar.
  KitSolids solids(root, body);
  solids.tube(hoop, 0.08);
  solids.tube(roll_bar, 0.09, roll_bar_at);
  solids.tube(snorkel, 0.09);
  // The cross bar is wrapped in a Model to get its bounds. Each of the three becomes a single box,
  // so the gaps between the lamps and between the wheels are solid too.
  for (const Model& piece : {Model(cross_bar, plastic()), lamp_row, spares}) solids.box(piece.bounds());
  // Multiplies what build_car() has set, so it has to come after it: a torque of 100 would become
  // 160.
  root.require<Car>().engineTorque *= 1.6;
}

void build_horse(Object& root) {
  build_bike(root, BikeKind::kHorse, rgb(0xe9e4da));
  add_far_sound(root, sounds::neigh());
}

/// Its origin is as high as that of the car that it follows.
void build_escort(Object& root) {
  const CarLayout& car = car_layout(CarKind::kPolice);
  // The simple model and the shadow are lowered by the origin's height, whereas the solid and the
  // lamps use the layout's measures unchanged.
  simple_car_model(CarKind::kPolice, usual_color(CarKind::kPolice))
      .attach_child(root, "Looks", -kUp * kCarOriginHeight);
  blob_shadow(3.4, 7.4).attach_child(root, "Shadow", {0, -kCarOriginHeight, car.bounds.center().z});
  root.add<BoxCollider>(car.bounds.size(), car.bounds.center());
  for (const double side : {-1, 1}) {
    const Color light = rgb(side < 0 ? 0xff2630 : 0x3580ff);
    Object& flash = Model(box(0.8, 0.34, 0.5), lamp(light, 1.3))
                        .add(halo(2.5, light))
                        .attach_child(root, "Flash", car.roof + Vec3{side * 0.5, 0.2, 0});
    // Red starts lit and blue dark. With the same period of 0.25, they take turns.
    root.add<LightOffOnTimer>(flash.set_active(side < 0), 0.25);
  }
  auto& siren = add_far_sound(root, sounds::police_siren());
  siren.loop = siren.play_on_enable = true;
  siren.min_distance = 15;
  auto& chase = root.add<Follow_tank>();
  chase.speed = 45;
  chase.Dont_GameOver = chase.Dont_follow_person = true;
  // The chase is handed the siren that is already playing in place of a tank's noise.
  chase.Tank_sound = siren;
}

}  // namespace

void register_dialled_vehicles() {
  using Mode = PlayerTypeSelected;
  constexpr struct {
    std::string_view name;
    AirplaneKind kind;
    std::uint32_t trim;
  } kAirplanes[] = {
      {"Airplane 1", AirplaneKind::kLight, 0x1f9d4b},    {"Airplane 2", AirplaneKind::kJet, 0xd9201f},
      {"Airplane 3", AirplaneKind::kAirliner, 0x0f8f8c}, {"Airplane 4", AirplaneKind::kLight, 0x8437c9},
      {"Airplane 5", AirplaneKind::kJet, 0xf2b71c},      {"Airplane 6", AirplaneKind::kAirliner, 0xf07f1a},
      {"Airplane 7", AirplaneKind::kJet, 0x1d5fd6}};
  for (const auto& airplane : kAirplanes) {
    // Captures a copy of the row, because the table is local and the builder runs after this
    // function has returned.
    register_vehicle(airplane.name, Mode::airplane,
                     [airplane](Object& root) { build_airplane(root, airplane.kind, rgb(airplane.trim)); });
  }
  register_vehicle("Helicopter 1", Mode::helecopter, [](Object& root) {
    // Lifted before anything is built, so all parts are placed from the raised root.
    build_helicopter(lifted_clear(root, kHelicopterHeight), HelicopterKind::kRescue);
  });
  register_vehicle("Helicopter 2", Mode::helecopter, [](Object& root) {
    build_helicopter(lifted_clear(root, kHelicopterHeight), HelicopterKind::kGunship);
  });
  // Needs no lift: its basket floor is 2 below the origin, which is just kDrop.
  register_vehicle("Balloon", Mode::helecopter, build_balloon);
  register_vehicle("Car 1", Mode::cartrafic, [](Object& root) { build_car(root, CarKind::kCoupe, 0xf7c815); });
  register_vehicle("Car 2", Mode::cartrafic, [](Object& root) { build_car(root, CarKind::kHatchback, 0x8437c9); });
  register_vehicle("Off-road car", Mode::cartrafic, build_off_roader);
  register_vehicle("Cross bike", Mode::motorcycle,
                   [](Object& root) { build_bike(root, BikeKind::kMotorbike, rgb(0xf47b16)); });
  register_vehicle("White horse", Mode::motorcycle, build_horse);
  register_dialled("Police escort", build_escort);
}

}  // namespace content
