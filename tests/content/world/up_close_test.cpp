#include "content/world/plan/places.h"
#include "content/world/world.h"
#include "engine/core/clock.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/find.h"
#include "game/city/streaming/world_streamer.h"
#include "support/game_test.h"

namespace content {
namespace {

class Fountain : public GameTest {};

// Water in flight is drops all the way from the spout: a solid surface in the arc reads as a glass tube. Each jet's
// drops must come down in the pool, not short of it on the bowls nor beyond it on the paving.
TEST_F(Fountain, ItsJetsAreDropsFromTheSpoutToThePool) {
  player.run("ride Morning Sun");
  find<WorldStreamer>()->show_surroundings();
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

}  // namespace
}  // namespace content
