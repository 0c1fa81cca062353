#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "content/content.h"
#include "engine/core/color.h"

namespace content {

/// A colour, given as a `Color` or as 0xRRGGBB.
struct Tint : Color {
  constexpr Tint(Color color) : Color(color) {}
  constexpr Tint(std::uint32_t hex) : Color(rgb(hex)) {}
};

/// The triangles of a shape. The front of (a, b, c) is the side that cross(b − a, c − a) points to.
struct Geometry {
  struct Point {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
  };

  std::vector<Point> points;
  std::vector<std::uint32_t> indices;

  std::uint32_t add_point(Vec3 position, Vec3 normal = {}, Vec2 uv = {});
  /// Leaves out a triangle with two corners in one place.
  void add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// Joins the last `rows` × `columns` points, added row by row. The front is cross(along a row, to the next row).
  void add_grid(int rows, int columns);
  /// Of the triangle that starts at that index; as long as twice its area.
  Vec3 face_normal(std::size_t first) const;
  Vec3 face_center(std::size_t first) const;
  /// Positive for a closed shape that faces outwards.
  double volume() const;
};

/// A piece of a model. A shape never changes: each method gives a new one, and steps apply in the order written, about
/// the origin. Copying, moving, turning, scaling and colouring cost next to nothing.
class Shape {
 public:
  Shape();
  explicit Shape(Geometry geometry);
  Shape(const Shape&);
  Shape& operator=(const Shape&);
  ~Shape();

  /// Moved by that much.
  [[nodiscard]] Shape at(double x, double y, double z) const;
  [[nodiscard]] Shape at(Vec3 offset) const;
  [[nodiscard]] Shape turned(double pitch, double yaw, double roll) const;
  [[nodiscard]] Shape turned(Quat rotation) const;
  [[nodiscard]] Shape posed(const Pose& pose) const;
  [[nodiscard]] Shape scaled(double factor) const;
  [[nodiscard]] Shape scaled(double x, double y, double z) const;
  /// Lays an upright shape down, its top towards +x, +z or any direction.
  [[nodiscard]] Shape along_x() const;
  [[nodiscard]] Shape along_z() const;
  [[nodiscard]] Shape along(Vec3 direction) const;
  /// Turns a flat shape's front (−z) towards that direction, keeping it upright.
  [[nodiscard]] Shape facing(Vec3 direction) const;
  /// Raised or lowered until its lowest point is at y = 0.
  [[nodiscard]] Shape standing() const;

  /// The shape together with its mirror image.
  [[nodiscard]] Shape mirror_x() const;
  [[nodiscard]] Shape mirror_y() const;
  [[nodiscard]] Shape mirror_z() const;
  /// Only the mirror image.
  [[nodiscard]] Shape flipped_x() const;
  /// `count` copies, each `step` on from the last.
  [[nodiscard]] Shape repeat(int count, Vec3 step) const;
  /// The same, centred on where the shape is.
  [[nodiscard]] Shape spread(int count, Vec3 step) const;
  /// `count` copies turned about an axis through the origin: all round, or from 0 to `sweep` degrees.
  [[nodiscard]] Shape ring(int count, Vec3 axis = kUp, double sweep = 360) const;
  [[nodiscard]] Shape operator+(const Shape& other) const;
  Shape& operator+=(const Shape& other);

  /// Moves every point; normals follow, and hard edges stay hard.
  [[nodiscard]] Shape deform(const std::function<Vec3(Vec3)>& move) const;
  /// Narrowed (or widened) towards the top, by these factors in x and z.
  [[nodiscard]] Shape tapered(double top_x, double top_z) const;
  /// Curved about an upright axis at z = `radius`: the ends of something long in x swing towards that axis.
  [[nodiscard]] Shape bent(double radius) const;
  /// Every point pushed at random by up to `amount`: rocks, foliage, scrap.
  [[nodiscard]] Shape roughened(double amount, int seed = 1) const;
  /// Every point moved along its normal: lifts a patch off the surface that it was cut from.
  [[nodiscard]] Shape inflated(double distance) const;
  /// Each triangle split in four, that many times, to give `deform` and `colored_by` points to work on.
  [[nodiscard]] Shape subdivided(int times = 1) const;
  /// What lies on the side of the plane that `keep` points to. The cut is left open.
  [[nodiscard]] Shape clipped(Vec3 point_on_plane, Vec3 keep) const;
  /// The triangles that pass a test of their centre and normal.
  [[nodiscard]] Shape where(const std::function<bool(Vec3 center, Vec3 normal)>& test) const;
  /// Without the faces that look down: nobody sees under a building.
  [[nodiscard]] Shape bottomless() const;
  [[nodiscard]] Shape inside_out() const;
  [[nodiscard]] Shape two_sided() const;
  /// Shaded as one curved surface, except across edges sharper than `crease` degrees.
  [[nodiscard]] Shape smooth(double crease = 60) const;
  [[nodiscard]] Shape faceted() const;

  /// Colours multiply each other and the finish's own.
  [[nodiscard]] Shape colored(Tint color) const;
  [[nodiscard]] Shape colored_by(const std::function<Color(Vec3 position)>& color) const;
  /// With hard edges between the triangles.
  [[nodiscard]] Shape faces_colored_by(const std::function<Color(Vec3 center, Vec3 normal)>& color) const;
  [[nodiscard]] Shape gradient(Tint bottom, Tint top) const;

  /// A repeating texture laid on from the nearest axis, one tile to that many units, starting at the origin.
  [[nodiscard]] Shape uv_tiled(double tile_width, double tile_height) const;
  /// One whole picture across the shape, upright for somebody who looks at the side that faces `front`.
  [[nodiscard]] Shape uv_fitted(Vec3 front = -kForward) const;
  /// Maps uv 0..1 to that part of the texture; beyond 1 it repeats.
  [[nodiscard]] Shape uv_rect(Vec2 top_left, Vec2 bottom_right) const;

  Bounds bounds() const;
  int triangle_count() const;
  /// With every step applied.
  Geometry geometry() const;
  void append_to(Geometry& target) const;

 private:
  Shape transformed(const Mat3& matrix) const;

  std::shared_ptr<Geometry> source_;
  Mat3 matrix_{1};
  Vec3 offset_;
  Color color_;
};

}  // namespace content
