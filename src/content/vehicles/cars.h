#pragma once

#include "content/vehicles/models/car_model.h"

namespace content {

/// The player's own car, in the garage, the city and the photo scene, and on every other player's screen.
inline constexpr std::string_view kMainCarTemplate = "Cars/Main";
/// A city car that can be boarded, in its usual colour.
std::string car_template(CarKind kind);

/// Registers those templates, and all that cars share: their settings, the grounds and the effects.
void register_cars();

/// The builders of those templates.
void build_main_car(Object& root);
void build_city_car(Object& root, CarKind kind);

/// Both stand the car on the road at that pose. A city car starts parked.
Object& add_main_car(const Pose& on_road);
Object& add_car(CarKind kind, const Pose& on_road, std::optional<Color> color = {});

}  // namespace content
