#pragma once

#include "content/kit/model.h"

// The places that the garage's car can stand in. Each has its floor at y = 0 and the car's spot at the origin.
namespace content {

inline constexpr double kRoomReach = 22;  ///< from the middle to each wall

Model workshop_model();
Model workshop_roof_model();
Model courtyard_model();
Model rooftop_model();
Model rooftop_canopy_model();
Model oasis_model();

enum class Wall { kAhead, kRight, kBehind, kLeft };

/// Sets something that was drawn against the plane z = 0, facing −z, against that side of the room.
void line_wall(Model& room, Wall side, const Model& furnishing);

/// A square floor of flags, each of a slightly different shade, and darker away from the middle.
Shape flagged_floor(double reach, int flags_across, Tint even, Tint odd, double edge_shade);

/// A flat ring on the floor.
Shape floor_ring(double inner_radius, double outer_radius, int sides = 48);

}  // namespace content
