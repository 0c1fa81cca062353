/*
 * Furnishes the inside of a car: dashboard, seats, dials, steering wheel, engine and the wells
 * under hood and trunk. `CabinPlan` derives the key points from a design, and the cabin functions
 * each make their own plan from the same design, so their parts agree without shared state. The
 * front cabin holds the first row and the controls, the rear cabin the rows behind it. The
 * steering wheel, needle and engine are separate models of fixed size, drawn about their own
 * origins. The driver looks along +z, so what faces him is stacked towards -z.
 */
#include "content/vehicles/models/car_interior.h"

namespace content {
namespace {

constexpr double kDialRadius = 0.115;
/// Sides of round things in the cabin, which the driver sees from half a metre.
constexpr int kSmoothSides = 40;
/// Units: from the seat, or through an open door in the garage. From behind the car the wheel is a glimpse.
constexpr double kCabinWithin = 6;
constexpr std::uint32_t kTrim = 0x2c2e34, kCarpet = 0x1b1c20, kLeather = 0xa9713f, kBolster = 0x3a3431;

// A design with more than two rows, such as the bus, gets more room between them.
double row_spacing(const CarDesign& design) { return design.seat_rows > 2 ? 1.62 : 1.3; }

/// A seat whose cushion's top lies at the origin.
Model seat(double width, int head_rests) {
  // The back is drawn upright from y = 0, tilted there and only then moved to the cushion's rear
  // edge. Moved first, it would swing about the middle of the seat instead.
  const Quat reclined = euler(-13, 0, 0);
  const auto on_back = [&](const Shape& shape) { return shape.turned(reclined).at(0, 0, -0.42); };
  return Model(rounded_box(width, 0.3, 0.95, 0.1, 1).at(0, -0.15, 0) +
                   on_back(rounded_box(width, 0.95, 0.22, 0.1, 1).at(0, 0.42, 0)),
               cloth(kBolster))
      .add(box(width - 0.3, 0.04, 0.76).at(0, 0, 0.03) + on_back(box(width - 0.3, 0.72, 0.04).at(0, 0.46, 0.11)),
           seat_leather())
      .add(on_back(rounded_box(0.42, 0.27, 0.15, 0.07, 1).at(0, 1.04, 0).spread(head_rests, {1.2, 0, 0})),
           seat_leather());
}

/// An open-topped box, seen from inside.
Shape well(Vec3 corner, Vec3 opposite) {
  // The faces that look up are dropped to open the box; the rest are turned to show from within.
  return box_between(corner, opposite).where([](Vec3, Vec3 normal) { return normal.y < 0.5; }).inside_out();
}

Model dial(double radius) {
  // Each layer lies a few thousandths nearer the driver, and the needle at -0.008 clears the marks
  // at -0.006. A mark is drawn upright and turned to one end of a 240 degree sweep, over which
  // nine are spread, with the gap at the bottom.
  return Model(disc(radius, kSmoothSides), metal())
      .add(disc(radius * 0.9, kSmoothSides).at(0, 0, -0.003), matte(0x0a0c10))
      .add(quad(0.008, radius * 0.2).at(0, radius * 0.72, -0.006).turned(0, 0, -120).ring(9, kForward, 240),
           lamp(0xcfe6ff));
}

}  // namespace

// Made on the first call and shared by all seats from then on.
const MaterialPtr& seat_leather() {
  static const MaterialPtr material = material_of(cloth(kLeather), "seat leather");
  return material;
}

// The order matters, as each point builds on those before it: the wheel and dials hang on the
// dashboard, the seat on the wheel, the eye on the seat. In a saloon the dashboard is at z 1.63,
// the wheel at 1.03, the seat at 0.48 and the eye at 0.18. The negative x puts the driver on the
// left.
CabinPlan::CabinPlan(const CarDesign& design) : half_width(design.hull.half_width - 0.24) {
  const double waist = design.waist(), x = -half_width / 2;
  dashboard = {0, waist + 0.04, design.cabin.front - 0.62};
  steering_wheel = {x, waist - 0.14, dashboard.z - 0.6};
  dials = {x, dashboard.y - 0.09, dashboard.z - 0.41};
  // The lower of two heights wins: 0.8 under the windows, or 1.7 under the roof. The low coupe
  // takes the second, 2.3 - 1.7 = 0.6, which keeps room for a head.
  driver_seat = {x, std::min(waist - 0.8, design.cabin.height - 1.7), steering_wheel.z - 0.55};
  // The eye is 58 percent of the way up the side glass, from the waist to the metal band, so the
  // view stays inside the window whatever the car's height.
  driver_eye = {x, lerp(waist, design.cabin.height - design.cabin.band, 0.58), driver_seat.z - 0.3};
  inside_mirror = {0, design.cabin.height - design.cabin.band - 0.1, design.cabin.roof_front + 0.02};
}

Shape dashboard_top(const CarDesign& design) {
  const CabinPlan plan(design);
  const Outline profile = rounded({{-0.36, -0.16}, {-0.36, -0.01}, {0.1, 0.01}, {0.5, -0.07}, {0.5, -0.16}}, 0.09, 2);
  // Pulls the front edge back towards the sides, to follow a curved windscreen. At the corner a
  // point at z 0.5 moves back by 0.35 to 0.15; in the middle it stays. The `max` leaves the edge
  // nearest the driver straight.
  const auto wrap_round = [half = plan.half_width](Vec3 p) {
    return p - kForward * (std::max(p.z, 0.0) * 0.7 * std::pow(p.x / half, 2));
  };
  std::vector<Path> ribs;
  // Five ribs from side to side, in order, because `skin` joins neighbours. `half_width` is a
  // double, so the odd steps fall on half of it and aren't rounded.
  for (int i = -2; i <= 2; ++i) {
    Path& rib = ribs.emplace_back();
    for (const Vec2& point : profile) rib.push_back(wrap_round({plan.half_width * i / 2, point.y, point.x}));
  }
  return skin(ribs).at(plan.dashboard);
}

Model front_cabin(const CarDesign& design) {
  const CabinPlan plan(design);
  const double half = plan.half_width, floor = design.floor();
  const Vec3 fascia = plan.dashboard + Vec3{0, -0.26, -0.35};
  const Vec3 dials = plan.dials;
  // The floor reaches one unit behind the seat, but no further than the cabin's rear wall.
  const double rear = std::max(design.cabin.rear + 0.1, plan.driver_seat.z - 1);

  Model cabin(box_between({-half, floor - 0.05, rear}, {half, floor, plan.dashboard.z}), cloth(kCarpet));
  cabin
      .add(box_between({-half, floor, plan.dashboard.z}, {half, plan.dashboard.y - 0.1, plan.dashboard.z + 0.2}),
           cloth(kCarpet))
      .add(dashboard_top(design), matte(kTrim))
      .add(bevel_box(half * 2, 0.34, 0.5, 0.08).at(fascia).at(0, -0.04, 0.26), matte(kLeather))
      .add(box(half * 2 - 0.1, 0.025, 0.03).at(fascia).at(0, 0.09, 0), chrome())
      .add(bevel_box(0.24, 0.1, 0.04, 0.015).at(fascia).at(half - 0.22, 0.16, -0.01).mirror_x(), plastic(0x0d0e11))
      .add(rounded_box(0.68, 0.3, 0.36, 0.1, 2).at(dials).at(0, 0, 0.185), matte(kTrim))
      .add(dial(kDialRadius), dials - kToRightDial)
      .add(dial(kDialRadius), dials + kToRightDial)
      .add(rod(plan.steering_wheel, plan.steering_wheel + Vec3{0, -0.14, 0.4}, 0.07), matte(kTrim));

  const double console = plan.driver_seat.y + 0.14;
  // The panel and its screen are turned by the same 10 degrees, so they stay parallel; the
  // screen's z of -0.056 allows for the lean and puts it barely in front of the panel. Changing
  // the angle means finding that offset again.
  cabin.add(bevel_box(0.5, 0.62, 0.2, 0.04).turned(10, 0, 0).at(fascia).at(0, -0.08, 0.02), plastic(0x15161a))
      .add(quad(0.38, 0.18).turned(10, 0, 0).at(fascia).at(0, 0.09, -0.056), lamp(0x1d4f7a, 0.8))
      .add(cylinder(0.035, 0.05, kSmoothSides / 2).along_z().at(fascia).at(0, -0.13, -0.1).spread(3, {0.14, 0, 0}),
           metal())
      .add(box_between({-0.17, floor, plan.driver_seat.z - 0.3}, {0.17, console, fascia.z}), matte(kTrim))
      .add(cylinder(0.02, 0.22, 10).at(0, console + 0.11, fascia.z - 0.4) +
               sphere(0.055, 16).at(0, console + 0.24, fascia.z - 0.4),
           metal())
      .add(rounded_box(0.42, 0.13, 0.05, 0.025, 1).at(plan.inside_mirror) +
               rod(plan.inside_mirror, plan.inside_mirror + Vec3{0, 0.13, -0.03}, 0.018, 5),
           plastic())
      .add(quad(0.37, 0.09).at(plan.inside_mirror).at(0, 0, -0.027), chrome(0xaebfd0));
  // The seat gets a model of its own, so that mirroring adds the passenger's and doesn't double
  // the steering column or dials.
  return cabin.add(Model().add(seat(0.86, 1), plan.driver_seat).mirror_x());
}

Model rear_cabin(const CarDesign& design) {
  const CabinPlan plan(design);
  const double half = plan.half_width, floor = design.floor(), rear = design.cabin.rear + 0.1;
  // The shelf starts 0.72 behind the last row, and behind the front seats if that is the sole row.
  // A saloon's last seat is at 0.48 - 1.3 = -0.82, so its shelf runs from -2.15 to -1.54.
  const double last_seat = plan.driver_seat.z - (design.seat_rows - 1) * row_spacing(design),
               shelf_front = last_seat - 0.72;
  // The floor stays 0.1 clear of the wheels' inner faces, which is narrower than the cabin: 0.99
  // to each side in a saloon.
  const double between_wheels = design.track() - design.wheel_width / 2 - 0.1;

  Model cabin(box_between({-between_wheels, floor - 0.05, rear}, {between_wheels, floor, plan.driver_seat.z}),
              cloth(kCarpet));
  // With no room behind the last seat, the box's corners would change places, so the shelf is left
  // out.
  if (shelf_front > rear) {
    cabin.add(box_between({-half, design.waist() - 0.3, rear}, {half, design.waist() - 0.02, shelf_front}),
              cloth(kTrim));
  }
  // Starts at 1, since `front_cabin` has already placed row 0.
  for (int row = 1; row < design.seat_rows; ++row) {
    cabin.add(seat(half * 2 - 0.5, 2), {0, plan.driver_seat.y, plan.driver_seat.z - row * row_spacing(design)});
  }
  return cabin;
}

Model needle_model() {
  // The quad is centred at 0.3 of the radius and 0.75 long, so it turns about a point near its
  // lower end and its tip reaches 0.675, into the marks. It is drawn 120 degrees off upright, at
  // an end of the dial's sweep.
  return {quad(0.008, kDialRadius * 0.75).at(0, kDialRadius * 0.3, -0.008).turned(0, 0, 120), lamp(0xff3b28)};
}

Model steering_wheel_model() {
  const auto wheel = [](int sides, int tube_sides, int hub_steps) {
    return Model(torus(0.3, 0.036, sides, tube_sides).along_z() + rounded_box(0.22, 0.17, 0.09, 0.04, hub_steps),
                 plastic(0x17181c))
        .add(box(0.56, 0.06, 0.03) + box(0.07, 0.28, 0.03).at(0, -0.15, 0), metal(0x8d929b))
        .add(disc(0.035, sides / 3).at(0, 0, -0.047), chrome());
  };
  // The far version keeps the same sizes with fewer sides, so the change at six units shows
  // little.
  return wheel(64, 12, 3).coarse_beyond(kCabinWithin, wheel(16, 4, 1));
}

Model engine_bay(const CarDesign& design) {
  // Narrow enough to stay between the front wheels: 1.30 - 0.21 - 0.08 = 1.01 in a saloon.
  const double half = design.track() - design.wheel_width / 2 - 0.08, front = design.hull.front - 0.5;
  // The top is taken from the belt at the bay's front end. The belt falls towards the nose on the
  // cars with a hood, so this height stays under the hood further back too.
  const double top = design.belt_at(front) - 0.08, rear = design.cabin.front - 0.35;
  return Model(well({-half, design.hull.sill + 0.1, rear}, {half, top, front}), matte(kCarpet))
      .add(box_between({-half, design.hull.sill + 0.1, front}, {half, top - 0.12, front + 0.06}), matte(0x33363c))
      .add(box(half * 2, 0.14, 0.12).at(0, design.hull.sill + 0.34, front + 0.12), matte(0x585c64));
}

Model engine_model() {
  const Shape runner = tube(spline({{0, 0.2, 0.1}, {0, 0.24, 0.36}, {0, -0.05, 0.46}}, 2), 0.05, 5);
  return Model(bevel_box(1.1, 0.55, 0.62, 0.06).at(0, -0.1, 0), metal(0x777c84))
      .add(rounded_box(1, 0.16, 0.42, 0.06, 1).at(0, 0.23, -0.06), paint(0xb81b20))
      .add(box(0.8, 0.02, 0.035).at(0, 0.315, -0.08).spread(4, {0, 0, 0.07}) + runner.spread(4, {0.22, 0, 0}), chrome())
      .add(cylinder(0.16, 0.06, 10).along_x().at(0.6, -0.02, 0.05) + cylinder(0.05, 0.05, 8).at(0.36, 0.33, -0.08),
           plastic())
      .add(bevel_box(0.3, 0.34, 0.42, 0.02).at(-0.78, 0.05, 0.1), plastic(0x1c3f7a))
      .add(cylinder(0.03, 0.05, 6).at(-0.78, 0.24, 0.1).spread(2, {0, 0, 0.26}), gold())
      .add(rounded_box(0.24, 0.26, 0.3, 0.06, 1).at(0.82, 0.08, -0.22), plastic(0xe8e2c8));
}

Model trunk_well(const CarDesign& design) {
  // The well ends 0.02 short of where `rear_cabin` begins, 0.08 against 0.1 ahead of the cabin's
  // rear, so the two don't run into each other.
  const double half = design.hull.half_width - 0.42;
  return {well({-half, design.hull.sill + 0.45, design.hull.rear + 0.24},
               {half, design.waist() - 0.02, design.cabin.rear + 0.08}),
          cloth(0x3b3d43)};
}

}  // namespace content
