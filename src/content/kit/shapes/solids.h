#pragma once

#include "content/kit/shapes/outline.h"
#include "content/kit/shapes/shape.h"

namespace content {

// Solids are centred on the origin, and round ones stand upright along y.

/// Each face carries the whole texture.
Shape box(double width, double height, double depth);
/// From one corner to the opposite one.
Shape box_between(Vec3 corner, Vec3 opposite);
/// With flat cut edges that catch the light; 44 triangles.
Shape bevel_box(double width, double height, double depth, double bevel);
/// With smooth round edges; 44 triangles at 1 step, 92 at 2, 156 at 3.
Shape rounded_box(double width, double height, double depth, double radius, int steps = 2);
/// A ramp that rises towards +z.
Shape wedge(double width, double height, double depth);
Shape cylinder(double radius, double height, int sides = 12);
Shape cone(double radius, double height, int sides = 12);
Shape frustum(double bottom_radius, double top_radius, double height, int sides = 12);
/// A hollow cylinder.
Shape pipe(double outer_radius, double inner_radius, double height, int sides = 12);
Shape sphere(double radius, int sides = 12);
/// By its whole width, height and depth.
Shape ellipsoid(double width, double height, double depth, int sides = 12);
/// The upper half of a sphere, standing on y = 0.
Shape dome(double radius, int sides = 12);
/// `height` includes both round ends.
Shape capsule(double radius, double height, int sides = 10);
/// Lies flat; `radius` is to the middle of its tube.
Shape torus(double radius, double tube_radius, int sides = 16, int tube_sides = 8);
/// A round bar from one point to another.
Shape rod(Vec3 from, Vec3 to, double radius, int sides = 8);
/// A square bar from one point to another.
Shape beam(Vec3 from, Vec3 to, double width, double height);

// Flat shapes have one side. They stand in the xy plane and face −z, from where their texture reads rightly.

Shape quad(double width, double height);
Shape disc(double radius, int sides = 16);
/// A filled outline, concave or not.
Shape sheet(const Outline& outline);
/// A flat face through corners in space, which run clockwise when seen from its front.
Shape facet(const Path& corners);
/// Lies flat and faces up; the top of its texture is towards +z.
Shape plane(double width, double depth, int columns = 1, int rows = 1);
/// A flat strip that follows a path and faces up: roads, lane marks. v grows by 1 for each `width` of its length.
Shape ribbon(const Path& path, double width);

/// An outline as seen from behind (x, y), given a depth along z.
Shape extrude(const Outline& outline, double depth, double bevel = 0);
/// An outline as seen from the right (z, y), given a width along x.
Shape extrude_x(const Outline& profile, double width, double bevel = 0);
/// An outline as seen from above (x, z), raised from y = 0.
Shape extrude_up(const Outline& plan, double height, double bevel = 0);
/// A frame that runs just inside an outline, with a depth along z.
Shape rim(const Outline& outline, double width, double depth);
/// Spins a profile of (radius, y) points about y. Start and end at radius 0 to close it. Corners sharper than `crease`
/// degrees stay hard.
Shape lathe(const Outline& profile, int sides = 16, double crease = 40);
/// A round bar along a path; smooth the path with `spline` or `rounded_path`. A path that ends where it starts is a
/// loop.
Shape tube(const Path& path, double radius, int sides = 8);
/// The same, thinning from one end to the other: horns, tails, branches.
Shape tapered_tube(const Path& path, double first_radius, double last_radius, int sides = 8);
/// A closed cross-section (x right, y up, looking along the path) carried along a path: bumpers, kerbs, rails.
Shape sweep(const Outline& section, const Path& path, double crease = 40);

struct LoftOptions {
  int steps = 1;       ///< pieces between each two sections; more than 1 follows a smooth curve through them
  double crease = 50;  ///< degrees; sharper edges stay hard
  bool closed = true;  ///< each section is a ring; otherwise the loft is a sheet
  bool caps = true;    ///< fills the first and last ring
};

/// A cross-section in the upright plane at `z`.
struct Section {
  double z = 0;
  Outline outline;
  Vec2 center;
};

/// A skin through cross-sections, facing outwards. Point i of each joins point i of the next.
Shape loft(const std::vector<Section>& sections, const LoftOptions& options = {});
/// The same through ribs anywhere in space, which all have the same number of points. A sheet faces its convex side.
Shape skin(const std::vector<Path>& ribs, const LoftOptions& options = {});
/// A smooth patch over u and v in 0..1, which are its uv too. From its front, u runs right and v runs down.
Shape surface(int u_steps, int v_steps, const std::function<Vec3(double u, double v)>& point);

}  // namespace content
