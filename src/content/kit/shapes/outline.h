#pragma once

#include <array>
#include <vector>

#include "content/content.h"
#include "engine/core/math.h"

namespace content {

/// Points in a plane, x right and y up. A closed outline does not repeat its first point, and may run either way.
using Outline = std::vector<Vec2>;
/// Points in space.
using Path = std::vector<Vec3>;

// Ready-made outlines are centred on the origin.
Outline rectangle(double width, double height);
Outline rounded_rect(double width, double height, double radius, int corner_steps = 3);
Outline circle(double radius, int sides = 16);
Outline ellipse(double width, double height, int sides = 16);
/// Between an ellipse (`squareness` 2) and a rectangle (8 and more): a good cross-section for bodies and cushions.
Outline squircle(double width, double height, double squareness = 4, int sides = 16);
/// With a corner at the top.
Outline regular_polygon(int corners, double radius);
Outline star(int tips, double outer_radius, double inner_radius);
Outline heart(double width);
/// Points up.
Outline arrow(double length, double shaft_width, double head_width, double head_length);
/// A doorway standing on y = 0, with a pointed Persian top.
Outline pointed_arch(double width, double height, int steps = 5);
/// Open; angles run from +x towards +y.
Outline arc(Vec2 center, double radius, double from_angle, double to_angle, int steps = 8);

/// One after the other.
Outline joined(std::initializer_list<Outline> pieces);
/// Closes a right half with its mirror image.
Outline mirrored(const Outline& right_half);
Outline moved(Outline outline, Vec2 by);
Outline stretched(Outline outline, Vec2 factors);
Outline rotated(Outline outline, double angle);
/// Every edge of a closed outline moved inwards; a negative distance grows it.
Outline inset(const Outline& outline, double distance);
/// Rounds each corner off; the ends of an open line stay.
Outline rounded(const Outline& outline, double radius, int steps = 3, bool closed = true);
Path rounded_path(const Path& path, double radius, int steps = 3, bool closed = false);
/// A smooth curve through the points, with `steps` pieces between each two.
Outline curve(const Outline& points, int steps = 4, bool closed = false);
Path spline(const Path& points, int steps = 4, bool closed = false);
/// That many points, evenly spaced round a closed outline.
Outline resampled(const Outline& outline, int count);
/// The outline in the upright plane at that z.
Path at_depth(const Outline& outline, double z);
/// The outline laid flat at that height: its y becomes z.
Path at_height(const Outline& outline, double y);
Path helix(double radius, double height, double turns, int steps_per_turn = 10);

/// Positive when the outline runs from +x towards +y.
double signed_area(const Outline& outline);
/// Fills an outline that does not cross itself. Each triangle runs the way the outline does.
std::vector<std::array<int, 3>> triangulate(const Outline& outline);

}  // namespace content
