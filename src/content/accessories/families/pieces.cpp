/*
 * Builds the small shapes, models and fittings that larger accessories are put together from. Flat
 * work starts as an Outline, which patch turns into a sheet at the depth of its layer; stroke and
 * polyline go through patch. Solid work joins kit shapes and pairs them with finishes in a Model.
 */
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

// Layer 2 lies at z = -0.01, and wrapped then holds it 0.01 further off the skin than layer 0.
constexpr double kLayerStep = 0.005;

}  // namespace

Outline lens_outline(LensShape shape, double size) {
  switch (shape) {
    case LensShape::kRound: return circle(size / 2, 10);
    case LensShape::kSquare: return rectangle(size * 0.85, size * 0.85);
    case LensShape::kOblong: return rectangle(size * 1.2, size * 0.55);
    case LensShape::kHexagon: return regular_polygon(6, size * 0.55);
    case LensShape::kOval: return ellipse(size * 1.25, size * 0.7, 10);
    case LensShape::kTriangle: return regular_polygon(3, size * 0.62);
    case LensShape::kStar: return star(5, size * 0.62, size * 0.3);
    case LensShape::kHeart: return resampled(heart(size * 1.1), 12);
    case LensShape::kDiamond: return regular_polygon(4, size * 0.6);
  }
  return {};
}

Model lamp_unit(LensShape shape, double size, Tint light, const Finish& housing, double depth) {
  const Outline outline = lens_outline(shape, size);
  // The lens is scaled to 80% so that a border of housing shows, and stands 0.006 before the
  // housing's face so that the two don't share a plane.
  return Model(extrude(outline, depth).at(0, 0, -depth / 2), housing)
      .add(sheet(outline).scaled(0.8).facing(kForward).at(0, 0, 0.006), lamp(light));
}

Shape patch(const Outline& outline, double x, double y, int layer) {
  return sheet(outline).at(x, y, -layer * kLayerStep);
}

Shape stroke(Vec2 from, Vec2 to, double thickness, int layer) {
  // `aside` is the direction turned a quarter, half a thickness long: from (0, 0) to (1, 0) at
  // thickness 0.2 it is (0, 0.1). The two ends must differ to give a direction.
  const Vec2 way = normalized(to - from), aside = Vec2{-way.y, way.x} * (thickness / 2);
  return patch({from - aside, to - aside, to + aside, from + aside}, 0, 0, layer);
}

Shape polyline(const Outline& points, double thickness, int layer) {
  Shape shape;
  // Each segment is a separate stroke with square ends, so bends aren't mitred. Fewer than two
  // points give an empty shape.
  for (std::size_t i = 1; i < points.size(); ++i) shape += stroke(points[i - 1], points[i], thickness, layer);
  return shape;
}

Shape block(double width, double height, double depth) { return box(width, height, depth).standing().bottomless(); }

Shape bent_tube(const Path& corners, double radius, double bend, int sides) {
  return tube(rounded_path(corners, bend, 2), radius, sides);
}

Shape level_frame(double width, double length, double thickness) {
  return rim(rectangle(width, length), thickness, thickness).turned(90, 0, 0);
}

Shape dotted_along(const Path& path, const Shape& shape, int count) {
  Shape all;
  // The half step keeps copies off both ends: a count of 4 gives shares 0.125, 0.375, 0.625 and
  // 0.875.
  for (int i = 0; i < count; ++i) all += shape.at(point_along(path, (i + 0.5) / count));
  return all;
}

Shape tassel(double length) { return cone(length * 0.28, length, 4).at(0, -length / 2, 0); }

Shape bead(double radius) { return lathe({{0, -radius}, {radius, 0}, {0, radius}}, 4, 180); }

Model spare_wheel(double radius, double width, const Finish& hub) {
  const double half = width / 2, rim = radius * 0.58;
  // The section is open at its inner radius, so the hub disc is made slightly wider than that hole
  // to leave no gap.
  const Outline section{{rim, -half}, {radius * 0.92, -half}, {radius, 0}, {radius * 0.92, half}, {rim, half}};
  return Model(lathe(section, 10, 70).along_x(), rubber())
      .add(disc(rim * 1.02, 10).facing(kRight).at(half * 0.9, 0, 0).mirror_x(), hub)
      .add(disc(rim * 0.35, 5).facing(kRight).at(half, 0, 0).mirror_x(), rubber());
}

Model bicycle(Tint color) {
  constexpr double kWheel = 0.42;
  const Vec3 back{0, kWheel, -0.65}, front{0, kWheel, 0.65}, crank{0, 0.36, -0.1}, saddle{0, 1, -0.3},
      head{0, 1.02, 0.45};
  Shape frame;
  for (const auto& [from, to] :
       {std::pair(back, crank), {back, saddle}, {crank, saddle}, {crank, head}, {saddle, head}, {head, front}}) {
    frame += rod(from, to, 0.032, 3);
  }
  const Shape wheel = torus(kWheel - 0.03, 0.035, 12, 3) + plane(0.76, 0.015).two_sided().ring(3, kUp, 120);
  return Model(frame, paint(color))
      .add(wheel.along_x().at(0, kWheel, 0).spread(2, front - back), rubber())
      .add(box(0.14, 0.06, 0.3).at(saddle + kUp * 0.08) + box(0.55, 0.04, 0.04).at(head + kUp * 0.12), kCoal);
}

Model flag_cloth(std::string_view name, const Outline& outline, std::function<void(Painter&)> paint) {
  const double span = sheet(outline).bounds().max.x;
  Shape cloth;
  for (int fold = 0; fold < 4; ++fold) {
    // A sheet has no points inside its outline to bend, so it is cut into four strips. The cuts
    // fall where the ripple peaks or crosses zero: at a span of 1 the offsets are 0, 0.07, 0,
    // -0.07 and 0, which leaves the hoist in place.
    cloth += Region().right_of(span * fold / 4).left_of(span * (fold + 1) / 4).of(sheet(outline));
  }
  const auto ripple = [span](Vec3 p) { return p + kForward * (std::sin(p.x / span * 2 * kPi) * span * 0.07); };
  return painted_panel(name, cloth.deform(ripple).two_sided(), std::move(paint));
}

Fitting own_picture(const Shape& surface, const Projection& from, Mount mount) {
  static const MaterialPtr landscape = textured(painted_texture(128, 128, [](Painter& painter) {
    painter.fill(Brush::linear({0, 0}, 0x3f8fe0, {0, 100}, 0xffd9a8))
        .circle({96, 34}, 13, 0xfff3c0)
        .polygon({{0, 104}, {52, 36}, {112, 104}}, 0x5d6487)
        .polygon({{39, 53}, {52, 36}, {67, 53}, {57, 50}, {50, 58}}, kWhite)
        .polygon({{0, 94}, {50, 102}, {128, 86}, {128, 128}, {0, 128}}, 0x3f9b4a);
  }));
  const Quat facing = look_rotation(from.direction, from.up);
  // The texture is fitted in the projection's own view, so the shape is turned into that view and
  // back again.
  const Shape fitted = surface.inflated(0.014).turned(inverse(facing)).uv_fitted().turned(facing);
  // The empty model still makes a piece on `mount`, and that piece is what the part "Picture"
  // hangs on.
  return Fitting({}, mount).part("Picture", {}, {fitted, landscape});
}

}  // namespace content
