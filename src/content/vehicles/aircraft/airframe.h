#pragma once

#include "content/kit/model.h"
#include "content/kit/shapes/cutting.h"

// The pieces that aircraft are put together from. They point along +z; of a pair, each is the right-hand one.
namespace content {

/// A cross-section of a fuselage.
struct Station {
  double z, width, height;
  double y = 0;  ///< of its middle
};

/// `squareness` 2 is round.
Shape fuselage(const std::vector<Station>& stations, double squareness = 2, int sides = 14);

/// A tapered aerofoil between two chords, each given by its leading edge.
struct WingPlan {
  Vec3 root;
  double root_chord;
  Vec3 tip;
  double tip_chord;

  /// The stretch between those shares of its span.
  WingPlan between(double from, double to) const;
};

/// It may lie flat or stand upright, as a fin.
Shape aerofoil(const WingPlan& plan, double thickness = 0.11);

/// What an outline (z, y) covers on both flanks of a surface, lifted off it.
Shape on_flanks(const Shape& surface, const Outline& outline, double lift = 0.03);

Model aircraft_wheel(double radius);
/// Blades in the xy plane, with tips of another colour, round a spinner.
Model propeller(int blades, double radius);
/// Blades in the xz plane round a hub.
Model rotor(int blades, double radius);
/// An engine pod with its fan, centred on the origin.
Model jet_pod(double radius, double length, Tint color);
/// A green lamp there and a red one on the other side.
Model navigation_lamps(Vec3 right_hand, double radius);

}  // namespace content
