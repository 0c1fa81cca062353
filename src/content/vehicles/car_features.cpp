#include "content/accessories/accessories.h"
#include "content/vehicles/aircraft/flying_cars.h"
#include "content/vehicles/car_build.h"
#include "content/vehicles/parts/parts.h"

namespace content {

void add_common_features(CarBuild& car) {
  add_colliders(car);
  add_wheels(car);
  add_shadow(car);
  add_lamps(car);
  add_exhaust(car);
  add_cabin_view(car);
}

void add_main_car_features(CarBuild& car) {
  add_breakable_parts(car);
  add_accessories(car.root);
  add_wing_flight(car);
}

void add_city_car_features(CarBuild& car) { add_repaintable_panels(car); }

}  // namespace content
