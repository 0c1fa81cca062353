#pragma once

#include "content/kit/model.h"
#include "content/vehicles/aircraft/airplanes.h"
#include "content/vehicles/aircraft/flying_surfaces.h"

namespace content {

/// An airplane about its centre of mass.
struct AirplaneDesign {
  /// One leg of the landing gear.
  struct Leg {
    Vec3 top;  ///< where it leaves the body
    Vec3 hub;
    double radius;
  };

  Model body;
  std::vector<Model> loose_parts;  ///< what an explosion throws off
  std::vector<Bounds> blocks;      ///< for colliders; the first is the fuselage
  Leg nose_leg, main_leg;
  std::optional<Vec3> propeller;
  std::vector<Vec3> nozzles;  ///< where a flame shows under throttle
  std::optional<Vec3> gun;

  double mass;          ///< kg
  double acceleration;  ///< units/s² at full throttle
  FlightQualities flight;
  double camera_distance, camera_height;

  double height_above_ground() const { return main_leg.radius - main_leg.hub.y; }
};

/// `trim` is the colour of its stripes and tail.
AirplaneDesign airplane_design(AirplaneKind kind, Color trim);

}  // namespace content
