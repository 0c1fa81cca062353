/*
 * Holds the measurements of the cars, one builder function for each body shape. `car_design` runs
 * the builders once, into a table indexed by `CarKind`, and hands out references to it. The
 * builders give plain numbers and a pointer to a dressing function; the models are made elsewhere
 * from these. Lengths run along z with the front at the larger end, and heights are measured from
 * the road.
 */
#include <array>

#include "content/vehicles/models/car_design.h"
#include "content/vehicles/models/car_dressing.h"

namespace content {
namespace {

/// The box round the hose reel that hangs on the fire engine's back, which its dressing draws in it.
constexpr Bounds kHoseReel{{-0.75, 2.55, -6.7}, {0.75, 4.05, -6.3}};

// Shared by three kinds that differ in colour and dressing; a null `dress` is a car with nothing
// added. Designated fields must keep the order in which `CarDesign` declares them, or this won't
// compile. The floor comes from the sill here: 0.36 + 0.1 = 0.46 is higher than the waist, about
// 1.62, less 1.25.
CarDesign saloon(Color color, CarDressing dress = nullptr) {
  return {
      .color = color,
      .hull = {.rear = -3.1, .front = 4.1, .belt = {{-3.1, 1.6}, {-2.2, 1.67}, {2, 1.58}, {3.3, 1.45}, {4.1, 1.3}}},
      .cabin = {.rear = -2.25, .roof_rear = -1.1, .roof_front = 0.98, .front = 2.25, .height = 2.6, .pillars = {0.1}},
      .front_axle = 2.75,
      .rear_axle = -1.6,
      .back_doors = true,
      .trunk = true,
      .dress = dress};
}

// The cabin ends 0.12 short of the hull's rear, which leaves no deck for a lid, so `trunk` stays
// false.
CarDesign hatchback() {
  return {
      .color = rgb(0x2f7fd8),
      .hull = {.rear = -2.7, .front = 3.8, .belt = {{-2.7, 1.72}, {2, 1.56}, {3.1, 1.42}, {3.8, 1.22}}},
      .cabin = {.rear = -2.58, .roof_rear = -1.95, .roof_front = 0.9, .front = 2.3, .height = 2.66, .pillars = {0.1}},
      .front_axle = 2.6,
      .rear_axle = -1.6,
      .back_doors = true,
      .dress = dress_hatchback};
}

CarDesign coupe() {
  return {.color = rgb(0xd8262c),
          .hull = {.rear = -3.2,
                   .front = 4.4,
                   .half_width = 1.6,
                   .sill = 0.28,
                   .belt = {{-3.2, 1.5}, {-1.8, 1.54}, {1.6, 1.42}, {3.1, 1.4}, {4.4, 1.05}}},
          .cabin = {.rear = -2.75,
                    .roof_rear = -0.9,
                    .roof_front = 0.45,
                    .front = 1.95,
                    .height = 2.3,
                    .lean = 0.27,
                    .pillars = {-0.55}},
          .front_axle = 2.85,
          .rear_axle = -1.75,
          .wheel_radius = 0.57,
          .wheel_width = 0.52,
          .seat_rows = 1,
          .dress = dress_coupe};
}

// The glass ends at z = 1, on the pillar that ends the front doors. The blind sides behind it are
// where the dressing paints its emblem, so moving `glass_rear` back would run the windows towards
// it.
CarDesign ambulance() {
  return {.color = rgb(0xf4f5f2),
          .hull = {.rear = -4.4,
                   .front = 5,
                   .half_width = 1.75,
                   .sill = 0.45,
                   .belt = {{-4.4, 2.15}, {3.4, 2.15}, {5, 1.75}},
                   .roundness = 0.6},
          .cabin = {.rear = -4.33,
                    .roof_rear = -4.2,
                    .roof_front = 2.45,
                    .front = 3.8,
                    .height = 4.1,
                    .lean = 0.1,
                    .glass_rear = 1,
                    .band = 0.6,
                    .pillars = {1}},
          .front_axle = 3.5,
          .rear_axle = -2.3,
          .wheel_radius = 0.62,
          .seat_rows = 1,
          .dress = dress_ambulance};
}

// The bed is part of the hull, open from the cabin's foot at -0.55 back to the tail. `load` is
// left unset, so `rear_end()` gives the hull's own rear.
CarDesign pickup() {
  return {.color = rgb(0x1f64b8),
          .hull = {.rear = -4.1,
                   .front = 4.4,
                   .half_width = 1.56,
                   .sill = 0.55,
                   .belt = {{-4.1, 1.95}, {2.2, 1.95}, {4.4, 1.75}},
                   .roundness = 0.55},
          .cabin = {.rear = -0.55,
                    .roof_rear = -0.38,
                    .roof_front = 1.5,
                    .front = 2.35,
                    .height = 3.05,
                    .lean = 0.15,
                    .pillars = {-0.1}},
          .front_axle = 3.05,
          .rear_axle = -2.1,
          .wheel_radius = 0.64,
          .wheel_width = 0.48,
          .seat_rows = 1,
          .load_bed = true,
          .dress = dress_pickup};
}

// The hull is the cab alone, from 2.9 to 6.6. The load ends at 2.7, which leaves a gap of 0.2, and
// its back at -6.4 becomes `rear_end()`; the rear axle stands under it. `load_height` is the y of
// the load's top, not its size: 4.6 makes a box 3.5 high.
CarDesign cab_over(Color color, double load_height, CarDressing dress, std::vector<Bounds> fittings = {}) {
  return {.color = color,
          .hull = {.rear = 2.9,
                   .front = 6.6,
                   .half_width = 2.1,
                   .sill = 0.7,
                   .belt = {{2.9, 3.1}, {6.6, 3.05}},
                   .roundness = 0.25},
          .cabin = {.rear = 2.95,
                    .roof_rear = 3.05,
                    .roof_front = 6.05,
                    .front = 6.5,
                    .height = 4.9,
                    .lean = 0.07,
                    .glass_rear = 4,
                    .band = 0.4,
                    .pillars = {4}},
          .front_axle = 4.4,
          .rear_axle = -3.3,
          .wheel_radius = 0.88,
          .wheel_width = 0.7,
          .hood = false,
          .seat_rows = 1,
          .load = {{-2.1, 1.1, -6.4}, {2.1, load_height, 2.7}},
          .fittings = std::move(fittings),
          .dress = dress};
}

// The pillars are 2.5 apart and run from the front to the rear; the first also ends the front
// doors.
CarDesign bus() {
  return {.color = rgb(0xf2b71c),
          .hull = {.rear = -8.6,
                   .front = 9.2,
                   .half_width = 2.2,
                   .sill = 0.5,
                   .belt = {{-8.6, 2.7}, {9.2, 2.6}},
                   .roundness = 0.25},
          .cabin = {.rear = -8.55,
                    .roof_rear = -8.4,
                    .roof_front = 8.7,
                    .front = 9.1,
                    .height = 5.3,
                    .lean = 0.05,
                    .band = 0.75,
                    .pillars = {6.9, 4.4, 1.9, -0.6, -3.1, -5.6}},
          .front_axle = 5.4,
          .rear_axle = -4.4,
          .wheel_radius = 0.85,
          .wheel_width = 0.66,
          .hood = false,
          .seat_rows = 9,
          .dress = dress_bus};
}

}  // namespace

const CarDesign& car_design(CarKind kind) {
  // The order must match the values of `CarKind`, since the kind is used as the index. More
  // entries than `kCarKindCount` won't compile, but fewer leave blank designs at the end. The
  // table is built on the first call and lives on, so references to it stay valid.
  static const std::array<CarDesign, kCarKindCount> designs{
      saloon(kWhite),
      hatchback(),
      coupe(),
      saloon(rgb(0xf7c416), dress_taxi),
      saloon(rgb(0xf4f5f2), dress_police_car),
      ambulance(),
      cab_over(rgb(0xcf1d1d), 4.6, dress_fire_engine, {kHoseReel}),
      pickup(),
      cab_over(rgb(0xe8701a), 4.9, dress_lorry),
      bus()};
  // `at` throws for a kind outside the table.
  return designs.at(static_cast<int>(kind));
}

Color usual_color(CarKind kind) { return car_design(kind).color; }

}  // namespace content
