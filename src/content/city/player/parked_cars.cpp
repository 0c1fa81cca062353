#include "content/city/player/parked_cars.h"

#include "game/multiplayer/proximity.h"
#include "content/city/player/boardable.h"
#include "content/vehicles/cars.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/vehicle/car.h"

namespace content {
namespace {

constexpr double kGround = 59.2;

struct TownCar {
  std::string_view name;
  CarKind kind;
  std::optional<Color> color;
  double x, z, yaw;
};

constexpr TownCar kTownCars[] = {
    {"Taxi", CarKind::kTaxi, {}, -1673, 70, 0},
    {"Red coupe", CarKind::kCoupe, rgb(0xc8242b), -1673, 95, 0},
    {"Green hatchback", CarKind::kHatchback, rgb(0x3f9a5c), -1673, -10, 0},
    {"Blue pickup", CarKind::kPickup, {}, -1673, -35, 0},
    {"Police car", CarKind::kPolice, {}, -1673, 130, 0},
    {"Lorry", CarKind::kLorry, {}, -1673, -70, 0},
    {"Bus", CarKind::kBus, {}, -1673, 170, 0},
};

Pose lifted(const Pose& on_road) { return {on_road.position + kUp * kCarOriginHeight, on_road.rotation}; }

/// What stands in for it in a shared game, while it is parked far from everybody.
void add_proxy(Object& car, CarKind kind) {
  Object& proxy = car.add_child("Proxy", -kUp * kCarOriginHeight).set_active(false);
  proxy.add<MeshRenderer>().set_enabled(false);
  proxy.add<Optimize_Multiplayer>().dress_proxy = [kind](Object& shown) {
    const Color paint = shown.parent()->descendant("Shell").require<MeshRenderer>().material()->color;
    shown.require<MeshRenderer>().parts = simple_car_model(kind, paint).parts();
  };
}

}  // namespace

void register_parked_car(std::string_view name, CarKind kind, std::optional<Color> color) {
  register_boardable(PlayerTypeSelected::cartrafic, name, [kind, color](Object& root) {
    build_city_car(root, kind);
    add_proxy(root, kind);
    if (color) root.require<Car>().Change_Color_carcity(*color);
  });
}

Object& add_parked_car(std::string_view name, const Pose& on_road) {
  return add_boardable(PlayerTypeSelected::cartrafic, name, lifted(on_road));
}

void register_town_cars() {
  register_boardable(PlayerTypeSelected::carasli, Local_Player_Scene::name_of_last_player_created, [](Object& root) {
    build_main_car(root);
    add_proxy(root, CarKind::kSaloon);
  });
  for (const TownCar& car : kTownCars) register_parked_car(car.name, car.kind, car.color);
}

Object& add_own_car(const Pose& on_road) {
  return add_boardable(PlayerTypeSelected::carasli, Local_Player_Scene::name_of_last_player_created, lifted(on_road));
}

void add_town_cars() {
  for (const TownCar& car : kTownCars) add_parked_car(car.name, {{car.x, kGround, car.z}, euler(0, car.yaw, 0)});
}

}  // namespace content
