/*
 * Holds the triangle lists that shapes are built from and the cheap operations on a shape. A shape
 * is a shared Geometry plus a matrix, an offset and a colour; moving, turning, scaling and
 * colouring change those three on a copy and leave the points alone. append_to is where they are
 * finally applied to points, normals, colours and winding, and joining, repeating and geometry()
 * all go through it. Only operator+= ever writes to a shared source, and only when nobody else
 * holds it.
 */
#include "content/kit/shapes/shape.h"

#include <algorithm>

namespace content {

std::uint32_t Geometry::add_point(Vec3 position, Vec3 normal, Vec2 uv) {
  points.push_back({position, normal, uv});
  return points.size() - 1;
}

// Compares places, not indices, with a limit of 1e-8 units. A grid row drawn together into one
// place therefore yields one triangle per cell instead of two. Thin triangles with three separate
// corners stay.
void Geometry::add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto apart = [&](std::uint32_t i, std::uint32_t j) {
    const Vec3 gap = points[i].position - points[j].position;
    return dot(gap, gap) > 1e-16;
  };
  if (apart(a, b) && apart(b, c) && apart(c, a)) indices.insert(indices.end(), {a, b, c});
}

void Geometry::add_grid(int rows, int columns) {
  // The grid's points must be the last ones added, with nothing after them.
  const std::uint32_t first = points.size() - rows * columns;
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      // a and b lie along one row, d and c below them in the next. With 3 columns and first = 0,
      // the first cell has a = 0, b = 1, d = 3 and c = 4.
      const std::uint32_t a = first + row * columns + column, b = a + 1, d = a + columns, c = d + 1;
      // Splitting along the shorter diagonal keeps a symmetrical surface symmetrical.
      if (distance(points[a].position, points[c].position) <= distance(points[b].position, points[d].position) + 1e-9) {
        // Equal diagonals end up here thanks to the 1e-9, so rounding cannot switch the split from
        // cell to cell.
        add_triangle(a, b, c);
        add_triangle(a, c, d);
      } else {
        add_triangle(a, b, d);
        add_triangle(b, c, d);
      }
    }
  }
}

Vec3 Geometry::face_normal(std::size_t first) const {
  const Vec3 a = points[indices[first]].position;
  return cross(points[indices[first + 1]].position - a, points[indices[first + 2]].position - a);
}

Vec3 Geometry::face_center(std::size_t first) const {
  return (points[indices[first]].position + points[indices[first + 1]].position + points[indices[first + 2]].position) /
         3;
}

// Adds up a pyramid from the middle to each face. The normal is twice the area long and a pyramid
// is a third of base times height, hence the 6: a cube of side 2 sums to 48 and gives 8. Measuring
// from the middle keeps the terms small far from the origin.
double Geometry::volume() const {
  Vec3 middle;
  for (const Point& point : points) middle += point.position / points.size();
  double sum = 0;
  for (std::size_t i = 0; i < indices.size(); i += 3) sum += dot(face_center(i) - middle, face_normal(i));
  return sum / 6;
}

// Without a source the shape is empty, which bounds, triangle_count, geometry and append_to each
// check for.
Shape::Shape() = default;
Shape::Shape(Geometry geometry) : source_(std::make_shared<Geometry>(std::move(geometry))) {}
Shape::Shape(const Shape&) = default;
Shape& Shape::operator=(const Shape&) = default;
Shape::~Shape() = default;

// The new matrix goes on the left so that it acts after the earlier steps, and it acts on the
// offset too. at(1, 0, 0).scaled(2) ends up at x = 2, scaled(2).at(1, 0, 0) at x = 1.
Shape Shape::transformed(const Mat3& matrix) const {
  Shape result = *this;
  result.matrix_ = matrix * matrix_;
  result.offset_ = matrix * offset_;
  return result;
}

Shape Shape::at(double x, double y, double z) const { return at({x, y, z}); }

Shape Shape::at(Vec3 offset) const {
  Shape result = *this;
  result.offset_ += offset;
  return result;
}

Shape Shape::turned(double pitch, double yaw, double roll) const { return turned(euler(pitch, yaw, roll)); }
Shape Shape::turned(Quat rotation) const { return transformed(glm::mat3_cast(rotation)); }
Shape Shape::posed(const Pose& pose) const { return turned(pose.rotation).at(pose.position); }
Shape Shape::scaled(double factor) const { return scaled(factor, factor, factor); }
Shape Shape::scaled(double x, double y, double z) const { return transformed({x, 0, 0, 0, y, 0, 0, 0, z}); }
// Matrices are written column by column: here x goes to -y and y to +x. Both this and along_z are
// pure turns, so the winding stays.
Shape Shape::along_x() const { return transformed({0, -1, 0, 1, 0, 0, 0, 0, 1}); }
Shape Shape::along_z() const { return transformed({1, 0, 0, 0, 0, 1, 0, -1, 0}); }
Shape Shape::along(Vec3 direction) const { return turned(from_to_rotation(kUp, direction)); }

