/*
 * Drives a car onto a patch of grass, throws it into a handbrake turn and reads the colour of the
 * spray, first in clear weather and then in snow. The surface stays the same, so only the weather
 * can change the colour.
 */
#include "engine/render/particle_system.h"
#include "game/foundation/saved/run_time.h"
#include "game/vehicle/ground_materials.h"
#include "game/vehicle/wheels/wheel.h"
#include "support/driving_test.h"

namespace game {
namespace {

class GroundSpray : public DrivingTest {
 protected:
  void TearDown() override {
    // The weather is static and outlives the test, so it is put back for whichever test runs next.
    SaveRuntTime::_TypeWhaTher = TypeWhaTher::Solar;
    DrivingTest::TearDown();
  }

  /// The colour of what the wheels throw up in a handbrake turn on grass.
  Color spray_on_grass() {
    take_the_wheel();
    speed_up_to(70);
    // The slab's top lies 0.01 above the ground, and its near edge 10 units ahead of the car: 110
    // less half of 200.
    create_object("Grass", {{0, 0.01, car->object().position().z + 110}})
        .set_tag(kLandTag)
        .add<BoxCollider>(Vec3{200, 10, 200}, Vec3{0, -5, 0})
        .set_surface(kGrass);
    player.until(3, "the grass", [&] { return car->RearLeftWheelCollider->groundIndex == kGrass; });
    player.hold("@Right");
    player.hold(kHandbrake);
    ParticleSystem* spray = nullptr;
    player.until(4, "spray from the grass", [&] {
      for (ParticleSystem* cloud : car->object().all_in_children<ParticleSystem>()) {
        if (cloud->object().template_path() == "Effects/Grass spray" && cloud->emitting) spray = cloud;
      }
      return spray != nullptr;
    });
    player.release_all();
    return spray->color;
  }
};

TEST_F(GroundSpray, GrassThrowsUpItsOwnDustButSnowOnItThrowsUpSnow) {
  const Color dust = spray_on_grass();
  EXPECT_GT(dust.g, dust.b + 0.1) << "dry grass gives a green-brown dust";
  SaveRuntTime::_TypeWhaTher = TypeWhaTher::Snow;
  const Color snow = spray_on_grass();
  EXPECT_GT(std::min({snow.r, snow.g, snow.b}), 0.9) << "under snow it is white";
}

}  // namespace
}  // namespace game
