#pragma once

#include "content/vehicles/models/car_design.h"

// What tells one kind of car from another, beyond its shape.
namespace content {

void dress_hatchback(const CarDesign& design, const CarShells& shells, Model& model);
void dress_coupe(const CarDesign& design, const CarShells& shells, Model& model);
void dress_taxi(const CarDesign& design, const CarShells& shells, Model& model);
void dress_police_car(const CarDesign& design, const CarShells& shells, Model& model);
void dress_ambulance(const CarDesign& design, const CarShells& shells, Model& model);
void dress_fire_engine(const CarDesign& design, const CarShells& shells, Model& model);
void dress_pickup(const CarDesign& design, const CarShells& shells, Model& model);
void dress_lorry(const CarDesign& design, const CarShells& shells, Model& model);
void dress_bus(const CarDesign& design, const CarShells& shells, Model& model);

/// The ribbed tub that lines an open bed, from the tail up to `front` (z).
Model load_bed(const CarDesign& design, double front);

}  // namespace content
