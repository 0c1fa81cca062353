#pragma once

#include "content/kit/painter.h"
#include "content/vehicles/car_build.h"

// What the player can recolour and rewrite on the main car.
namespace content {

/// Shares the keys, and registers the lamp actions and the plates' artwork.
void register_looks();
/// After the accessories.
void add_looks(CarBuild& car);

void add_paintwork(CarBuild& car);
void add_lamp_groups(CarBuild& car);
void add_plates(CarBuild& car);
void add_rims(CarBuild& car);
/// Lets a further wheel wear the chosen rim too.
void add_rims_to(CarBuild& car, Object& wheel);
void add_own_pictures_and_words(CarBuild& car);

/// A child of that part, whose axes are car space while the part is shut.
Object& in_car_space(CarBuild& car, std::string_view part, std::string_view name);

/// A child that is hidden, and whose model is made when it is first shown and then shared under that name.
Object& add_hidden_model(Object& parent, std::string name, std::function<Model()> model);

}  // namespace content