Shape Shape::facing(Vec3 direction) const {
  // Straight up or down has no level part, and kUp would lie along the view, so kForward serves as
  // up.
  const bool level = length(flat(normalized(direction))) > 1e-6;
  return turned(look_rotation(-direction, level ? kUp : kForward));
}

Shape Shape::standing() const { return at(0, -bounds().min.y, 0); }
Shape Shape::mirror_x() const { return *this + flipped_x(); }
Shape Shape::mirror_y() const { return *this + scaled(1, -1, 1); }
Shape Shape::mirror_z() const { return *this + scaled(1, 1, -1); }
Shape Shape::flipped_x() const { return scaled(-1, 1, 1); }

Shape Shape::repeat(int count, Vec3 step) const {
  Geometry all;
  for (int i = 0; i < count; ++i) at(step * i).append_to(all);
  return Shape(std::move(all));
}

// 4 copies with a step of 2 start at -3 and stand at -3, -1, 1 and 3. Dividing by 2.0 keeps the
// half steps.
Shape Shape::spread(int count, Vec3 step) const { return at(step * ((1 - count) / 2.0)).repeat(count, step); }

Shape Shape::ring(int count, Vec3 axis, double sweep) const {
  // A full circle has as many gaps as copies, or the last would cover the first: 4 copies stand at
  // 0, 90, 180 and 270. Over a sweep of 90 they stand at 0, 30, 60 and 90. A single copy still
  // needs one gap to divide by.
  const int gaps = std::abs(sweep) >= 360 ? count : std::max(count - 1, 1);
  Geometry all;
  for (int i = 0; i < count; ++i) turned(angle_axis(sweep * i / gaps, axis)).append_to(all);
  return Shape(std::move(all));
}

Shape Shape::operator+(const Shape& other) const {
  Geometry both = geometry();
  other.append_to(both);
  return Shape(std::move(both));
}

Shape& Shape::operator+=(const Shape& other) {
  // Growing in place keeps a long run of additions linear.
  const bool plain = matrix_ == Mat3{1} && offset_ == Vec3{} && color_ == kWhite;
  // Appending in place needs a source with no other owner, or other shapes would change too, and
  // no pending matrix, offset or colour, which would then also act on the added points. Adding a
  // shape to itself would grow the list being read. An empty shape has a use count of 0 and takes
  // the slow way.
  if (source_.use_count() != 1 || !plain || &other == this) return *this = *this + other;
  other.append_to(*source_);
  return *this;
}

Shape Shape::colored(Tint color) const {
  Shape result = *this;
  result.color_ = color_ * color;
  return result;
}

// Walks every point on each call, including points that no triangle uses.
Bounds Shape::bounds() const {
  Bounds box;
  if (!source_) return box;
  for (const Geometry::Point& point : source_->points) box.add(matrix_ * point.position + offset_);
  return box;
}

int Shape::triangle_count() const { return source_ ? static_cast<int>(source_->indices.size() / 3) : 0; }

Geometry Shape::geometry() const {
  Geometry result;
  if (source_) {
    result.points.reserve(source_->points.size());
    result.indices.reserve(source_->indices.size());
  }
  append_to(result);
  return result;
}

void Shape::append_to(Geometry& target) const {
  if (!source_) return;
  // A mirroring matrix turns the winding round and also flips the sign of the cofactors. For
  // scaled(-1, 1, 1) they are (1, -1, -1), and the factor -1 makes them (-1, 1, 1), as the normals
  // need.
  const bool mirrors = glm::determinant(matrix_) < 0;
  // The cofactors turn normals rightly, even when an axis is squashed flat.
  const Mat3 for_normals =
      Mat3(cross(matrix_[1], matrix_[2]), cross(matrix_[2], matrix_[0]), cross(matrix_[0], matrix_[1])) *
      (mirrors ? -1.0 : 1.0);
  const std::uint32_t first = target.points.size();
  for (const Geometry::Point& point : source_->points) {
    target.points.push_back(
        {matrix_ * point.position + offset_, normalized(for_normals * point.normal), point.uv, point.color * color_});
  }
  const std::vector<std::uint32_t>& indices = source_->indices;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    target.indices.push_back(first + indices[i]);
    // Swapping the last two corners under a mirror, (0, 1, 2) to (0, 2, 1), keeps the front on the
    // outside.
    target.indices.push_back(first + indices[i + (mirrors ? 2 : 1)]);
    target.indices.push_back(first + indices[i + (mirrors ? 1 : 2)]);
  }
}

}  // namespace content
