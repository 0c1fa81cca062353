#pragma once

#include "content/vehicles/car_build.h"

// What turns a car's model into a car.
namespace content {

void add_colliders(CarBuild& car);
void CreateWheelColliders(CarBuild& car);
/// The canopied pickup form of the own car has a third axle.
void add_extra_axle(CarBuild& car);
void add_scraping_sparks(CarBuild& car);
void add_shadow(CarBuild& car);
void add_lamps(CarBuild& car);
void add_exhaust(CarBuild& car);
/// The driver's eye, and the needles that it sees.
void add_cabin_view(CarBuild& car);
/// The camera follows the canopied pickup from higher up, to see the road over it.
void add_canopy_view(CarBuild& car);
/// Bumpers that fall off, and the airbag.
void add_breakable_parts(CarBuild& car);
/// Lets a driver choose a city car's colour.
void add_repaintable_panels(CarBuild& car);

}  // namespace content
