#pragma once

#include <optional>
#include <vector>

#include "content/kit/shapes/outline.h"
#include "content/kit/shapes/shape.h"

namespace content {

/// A convex piece of space, with which panels, windows and stickers are cut out of a curved surface.
class Region {
 public:
  /// What a convex outline covers, right through: seen from the right (z, y), from behind (x, y), from above (x, z).
  static Region from_side(const Outline& outline);
  static Region from_end(const Outline& outline);
  static Region from_above(const Outline& outline);

  /// Only on that side of a plane.
  [[nodiscard]] Region beyond(Vec3 point_on_plane, Vec3 keep) const;
  [[nodiscard]] Region right_of(double x) const { return beyond({x, 0, 0}, kRight); }
  [[nodiscard]] Region left_of(double x) const { return beyond({x, 0, 0}, -kRight); }
  [[nodiscard]] Region above(double y) const { return beyond({0, y, 0}, kUp); }
  [[nodiscard]] Region below(double y) const { return beyond({0, y, 0}, -kUp); }
  [[nodiscard]] Region ahead_of(double z) const { return beyond({0, 0, z}, kForward); }
  [[nodiscard]] Region behind(double z) const { return beyond({0, 0, z}, -kForward); }
  /// Every face moved inwards; a negative distance grows it.
  [[nodiscard]] Region shrunk(double distance) const;
  [[nodiscard]] Region flipped_x() const;

  /// The part of a shape inside it, and the part outside.
  Shape of(const Shape& shape) const;
  Shape cut_from(const Shape& shape) const;
  /// Removes that part from `shape` and returns it, with a slit of `gap` between the two.
  Shape take_from(Shape& shape, double gap = 0) const;

 private:
  struct Plane {
    Vec3 inwards;
    double offset = 0;
  };

  static Region prism(const Outline& outline, Vec3 first_axis, Vec3 second_axis);
  void split(const Shape& shape, Geometry* inside, Geometry* outside) const;

  std::vector<Plane> planes_;
};

/// The back and the edges that turn a sheet into a slab of that thickness.
Shape backing(const Shape& sheet, double thickness);

struct SurfacePoint {
  Vec3 position, normal;
};
/// Where a ray first meets a shape, from either side.
std::optional<SurfacePoint> first_hit(const Shape& shape, Vec3 origin, Vec3 direction);

}  // namespace content
