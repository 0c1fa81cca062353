/*
 * Turns a rim number into a model and hangs the range of rims on a car's wheels. A numbered rim is
 * put together from bars and turned profiles, given a lip and a hub, and then wrapped in three
 * levels of roundness. `add_rims` puts the `Car_rim_replacement` on the car's root and hands over
 * the wheels one by one; `add_rims_to` looks that component up again, so it must run after the
 * component exists.
 */
#include <fmt/format.h>

#include "content/vehicles/looks/lists.h"
#include "content/vehicles/looks/looks.h"
#include "content/vehicles/models/car_parts.h"
#include "game/vehicle_features/rims/own_rims.h"

namespace content {
namespace {

constexpr double kRadius = 0.365, kFace = 0.165;  ///< of the rim, and x of its outer face
/// Sides of its round parts close to the camera, behind the car and far off.
constexpr int kSmoothSides = 56, kFairSides = 28, kCoarseSides = 12;

/// A bar in the wheel's face, between two points given as (share of the radius, degrees round).
Shape bar(Vec2 from, Vec2 to, double width, double dish = 0.03) {
  // Zero degrees points straight up. A positive dish sets the hub back and leaves the edge at
  // `kFace`; a negative one makes the hub stand out: with -0.05, a point at share 0.15 lies at x =
  // 0.165 + 0.05 * 0.85 = 0.2075.
  const auto place = [&](Vec2 at) {
    return Vec3{kFace - dish * (1 - at.x), cos_degrees(at.y) * at.x * kRadius, sin_degrees(at.y) * at.x * kRadius};
  };
  return rod(place(from), place(to), width / 2, 4).faceted();
}

Shape round_wheel(const Shape& spoke, int count) { return spoke.ring(count, kRight); }

// The profile is (share of the radius, x from the outer face), so only its first number is scaled
// by `kRadius`.
Shape dished(const Outline& profile, int sides) {
  return lathe(stretched(profile, {kRadius, 1}), sides).along_x().at(kFace, 0, 0);
}

// Only the turned discs of 9 and 10 use `sides`; the bars are the same at each level of detail.
Shape spokes_of(int number, int sides) {
  switch (number) {
    case 1: return round_wheel(bar({0, 0}, {1, 0}, 0.11), 5);
    case 2: return round_wheel(bar({0, 0}, {1, 0}, 0.085, 0.09), 6);
    case 3: return round_wheel(bar({0, 0}, {1, 0}, 0.028), 18);
    // `mirror_z` binds to the second bar alone, so one straight stem forks into two arms.
    case 4: return round_wheel(bar({0, 0}, {0.5, 0}, 0.06) + bar({0.45, 0}, {1, 14}, 0.04).mirror_z(), 7);
    case 5: return round_wheel(bar({0.25, 0}, {1, 42}, 0.026).mirror_z(), 10);
    case 6: return round_wheel(bar({0.2, 0}, {0.62, 14}, 0.06) + bar({0.6, 14}, {1, 42}, 0.055), 9);
    case 7: return round_wheel(bar({0, 0}, {1, 0}, 0.17) + bar({0.4, 0}, {1, 18}, 0.08).mirror_z(), 3);
    // Five spokes stand 72 degrees apart, so a chord of 144 degrees joins every second point and
    // the five together draw a star.
    case 8: return round_wheel(bar({1, 0}, {1, 144}, 0.04), 5);
    case 9: return dished({{1, -0.01}, {0.85, 0.005}, {0.3, 0.035}, {0, 0.04}}, sides);
    case 10:
      // The bars start inside the disc's edge, at 0.6 against 0.72. Their centre line begins at x
      // 0.117, behind the disc's 0.145 there, which hides the joint.
      return dished({{0.72, -0.05}, {0.6, -0.02}, {0.4, 0.01}, {0, 0.01}}, sides) +
             round_wheel(bar({0.6, 0}, {1, 0}, 0.1, 0.12), 8);
    default:
      return round_wheel(bar({0.15, 0}, {1, 60}, 0.012, -0.05).mirror_z(), 16) +
             round_wheel(bar({0, 0}, {0.4, 0}, 0.05, -0.08), 2);
  }
}

Model alloy_of(int number, int sides, const MaterialPtr& alloy) {
  const Shape lip = dished({{1.06, 0.01}, {1, 0.032}, {0.92, 0.01}, {0.9, -0.2}}, sides).two_sided();
  return Model(spokes_of(number, sides) + lip + cylinder(0.1, 0.07, sides / 2).along_x().at(kFace - 0.02, 0, 0), alloy)
      .add(cylinder(0.055, 0.03, sides / 3).along_x().at(kFace + 0.035, 0, 0), plastic());
}

}  // namespace

const Model& alloy_rim(int number) {
  const Model& stock = car_parts(CarKind::kSaloon).rim;
  if (number == 0) return stock;
  // The name carries the number, so two rims never share an entry. The metal is the stock rim's
  // own material, not a new one.
  return shared_model(fmt::format("alloy rim {}", number), [&] {
    const MaterialPtr& alloy = stock.parts()[0].material;
    const auto sided = [&](int sides) { return alloy_of(number, sides, alloy); };
    return sided(kSmoothSides)
        .coarse_beyond(kSmoothWithin, sided(kFairSides).coarse_beyond(kRoundWithin, sided(kCoarseSides)));
  });
}

void add_rims(CarBuild& car) {
  auto& rules = car.root.add<Car_rim_replacement>();
  rules.Save_Name = kRimKey;
  rules.Bady = materials_of(rim_materials());
  rules.own_material = alloy_rim(0).parts()[0].material;
  for (Object* wheel : car.model.wheels) add_rims_to(car, *wheel);
}

void add_rims_to(CarBuild& car, Object& wheel) {
  Object& stock = wheel.descendant("Rim");
  // The new node takes over the stock rim's place and rotation, so the numbered rims sit exactly
  // where it did.
  Object& rims = stock.parent()->add_child("Rims", stock.local_position()).set_local_rotation(stock.local_rotation());
  rims.set_sibling_index(0);
  stock.set_parent(&rims);
  // Starts at 1 because the stock rim, number 0, has just been moved in. The lambda copies
  // `number`, so each keeps its own value after the loop has moved on.
  for (int number = 1; number < kRimCount; ++number)
    add_hidden_model(rims, fmt::format("Rim {}", number), [number] { return alloy_rim(number); });
  car.root.require<Car_rim_replacement>().wheels.push_back(rims);
}

}  // namespace content
