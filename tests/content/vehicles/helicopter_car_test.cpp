#include "content/content.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "playtest/conditions/body.h"
#include "support/game_test.h"

namespace content {
namespace {

/// How far down the screen the meshes below `part` are drawn, from their top to their bottom, in pixels.
Vec2 on_screen(const Camera& camera, const Object& part) {
  Vec2 span{1e9, -1e9};
  for_each_renderer(part, [&](const MeshRenderer& renderer) {
    for (const auto& [mesh, material] : renderer.parts) {
      for (const Vertex& vertex : mesh->vertices()) {
        const double y = camera.world_to_screen(renderer.object().to_world(Vec3(vertex.position))).y;
        span = {std::min(span.x, y), std::max(span.y, y)};
      }
    }
  });
  return span;
}

class HelicopterCar : public GameTest {
 protected:
  HelicopterCar() { player.run("ride"); }
};

// From the chase camera behind it, the helicopter car's tail boom and tail rotor are seen wholly above its number
// plate, not hanging down over the rear glass and the boot to it.
TEST_F(HelicopterCar, ItsTailIsSeenAboveItsBootFromBehind) {
  player.run("board \"Helicopter car\"\nwait 2");
  const Object& car = *Ref(playtest::controlled_body());
  const Camera& camera = *main_camera();
  const double plate = on_screen(camera, car.descendant("Rear plate")).x;
  for (const char* part : {"Rotor mast", "Tail rotor"}) {
    SCOPED_TRACE(part);
    EXPECT_LT(on_screen(camera, car.descendant(part)).y, plate) << "pixels down the screen, of the plate's top";
  }
}

}  // namespace
}  // namespace content
