#include <algorithm>

#include "content/world/build/ground.h"
#include "content/world/plan/places.h"
#include "content/world/world.h"
#include "engine/core/clock.h"
#include "engine/device/window.h"
#include "engine/render/capture.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/stage.h"
#include "support/game_test.h"

namespace content {
namespace {

class Fountain : public GameTest {};

// Water in flight is drops all the way from the spout: a solid surface in the arc reads as a glass tube. Each jet's
// drops must come down in the pool, not short of it on the bowls nor beyond it on the paving.
TEST_F(Fountain, ItsJetsAreDropsFromTheSpoutToThePool) {
  player.run("ride Morning Sun");
  prepare_picture();
  const Vec3 middle = place("fountain park").point({0, 0, -42});
  constexpr double kBowlsTop = 10, kPoolRadius = 17;  // units
  int solid = 0;
  for (const MeshRenderer* renderer : MeshRenderer::all()) {
    if (!renderer->copies().empty()) continue;
    for (const auto& [mesh, material] : renderer->parts) {
      for (const Vertex& point : mesh->vertices()) {
        const Vec3 at = renderer->object().to_world(point.position) - middle;
        solid += at.y > kBowlsTop && at.y < 30 && length(Vec2{at.x, at.z}) < kPoolRadius;
      }
    }
  }
  EXPECT_EQ(solid, 0) << "corners of solid water over the bowls";
  int jets = 0;
  for (const ParticleSystem* drops : ParticleSystem::all()) {
    if (drops->object().name() != "Fountain drops") continue;
    ++jets;
    const Vec3 start = drops->object().position(), velocity = drops->object().forward() * drops->speed;
    const double time = drops->lifetime, fall = kGravity * drops->gravity;
    const Vec3 end = start + velocity * time - kUp * (fall * time * time / 2);
    const double out = length(Vec2{end.x - middle.x, end.z - middle.z});
    EXPECT_LT(start.y - middle.y, kBowlsTop + 1) << "drops leave the spout";
    EXPECT_GT(out, 8) << "they land on the bowls";
    EXPECT_LT(out, kPoolRadius) << "they land beyond the pool";
    EXPECT_NEAR(end.y - middle.y, 1, 1.5) << "they end at the water";
  }
  EXPECT_GE(jets, 8);
}

class Snow : public GameTest {};

// Packed snow hides the road beneath it: its cracks and patches are dark lines that no snow would show.
TEST_F(Snow, HidesTheRoadsCracks) {
  player.run(
      "ride Afternoon Snow\nwalk_to -1760 23\nwalk_to -1800 23\nwalk_to -1800 40\ndrag @LookAround 0 120\nwait 1");
  window::set_size(640, 360);
  const Image frame = capture_frame();
  std::vector<double> seen;
  // The road round the walker, clear of the buttons.
  for (int y = frame.height * 15 / 100; y < frame.height * 95 / 100; ++y) {
    for (int x = frame.width * 25 / 100; x < frame.width * 70 / 100; ++x) {
      if (std::abs(x - frame.width / 2) < frame.width / 10) continue;
      const Color color = frame.color_at(x, y);
      seen.push_back((color.r + color.g + color.b) / 3);
    }
  }
  std::ranges::nth_element(seen, seen.begin() + seen.size() / 2);
  const double middle = seen[seen.size() / 2];
  const double dark = std::ranges::count_if(seen, [&](double level) { return level < middle * 0.62; });
  EXPECT_LT(dark / seen.size(), 0.002) << "of the snow is dark lines, where its middle brightness is " << middle;
}

// Wheels in snow leave ruts that wander and come and go, not stripes ruled the length of the street.
TEST_F(Snow, TakesRutsThatWanderAndComeAndGo) {
  player.run("ride Afternoon Snow");
  prepare_picture();
  double longest = 0, narrowest = 1e9, widest = 0;
  for (const MeshRenderer* renderer : MeshRenderer::all()) {
    for (const auto& [mesh, material] : renderer->parts) {
      if (material != coat_material(Coat::kWear)) continue;
      const std::vector<Vertex>& points = mesh->vertices();
      const std::vector<std::uint32_t>& corners = mesh->indices();
      for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3 a = points[corners[i]].position, b = points[corners[i + 1]].position,
                   c = points[corners[i + 2]].position;
        const double edge = std::max({length(b - a), length(c - b), length(a - c)});
        if (edge < 1) continue;
        const double across = length(cross(b - a, c - a)) / edge;
        longest = std::max(longest, edge);
        narrowest = std::min(narrowest, across);
        widest = std::max(widest, across);
      }
    }
  }
  ASSERT_GT(widest, 0) << "no ruts in the snow";
  EXPECT_LT(longest, 15) << "units of unbroken rut";
  EXPECT_GT(widest / narrowest, 1.4) << "ruts as even as ruled stripes";
}

}  // namespace
}  // namespace content
