#pragma once

#include "content/vehicles/models/car_design.h"

namespace content {

/// Where the things in a cabin stand.
struct CabinPlan {
  explicit CabinPlan(const CarDesign& design);

  double half_width;
  Vec3 dashboard;  ///< the middle of its top
  Vec3 driver_seat;
  Vec3 driver_eye;
  Vec3 steering_wheel;
  Vec3 dials;  ///< between the two
  Vec3 inside_mirror;
};

inline constexpr Vec3 kToRightDial{0.14, 0, 0};

Shape dashboard_top(const CarDesign& design);
/// The floor, the dashboard and the first row of seats.
Model front_cabin(const CarDesign& design);
/// The rows behind, and the shelf behind them.
Model rear_cabin(const CarDesign& design);
/// Of a dial, at rest.
Model needle_model();
/// In the xy plane, facing the driver at −z.
Model steering_wheel_model();
/// The walls under the hood, and what stands between them.
Model engine_bay(const CarDesign& design);
Model engine_model();
/// The carpeted well under the trunk lid.
Model trunk_well(const CarDesign& design);

/// What the seats are covered with.
const MaterialPtr& seat_leather();

}  // namespace content
