#pragma once

#include <vector>

#include "content/vehicles/models/car_model.h"

// Designs are drawn standing on the road, at y = 0; `add_car_model` lowers them into car space.
namespace content {

/// The body below the windows.
struct HullShape {
  double rear, front;  ///< z
  double half_width = 1.5;
  double sill = 0.36;  ///< y of its underside
  Outline belt;        ///< (z, y) of its top, from the rear to the front
  /// 1 is a saloon's curves in plan and at the ends, 0 a plain box.
  double roundness = 1;
};

/// The glasshouse that stands on the hull.
struct CabinShape {
  double rear, roof_rear, roof_front, front;  ///< z of its foot and its top
  double height;                              ///< y of the roof
  double lean = 0.2;                          ///< how much narrower it is at the top, as a share
  double glass_rear = -100;                   ///< z behind which its sides are blind
  double band = 0.2;                          ///< height of the metal above the side windows
  std::vector<double> pillars;                ///< z, from the front; the first ends the front doors
};

struct CarDesign;
struct CarShells;
/// Adds what only that kind has: a light bar, a ladder, a load bed.
using CarDressing = void (*)(const CarDesign& design, const CarShells& shells, Model& model);

struct CarDesign {
  Color color;
  HullShape hull;
  CabinShape cabin;
  double front_axle, rear_axle;  ///< z
  double wheel_radius = 0.55, wheel_width = 0.42;
  bool back_doors = false, hood = true, trunk = false;
  int seat_rows = 2;
  /// The top of the hull is open behind the cabin.
  bool load_bed = false;
  /// What stands behind a lorry's cab.
  Bounds load;
  /// Boxes round what the dressing hangs outside the hull, the cabin and the load, that stop a body as they do.
  std::vector<Bounds> fittings;
  CarDressing dress = nullptr;

  double rear_end() const { return load.empty() ? hull.rear : load.min.z; }
  double track() const { return hull.half_width - wheel_width / 2 + 0.01; }  ///< x of a wheel's centre
  double arch_radius() const { return wheel_radius + 0.12; }
  /// y of the hull's top at its side.
  double belt_at(double z) const;
  /// y of the windows' lower edge.
  double waist() const { return belt_at((cabin.front + cabin.rear) / 2); }
  double floor() const { return std::max(hull.sill + 0.1, waist() - 1.25); }
};

const CarDesign& car_design(CarKind kind);

/// A design's two smooth, uncut surfaces.
struct CarShells {
  enum class Detail { kCoarse, kFine };

  CarShells(const CarDesign& design, Detail detail);

  Shape hull, cabin;
  Outline footprint;    ///< (x, z) of the cabin where it meets the hull
  Outline side_glass;   ///< (z, y) of all side windows together
  Outline front_glass;  ///< (x, y), as the two below
  Outline rear_glass;
};

}  // namespace content
