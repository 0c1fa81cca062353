#pragma once

#include "content/vehicles/models/car_model.h"

namespace content {

/// One car of the city that can be boarded. Its name must be unique.
void register_parked_car(std::string_view name, CarKind kind, std::optional<Color> color = {});
Object& add_parked_car(std::string_view name, const Pose& on_road);
/// The same as a single mesh, which turns into the car while the player is near.
void add_placeholder_car(std::string_view name, CarKind kind, Color color, const Pose& on_road);

/// The own car and those that stand about the town.
void register_town_cars();
Object& add_own_car(const Pose& on_road);
void add_town_cars();

}  // namespace content
