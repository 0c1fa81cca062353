#pragma once

#include "content/vehicles/car_build.h"

// Towing, lifting and shooting.
namespace content {

/// The actions, the templates and the vehicles.
void register_work_equipment();
/// The trailers that stand about the city, the army's cars, the fuel pumps and the stadium's ball.
void add_work_equipment();

void add_tow_hitch(CarBuild& car);
void add_loose_parts(CarBuild& car);
// These make what the garage can fit to the own car work.
void add_own_trailers(CarBuild& car);
void add_work_tools(CarBuild& car);
void add_fitted_weapons(CarBuild& car);

}  // namespace content
