#pragma once

#include "content/accessories/frame/fitting.h"
#include "content/vehicles/models/saloon.h"

// Finding places on the saloon's skin, and laying things onto it. All is in car space.
namespace content {

inline constexpr double kRoadLevel = -kCarOriginHeight;

// The skin as seen from above, the front, behind and the right. A point that misses the car moves in until it hits.
Vec3 on_top(double x, double z);
Vec3 on_front(double x, double y);
Vec3 on_rear(double x, double y);
Vec3 on_side(double z, double y);

/// A model that stands on y = 0, stood on the top of the car and leaning with it.
Model stood_on_top(const Model& model, double x, double z);
/// Only moved.
Model placed(const Model& model, Vec3 position, Vec3 angles = {}, double scale = 1);
Model flipped(const Model& model);

// Level lines that follow the skin, `out` units clear of it. The first two run from left to right.
Path round_the_nose(double y, double half_width, double out = 0, int steps = 8);
Path round_the_tail(double y, double half_width, double out = 0, int steps = 8);
Path along_the_side(double from_z, double to_z, double y, double out = 0, int steps = 3);
/// The point that lies at a share (0..1) of a path's points.
Vec3 point_along(const Path& path, double share);

/// From where a flat thing is laid on, and so which way it reads.
struct Projection {
  Vec3 direction;
  Vec3 up = kUp;
};
inline constexpr Projection kFromFront{{0, 0, -1}}, kFromBehind{{0, 0, 1}}, kFromRight{{-1, 0, 0}},
    kFromLeft{{1, 0, 0}}, kFromAbove{{0, -1, 0}, {0, 0, -1}}, kOntoWindscreen{{0, -0.8, -0.6}},
    kOntoRearWindow{{0, -0.8, 0.6}};

/// A flat model (in the xy plane, facing −z) pressed onto a surface with its origin over `center`. What lies further
/// towards −z stands that much further off the surface.
Model wrapped(const Model& flat, const Projection& from, Vec3 center, const Shape& surface = saloon_skin());
/// The same on both sides of the car, in pieces for the doors and the body. It is mirrored on the left unless it has
/// writing on it.
Fitting on_both_sides(const Model& flat, double z, double y, bool has_writing = false);
/// Shapes along the right side, cut at the doors' edges so that each piece opens with its door; and their mirror image.
Fitting along_both_sides(const Shape& right, const Finish& finish);
/// The bare body that a flat model covers, a little larger, for an item's picture.
Model panel_under(const Model& flat, const Projection& from, Vec3 center);

}  // namespace content
