/*
 * Makes the cars that can be boarded: the own car, the parked cars of the town and single ones for
 * other callers. Poses come in at road level and are raised to the height of a car's origin, while
 * the simple models used as proxies and placeholders are lowered by the same amount. The town's
 * table is read twice, once to register templates and once to set out placeholders, which turn
 * into those templates when the player is near.
 */
#include "content/city/player/parked_cars.h"

#include "content/city/player/boardable.h"
#include "content/vehicles/cars.h"
#include "content/world/plan/places.h"
#include "game/multiplayer/car_creator.h"
#include "game/multiplayer/local_player_scene.h"

namespace content {
namespace {

struct TownCar {
  std::string_view name;
  CarKind kind;
  // Empty leaves the built car's own paint, and gives the placeholder the usual colour of the
  // kind.
  std::optional<Color> color;
  std::string_view place;
  double x, z, yaw;  ///< in that place
};

// Names have to differ from each other and from other parked cars, as the template's path is made
// from nothing else within this mode. Offsets may repeat, since each is relative to its own place.
constexpr TownCar kTownCars[] = {
    {"Taxi", CarKind::kTaxi, {}, "start square", 26, 58, -90},
    {"Red coupe", CarKind::kCoupe, rgb(0xc8242b), "start square", 26, 46, -90},
    {"Green hatchback", CarKind::kHatchback, rgb(0x3f9a5c), "start square", 26, -30, -90},
    {"Blue pickup", CarKind::kPickup, {}, "start square", 26, -42, -90},
    {"Bus", CarKind::kBus, {}, "start square", 70, 60, -90},
    {"Lorry", CarKind::kLorry, {}, "start square", 70, -60, -90},
    {"Police car", CarKind::kPolice, {}, "police station", 40, -35, 180},
    {"Black saloon", CarKind::kSaloon, rgb(0x1c1e24), "old mosque", -40, -80, -90},
    {"Orange coupe", CarKind::kCoupe, rgb(0xf07f1a), "import showroom", 60, -40, 180},
    {"Saloon 38", CarKind::kSaloon, rgb(0xf0f0f0), "showroom 38", 52, -10, 180},
    {"Hatchback 38", CarKind::kHatchback, rgb(0xc02820), "showroom 38", -52, -10, 180},
    {"Saloon 40", CarKind::kSaloon, rgb(0x203860), "showroom 40", 52, -10, 180},
    {"Coupe 42", CarKind::kCoupe, rgb(0xc8242b), "showroom 42", 52, -10, 180},
    {"Coupe 42 pro", CarKind::kCoupe, rgb(0x1c1e24), "showroom 42 pro", 52, -10, 180},
    {"Saloon 46", CarKind::kSaloon, rgb(0x7a1f2b), "showroom 46", 52, -10, 180},
    {"Coupe 46 pro", CarKind::kCoupe, rgb(0xf07f1a), "showroom 46 pro", 52, -10, 180},
    {"Saloon 26", CarKind::kSaloon, rgb(0x9aa2ac), "showroom 26", 52, -10, 180},
    {"Township hatchback", CarKind::kHatchback, rgb(0x2aa0a8), "township cars", 52, -10, 180},
    {"Township pickup", CarKind::kPickup, {}, "township cars 32", 52, -10, 180},
    {"Township saloon", CarKind::kSaloon, rgb(0x1c1e24), "township cars 34", 52, -10, 180},
    {"New taxi", CarKind::kTaxi, {}, "taxi showroom", 52, -10, 180},
    {"New police car", CarKind::kPolice, {}, "police showroom", 52, -10, 180},
};

Pose lifted(const Pose& on_road) { return {on_road.position + kUp * kCarOriginHeight, on_road.rotation}; }

// Reads the paint that the car wears at the moment of the call, so a later change of colour is
// followed. The car must have a "Shell" with a renderer.
Color paint_of(const Object& car) { return car.descendant("Shell").require<MeshRenderer>().material()->color; }

void add_simple_proxy(Object& car, CarKind kind) {
  // The simple model stands on its origin, whereas the car's origin is above the road, so the
  // proxy goes down by that height. Its paint is looked up when it is dressed, not when the car is
  // registered.
  add_proxy(car, -kUp * kCarOriginHeight, [kind](Object& shown) {
    shown.require<MeshRenderer>().parts = simple_car_model(kind, paint_of(*shown.parent())).parts();
  });
}

}  // namespace

void register_parked_car(std::string_view name, CarKind kind, std::optional<Color> color) {
  register_boardable(PlayerTypeSelected::cartrafic, name, [kind, color](Object& root) {
    build_city_car(root, kind);
    // Adding a proxy here keeps register_boardable from merging the car's parts into one.
    add_simple_proxy(root, kind);
    // May come after the proxy, which has not read the paint yet.
    if (color) root.require<Car>().Change_Color_carcity(*color);
  });
}

Object& add_parked_car(std::string_view name, const Pose& on_road) {
  return add_boardable(PlayerTypeSelected::cartrafic, name, lifted(on_road));
}

void add_placeholder_car(std::string_view name, CarKind kind, Color color, const Pose& on_road) {
  // Up to 90 units away the real car stands here, from there to 600 the single mesh, and beyond
  // that nothing is drawn.
  constexpr double kReach = 90, kSight = 600;
  optimizecar& placeholder = add_placeholder(PlayerTypeSelected::cartrafic, name, lifted(on_road), kReach);
  MeshRenderer& looks = simple_car_model(kind, color).attach(placeholder.object());
  // A single copy, shifted down, sets the mesh on the road while the object stays at the height of
  // the car's origin.
  looks.set_copies({{-kUp * kCarOriginHeight}});
  looks.max_distance = kSight;
  // Takes the colour from the car itself, so a car that was repainted keeps its new paint when it
  // becomes a single mesh again.
  placeholder.redress = [kind](Object& shown, const Object& car) {
    shown.require<MeshRenderer>().parts = simple_car_model(kind, paint_of(car)).parts();
  };
}

void register_town_cars() {
  // The own car goes under its own mode and a name shared with Local_Player_Scene; add_own_car has
  // to use the same pair to find it.
  register_boardable(PlayerTypeSelected::carasli, Local_Player_Scene::name_of_last_player_created, [](Object& root) {
    root.add<CarCreator>();
    build_main_car(root);
    add_simple_proxy(root, CarKind::kSaloon);
  });
  for (const TownCar& car : kTownCars) register_parked_car(car.name, car.kind, car.color);
}

Object& add_own_car(const Pose& on_road) {
  return add_boardable(PlayerTypeSelected::carasli, Local_Player_Scene::name_of_last_player_created, lifted(on_road));
}

void add_town_cars() {
  for (const TownCar& car : kTownCars) {
    const Place& lot = place(car.place);
    // The place turns the offset as well as the car. In a lot with a yaw of 90, a car listed at
    // -90 ends up facing 0. The colour must be settled here because there is no built car yet to
    // read it from.
    add_placeholder_car(car.name, car.kind, car.color.value_or(usual_color(car.kind)),
                        {lot.point({car.x, 0, car.z}), euler(0, lot.yaw + car.yaw, 0)});
  }
}

}  // namespace content
