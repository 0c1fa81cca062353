/*
 * Checks the geometry that the content kit builds, and the models made from it. Shape tests turn
 * each Shape into a Geometry, then compare point normals with triangle winding; solids must also
 * close and hold a known volume. Model tests compare part counts, triangle counts and bounds, and
 * the last one also draws a model before and after folding.
 */
#include <map>

#include "content/kit/model.h"
#include "engine/render/capture.h"
#include "support/engine_test.h"

namespace content {
namespace {

/// Every edge is met once in each direction.
bool is_closed(const Geometry& geometry) {
  using Place = std::array<long, 3>;
  // Corners match by place, not index, since points with different normals may share one. The
  // 0.123 moves round values off the rounding boundary: 0.00005 becomes 0.623 and rounds to 1
  // despite noise, where a bare 0.5 could go either way.
  const auto place = [&](std::size_t corner) {
    const Vec3 p = geometry.points[geometry.indices[corner]].position * 1e4 + 0.123;
    return Place{std::lround(p.x), std::lround(p.y), std::lround(p.z)};
  };
  std::map<std::pair<Place, Place>, int> balance;
  for (std::size_t i = 0; i < geometry.indices.size(); ++i) {
    // The next corner stays within the triangle: for i = 5 it is 3 + 0 = 3.
    const Place from = place(i), to = place(i - i % 3 + (i + 1) % 3);
    ++balance[{from, to}];
    // A neighbour running the edge the other way cancels both entries. A hole leaves 1 and -1, and
    // two faces wound alike leave 2 and -2.
    --balance[{to, from}];
  }
  return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

// Above 0.3, a smooth normal may lean about 72 degrees from its face. A failed ASSERT leaves only
// this helper, so the calling test goes on to its next shape.
void expect_normals_on_the_front(const Geometry& geometry) {
  for (std::size_t i = 0; i < geometry.indices.size(); ++i) {
    ASSERT_GT(dot(geometry.points[geometry.indices[i]].normal, normalized(geometry.face_normal(i - i % 3))), 0.3);
  }
}

TEST(Shapes, SolidsAreClosedFaceOutwardsAndHoldTheirVolume) {
  const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // Volumes follow from the arguments: the L outline has area 3, so a depth of 2 gives 6; the
  // mirrored wedge holds 3, doubled by the scaling and again by its mirrored copy, 12.
  const struct {
    const char* name;
    Shape shape;
    double volume;
  } solids[] = {
      {"box", box(1, 2, 3), 6},
      {"bevelled box", bevel_box(1, 2, 3, 0.05), 6},
      {"rounded box", rounded_box(2, 2, 2, 1, 8), 4.19},
      {"wedge", wedge(1, 2, 3), 3},
      {"cylinder", cylinder(1, 2, 48), 6.28},
      {"cone", cone(1, 3, 48), 3.14},
      {"pipe", pipe(2, 1, 1, 48), 9.42},
      {"sphere", sphere(1, 32), 4.19},
      {"dome", dome(1, 32), 2.09},
      {"capsule", capsule(1, 4, 32), 10.47},
      {"torus", torus(2, 0.5, 32, 24), 9.87},
      {"concave extrusion", extrude(ell, 2), 6},
      {"bevelled extrusion", extrude_up(ell, 2, 0.05), 6},
      {"rim", rim(rectangle(4, 4), 1, 1), 12},
      {"lathe from the top down", lathe({{0, 1}, {1, 1}, {1, 0}, {0, 0}}, 48), 3.14},
      {"loft backwards", loft({{3, rectangle(1, 1)}, {1, rectangle(1, 1)}, {0, rectangle(1, 1)}}, {.steps = 3}), 3},
      {"tube round corners", tube({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 2, 2}}, 0.2, 32), 0.754},
      {"swept loop", sweep(rectangle(1, 1), {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}, {0, 0, 0}}), 16},
      {"mirrored", wedge(1, 2, 3).turned(10, 20, 30).scaled(1, 2, 1).at(5, 0, 0).mirror_x(), 12},
      {"ringed", box(1, 1, 1).at(3, 0, 0).ring(5), 5},
      {"tapered", box(2, 3, 2).subdivided().tapered(0.5, 1), 9},
  };
  for (const auto& [name, shape, volume] : solids) {
    SCOPED_TRACE(name);
    const Geometry geometry = shape.geometry();
    EXPECT_TRUE(is_closed(geometry));
    EXPECT_NEAR(geometry.volume(), volume, volume * 0.025);
    expect_normals_on_the_front(geometry);
  }
}

TEST(Shapes, FlatShapesFaceTheWayTheySay) {
  const std::pair<Shape, Vec3> flats[] = {
      {quad(1, 2), -kForward},
      {sheet(star(5, 2, 1)), -kForward},
      {disc(1).facing(kRight), kRight},
      {plane(2, 2, 2, 2), kUp},
      {ribbon({{0, 0, 0}, {0, 0, 5}, {4, 0, 9}}, 1), kUp},
      {surface(2, 2, [](double u, double v) { return Vec3{u, -v, 0}; }), -kForward},
  };
  for (const auto& [shape, front] : flats) {
    const Geometry geometry = shape.geometry();
    // Without triangles the checks below would have nothing to fail on.
    ASSERT_FALSE(geometry.indices.empty());
    for (const Geometry::Point& point : geometry.points) EXPECT_TRUE(near(point.normal, front));
    expect_normals_on_the_front(geometry);
  }
}

TEST(Shapes, ProfilesAndCutsLandOnTheirAxes) {
  // Unequal legs tell the axes apart: extrude_x() lays the 3 along z and the 2 up y, while
  // extrude_up() lays them along x and z.
  const Outline corner{{0, 0}, {3, 0}, {0, 2}};
  EXPECT_TRUE(near(extrude_x(corner, 1).bounds().max, {0.5, 2, 3}));
  EXPECT_TRUE(near(extrude_up(corner, 1).bounds().max, {3, 1, 2}));
  EXPECT_TRUE(near(box(2, 2, 2).clipped({0.5, 0, 0}, kRight).bounds().min, {0.5, -1, -1}));
}

TEST(Models, PlainFinishesShareDrawsAndACopyDoesNotChangeItsSource) {
  Model model;
  for (const Finish& finish : {matte(0xff0000), paint(0x00ff00), chrome(), rubber(), lamp(0xffffff), glass()}) {
    model.add(box(1, 1, 1).at(2, 0, 0), finish);
  }
  EXPECT_EQ(model.parts().size(), 3u);

  Model both_sides = model;
  // Mirroring keeps the first half: the box from 1.5 to 2.5 gains a twin from -2.5 to -1.5.
  both_sides.mirror_x();
  EXPECT_EQ(both_sides.triangle_count(), 2 * model.triangle_count());
  EXPECT_DOUBLE_EQ(both_sides.bounds().min.x, -2.5);
  EXPECT_DOUBLE_EQ(model.bounds().min.x, 1.5);
}

using FoldedModels = EngineTest;

TEST_F(FoldedModels, MatteShapesDrawnWithTheGlossyOnesLookTheSame) {
  Model model(box(1, 1, 1).at(-0.6, 0, 0), matte(0xc03020));
  model.add(sphere(0.5).at(0.6, 0, 0), chrome()).add(box(0.4, 0.4, 0.4).at(0, 0.6, 0), glass());
  Model folded = model;
  folded.fold_matte_into_glossy();
  EXPECT_EQ(folded.parts().size(), model.parts().size() - 1);
  EXPECT_EQ(folded.triangle_count(), model.triangle_count());

  const Image before = picture_of(model.parts()), after = picture_of(folded.parts());
  int unlike = 0;
  for (std::size_t i = 0; i < before.pixels.size(); ++i) {
    const Rgba p = before.pixels[i], q = after.pixels[i];
    unlike += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 3;
  }
  EXPECT_LT(unlike, 10);
  // Something wholly matte stays as it is.
  Model dull(box(1, 1, 1), matte(0x808080));
  const MeshParts parts = dull.parts();
  dull.fold_matte_into_glossy();
  ASSERT_EQ(dull.parts().size(), 1u);
  EXPECT_EQ(dull.parts().front().mesh, parts.front().mesh);
  EXPECT_EQ(dull.parts().front().material, parts.front().material);
}

}  // namespace
}  // namespace content
