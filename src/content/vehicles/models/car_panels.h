#pragma once

#include "content/kit/shapes/cutting.h"
#include "content/vehicles/models/car_design.h"

namespace content {

/// The upright rectangle between two corners.
Outline box_outline(double left, double bottom, double right, double top);

/// The arch over the wheels of that axle (z), as seen from the side, front to back; smooth beside a round tyre.
Outline wheel_arch(const CarDesign& design, double axle);
/// A surface with the four wheel arches cut out.
Shape without_arches(const CarDesign& design, const Shape& surface);
/// What an open bed that reaches up to `front` (z) takes out of the hull.
Region bed_opening(const CarDesign& design, double front);

/// Where a design's windows lie on its cabin, frames included.
struct WindowRegions {
  WindowRegions(const CarDesign& design, const CarShells& shells);

  Region front, rear;
  Region side;                     ///< the right-hand side as a whole
  std::vector<Region> side_panes;  ///< the same between its pillars, from the front
};

/// A design's shells, cut into the pieces that it is built from. Of a pair, each is the right-hand one.
struct CarPanels {
  CarPanels(const CarDesign& design, const CarShells& shells);

  Shape wings;  ///< what is left of the hull
  Shape hood, trunk, front_door, back_door, front_bumper, rear_bumper;
  Shape roof;  ///< with the pillars that are painted
  Shape window_frames;
  Shape windscreen, rear_window;
  std::vector<Shape> side_windows;  ///< from the front
};

/// y of the line between a bumper and the lamps above it.
double front_bumper_top(const CarDesign& design);
double rear_bumper_top(const CarDesign& design);

}  // namespace content
