#pragma once

#include "content/vehicles/models/car_design.h"

namespace content {

/// The lamps, grille and trim at both ends of a car, laid onto its hull.
struct CarFace {
  CarFace(const CarDesign& design, const CarShells& shells, CarShells::Detail detail);

  Model headlamps, tail_lamps, grille;
  Model front_trim, rear_trim;  ///< on the bumpers
  /// The faces that light up; each is the right-hand one.
  Shape low_beam, high_beam, fog, front_indicator, tail, brake, reverse, rear_indicator;
  Vec3 front_plate, rear_plate;
  Vec3 exhaust;
};

/// A number plate that faces −z.
Model plate_model();

}  // namespace content
