/*
 * Sets which features a car is fitted with and in what order. build_car calls add_common_features
 * first, then the list for the main car or the one for city cars, and each step adds to the same
 * CarBuild.
 */
#include "content/accessories/accessories.h"
#include "content/vehicles/aircraft/flying_cars.h"
#include "content/vehicles/car_build.h"
#include "content/vehicles/features/features.h"
#include "content/vehicles/looks/looks.h"
#include "content/vehicles/parts/parts.h"
#include "content/vehicles/work/work.h"

namespace content {

void add_common_features(CarBuild& car) {
  add_colliders(car);
  CreateWheelColliders(car);
  add_shadow(car);
  add_lamps(car);
  add_exhaust(car);
  add_cabin_view(car);
  add_flipping_plates(car);
  add_gear_puffs(car);
  add_tow_hitch(car);
  add_loose_parts(car);
}

void add_main_car_features(CarBuild& car) {
  add_breakable_parts(car);
  add_scraping_sparks(car);
  // Must come before add_mirror_cameras, which dereferences the mirror slots it looks up on the
  // root.
  add_accessories(car.root);
  add_looks(car);
  add_doors(car);
  add_wipers(car);
  add_turning_parts(car);
  add_mirror_cameras(car);
  add_displays(car);
  add_warnings(car);
  add_boosts(car);
  add_jet_flames(car);
  add_exhaust_sounds(car);
  add_fitted_pop_up_lamps(car);
  add_wing_flight(car);
  add_own_trailers(car);
  add_work_tools(car);
  add_fitted_weapons(car);
  add_extra_axle(car);
  add_canopy_view(car);
}

void add_city_car_features(CarBuild& car) {
  add_special_equipment(car);
  add_repaintable_panels(car);
}

}  // namespace content
