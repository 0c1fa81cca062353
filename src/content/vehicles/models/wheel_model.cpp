/*
 * Makes tyres and rims as separate models that fit together because both derive the rim's radius
 * from kRimShare. Each is built with three numbers of sides and joined into one model that grows
 * coarser with distance. The axle runs along x, and the rim's visible face looks towards positive
 * x.
 */
#include "content/vehicles/models/car_model.h"

namespace content {
namespace {

/// Sides of a wheel close to the camera, where its outline must read as round; behind the car, where it is a hand's
/// breadth of the screen; and far off, where it is a few pixels.
constexpr int kSmoothSides = 56, kFairSides = 28, kCoarseSides = 12;
constexpr double kRimShare = 0.68;  ///< of the wheel's radius

Model tyre_of(double radius, double width, int sides) {
  const double rim = radius * kRimShare, half = width / 2;
  // Pairs of radius and position along the axle, from one inner edge over the tread to the other.
  // A wheel radius of 0.5 puts the inner edges at 0.34.
  const Outline section{{rim, -half + 0.02},   {radius - 0.05, -half}, {radius, -half + 0.07},
                        {radius, half - 0.07}, {radius - 0.05, half},  {rim, half - 0.02}};
  return Model(lathe(section, sides, 70).along_x(), rubber())
      .add(cylinder(rim + 0.005, width * 0.3, sides / 2).along_x().scaled(1, 1.05, 1.05).at(-width * 0.2, 0, 0),
           0x101114)
      .add(disc(rim * 0.8, sides * 3 / 4).facing(kRight).at(0.02, 0, 0), 0x6c7078);
}

Model rim_of(double radius, double width, int sides) {
  // Static, so rims of every size and number of sides share these three materials.
  static const MaterialPtr spokes = material_of(glossy(0xd4d8de, 0.7, 0.55), "rim spokes");
  static const MaterialPtr lip = material_of(chrome(), "rim lip");
  static const MaterialPtr cap = material_of(paint(0x1b2f52), "rim cap");
  // The face is set 0.025 in from half the width, so the tyre's side stands out beyond it.
  const double rim = radius * kRimShare, face = width / 2 - 0.025;
  const Shape spoke = beam({face - 0.045, 0.05, 0.018}, {face - 0.02, rim - 0.01, rim * 0.16}, 0.045, 0.04).mirror_z();
  return Model(spoke.ring(5, kRight) + cylinder(rim * 0.3, 0.07, sides / 2).along_x().at(face - 0.045, 0, 0), spokes)
      .add(lathe({{rim + 0.012, face - 0.01},
                  {rim - 0.008, face + 0.012},
                  {rim - 0.035, face - 0.01},
                  {rim - 0.045, -0.05}},
                 sides, 70)
               .along_x(),
           lip)
      .add(cylinder(rim * 0.17, 0.03, sides / 3).along_x().at(face, 0, 0), cap);
}

}  // namespace

Model tyre_model(double radius, double width) {
  const auto sided = [&](int sides) { return tyre_of(radius, width, sides); };
  // The nesting gives 56 sides up to kSmoothWithin, 28 up to kRoundWithin and 12 beyond, which
  // needs kRoundWithin to be the larger distance.
  return sided(kSmoothSides)
      .coarse_beyond(kSmoothWithin, sided(kFairSides).coarse_beyond(kRoundWithin, sided(kCoarseSides)));
}

Model rim_model(double radius, double width) {
  const auto sided = [&](int sides) { return rim_of(radius, width, sides); };
  return sided(kSmoothSides)
      .coarse_beyond(kSmoothWithin, sided(kFairSides).coarse_beyond(kRoundWithin, sided(kCoarseSides)));
}

}  // namespace content
