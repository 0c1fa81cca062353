#include "engine/ui/draw_list.h"

#include "engine/core/random.h"
#include "engine/ui/glyph_atlas.h"
#include "support/engine_test.h"

namespace engine::ui {
namespace {

class Fills : public EngineTest {};

constexpr int kBlock = 4;  ///< pixels a side of what a software renderer shades at once

double cross_of(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Whether a convex outline, in either turning, touches the block whose corner is at `low`.
bool touches_block(const std::vector<Vec2>& outline, Vec2 low) {
  const Vec2 corners[] = {low, low + Vec2(kBlock, 0), low + Vec2(kBlock), low + Vec2(0, kBlock)};
  double turning = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    turning += cross_of(outline[i], outline[(i + 1) % outline.size()]);
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], along = outline[(i + 1) % outline.size()] - from;
    if (length(along) < 1e-9) continue;
    // The block lies wholly outside this edge.
    if (std::ranges::all_of(corners, [&](Vec2 corner) { return cross_of(along, corner - from) * turning <= 0; }))
      return false;
  }
  Vec2 low_point(1e30), high_point(-1e30);
  for (const Vec2& point : outline) {
    low_point = glm::min(low_point, point);
    high_point = glm::max(high_point, point);
  }
  return high_point.x > low.x && low_point.x < low.x + kBlock && high_point.y > low.y && low_point.y < low.y + kBlock;
}

int blocks_touched(const std::vector<Vec2>& outline) {
  Vec2 low_point(1e30), high_point(-1e30);
  for (const Vec2& point : outline) {
    low_point = glm::min(low_point, point);
    high_point = glm::max(high_point, point);
  }
  int touched = 0;
  for (double y = std::floor(low_point.y / kBlock) * kBlock; y < high_point.y; y += kBlock) {
    for (double x = std::floor(low_point.x / kBlock) * kBlock; x < high_point.x; x += kBlock)
      touched += touches_block(outline, {x, y});
  }
  return touched;
}

// A panel, button or image is drawn as triangles that cover it once, so that a see-through one is nowhere darker,
// and that are broad: a software renderer shades each block of pixels that a triangle touches, and slivers across a
// whole panel touch most blocks many times over.
TEST_F(Fills, CoverTheirShapeOnceWithBroadTriangles) {
  GlyphAtlas atlas;
  DrawList list(atlas);
  Random random(7);
  double all_touched = 0, all_covered = 0;
  for (int round = 0; round < 150; ++round) {
    const Vec2 size{random.real(4, 500), random.real(4, 200)};
    const double radii[] = {0, 4, random.real(0, 60), 1000};
    const double radius = random.pick(radii);
    const double scale = random.real(0.5, 2), angle = round % 5 == 0 ? random.real(-30, 30) : 0;
    list.clear();
    list.state.placement = {
        {random.real(0, 600), random.real(0, 400)},
        glm::dmat2(cos_degrees(angle), sin_degrees(angle), -sin_degrees(angle), cos_degrees(angle)) * scale};
    list.fill(Rect::around({0, 0}, size), radius, rgb(0x202830, 0.7));
    const auto& points = list.vertices();
    std::vector<Vec2> edge;  // the outer contour, where the soft edge has faded out
    for (const DrawList::Vertex& point : points) {
      if (point.color.a == 0) edge.push_back(point.position);
    }
    double shape_area = 0, triangles_area = 0;
    for (std::size_t i = 0; i < edge.size(); ++i) shape_area += cross_of(edge[i], edge[(i + 1) % edge.size()]) / 2;
    int touched = 0;
    const auto& corners = list.indices();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
      const std::vector<Vec2> triangle{points[corners[i]].position, points[corners[i + 1]].position,
                                       points[corners[i + 2]].position};
      triangles_area += std::abs(cross_of(triangle[1] - triangle[0], triangle[2] - triangle[0])) / 2;
      touched += blocks_touched(triangle);
    }
    const std::string seen = fmt::format("{}x{} units, radius {}, {} pixels a unit, turned {} degrees", size.x, size.y,
                                         radius, scale, angle);
    EXPECT_NEAR(triangles_area, std::abs(shape_area), std::abs(shape_area) * 1e-9) << seen;
    all_touched += touched;
    all_covered += blocks_touched(edge);
  }
  // The soft edge is a band of its own, which touches the blocks along the edge again.
  EXPECT_LT(all_touched / all_covered, 1.55) << "times as many blocks touched as the shapes cover";
}

}  // namespace
}  // namespace engine::ui
