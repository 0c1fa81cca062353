#pragma once

#include "content/vehicles/models/car_model.h"
#include "game/vehicle/car.h"

namespace content {

/// A car while its template runs: what each feature fits itself to.
struct CarBuild {
  Object& root;
  Car& rules;
  CarKind kind;
  const CarLayout& layout;
  CarModel model;

  bool is_main() const { return rules.is_main_car(); }
  /// By a name that `add_car_model` lists. Throws if this car has none.
  Object& part(std::string_view name) const { return root.descendant(name); }
};

/// What every car gets, the main one included.
void add_common_features(CarBuild& car);
void add_main_car_features(CarBuild& car);
void add_city_car_features(CarBuild& car);

}  // namespace content
