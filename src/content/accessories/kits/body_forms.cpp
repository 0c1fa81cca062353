/*
 * Chooses between body forms that the saloon model already holds: a slot only names one of its
 * parts, through `being`. The other models gathered here go to pictured_with, so they serve the
 * item's picture and add nothing to the car.
 */
#include <algorithm>
#include <map>

#include "content/accessories/families/families.h"
#include "content/accessories/frame/fitting.h"
#include "content/vehicles/models/car_parts.h"

namespace content {
namespace {

/// Those parts of the saloon, where they stand.
Model stock_parts(std::initializer_list<std::string_view> names) {
  Model model;
  for (const CarParts::Part& part : car_parts(CarKind::kSaloon).parts) {
    // Names are compared exactly, and one that matches no part is passed over without an error.
    if (std::ranges::count(names, part.name) > 0) model.add(part.model, part.hinge);
  }
  return model;
}

Model front_and_wheels() {
  const CarParts& car = car_parts(CarKind::kSaloon);
  Model wheels;
  for (const double axle : {car.design.front_axle, car.design.rear_axle}) {
    wheels.add(Model(car.tyre).add(car.rim), {car.design.track(), car.design.wheel_radius, axle});
  }
  return stock_parts({"Shell", "Windscreen", "Hood", "Front Right", "Front Left", "Front bumper", "Headlamps"})
      .add(wheels);
}

/// The saloon brings its forms with it.
Fitting body_form(int slot) {
  static const std::map<int, std::string> parts{{1, "Saloon rear"},   {2, "Saloon roof"}, {3, "Roll hoop"},
                                                {4, "Pickup canopy"}, {7, "Pickup body"}, {8, "Rear glass"},
                                                {9, "Pickup glass"}};
  // Slots without an entry, such as 5 and 6, give an empty fitting, and parts.at below relies on
  // this check.
  if (!parts.contains(slot)) return {};
  Fitting form;
  form.being(parts.at(slot)).pictured_with(stock_parts({parts.at(slot)}));
  if (slot == 1) form.pictured_with(stock_parts({"Back Right", "Back Left", "Trunk"}));
  if (slot == 1 || slot == 7) form.pictured_with(front_and_wheels());
  return form;
}

}  // namespace

void register_body_forms() { set_slot_builder("Sandrof", body_form); }

}  // namespace content
