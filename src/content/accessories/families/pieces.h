#pragma once

#include "content/accessories/families/motifs.h"
#include "content/accessories/families/surfaces.h"
#include "content/kit/shapes/cutting.h"

// Small things that many accessories are made of.
namespace content {

enum class LensShape { kRound, kSquare, kOblong, kHexagon, kOval, kTriangle, kStar, kHeart, kDiamond };

/// About `size` across.
Outline lens_outline(LensShape shape, double size);
/// A lit lens in a housing, facing +z, with its back at z = −depth.
Model lamp_unit(LensShape shape, double size, Tint light, const Finish& housing = chrome(), double depth = 0.1);

/// A flat patch for `wrapped`; a higher layer lies on a lower one.
Shape patch(const Outline& outline, double x = 0, double y = 0, int layer = 0);
/// The same, from one point to another.
Shape stroke(Vec2 from, Vec2 to, double thickness, int layer = 0);
Shape polyline(const Outline& points, double thickness, int layer = 0);

/// A box that stands on y = 0 and has no underside.
Shape block(double width, double height, double depth);
/// A thin tube through corners that are rounded off.
Shape bent_tube(const Path& corners, double radius, double bend = 0.15, int sides = 5);
/// A square tube round a level rectangle at y = 0.
Shape level_frame(double width, double length, double thickness);
/// A copy of a shape at each of that many even steps along a path.
Shape dotted_along(const Path& path, const Shape& shape, int count);
/// Hangs from the origin.
Shape tassel(double length);
/// A cheap ball of 8 faces.
Shape bead(double radius);

/// A plain wheel on the x axis.
Model spare_wheel(double radius, double width, const Finish& hub = metal());
/// Stands on y = 0, along z.
Model bicycle(Tint color);
/// A cloth with its hoist at x = 0, flying towards +x. Both sides carry the picture.
Model flag_cloth(std::string_view name, const Outline& outline, std::function<void(Painter&)> paint);

/// A surface for the player's own picture: the part "Picture", which shows a landscape until its material is replaced.
Fitting own_picture(const Shape& surface, const Projection& from, Mount mount);

}  // namespace content
