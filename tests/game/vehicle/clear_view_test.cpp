#include <fmt/format.h>

#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/foundation/layers_and_tags.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/camera/clear_view.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "support/driving_test.h"
#include "support/game_test.h"
#include "support/lens_points.h"

using namespace game;
using namespace playtest;

namespace {

/// Open, level ground by the runway, where nothing but the walls put there stands near.
constexpr Vec3 kOpenGround{-2814, 60.8, -2900};

Camera& lens() { return *main_camera(); }

/// What the lens cuts into, a solid of the world or a part of the body that shows, or what hides the body from it.
std::string cut_into(const Object& body) {
  if (linecast(lens().object().position(), middle_of(body), {.layers = mask_of(kWorldLayer), .skip = &body})) {
    return "a solid before the body";
  }
  for (const Vec3& point : lens_points()) {
    if (!overlap_sphere(point, 0.01, {.layers = mask_of(kWorldLayer), .skip = &body}).empty()) return "a solid";
    for (const MeshRenderer* renderer : body.all_in_children<MeshRenderer>()) {
      if (!renderer->enabled() || renderer->parts.empty()) continue;
      Bounds part = renderer->bounds();
      part.min -= Vec3(0.05);
      part.max += Vec3(0.05);
      if (part.contains(point)) return "the body's " + renderer->object().name();
    }
  }
  return {};
}

class FollowingCameras : public GameTest {
 protected:
  static ManagePlayercontroler& modes() { return *find<ManagePlayercontroler>(); }
  /// The nearest one of each kind of body that the player controls, by the game's own list of them.
  static std::vector<std::string> one_of_each() {
    std::vector<std::string> chosen;
    const Vec3 start = controlled_body()->position();
    for (int mode = static_cast<int>(PlayerTypeSelected::carasli);
         mode <= static_cast<int>(last_value(PlayerTypeSelected{})); ++mode) {
      const BoardingTrigger* nearest = nullptr;
      for (const BoardingTrigger* trigger : find_all<BoardingTrigger>(Inactive::kInclude)) {
        if (static_cast<int>(trigger->mode()) != mode) continue;
        if (!nearest || distance(trigger->object().position(), start) < distance(nearest->object().position(), start))
          nearest = trigger;
      }
      if (nearest) chosen.push_back(nearest->Prefab_Name_obj);
    }
    return chosen;
  }

  /// Stands the body on open ground, then puts a wall close beside it at each of several angles from the camera's
  /// side, and checks the picture for a while after each.
  void back_against_walls() {
    Object& body = *controlled_body();
    const auto ground = raycast(body.position() + kUp * 20, -kUp, 100, {.layers = mask_of(kWorldLayer), .skip = &body});
    const double above = ground ? body.position().y - ground->point.y : 0;
    body.set_pose({kOpenGround + kUp * above, body.rotation()});
    player.wait(2);
    const Vec3 middle = middle_of(body), toward_camera = normalized(flat(lens().object().position() - middle));
    const Bounds box = bounds_of(body);
    const double reach = length(flat(box.size())) / 2;
    for (const double turn : {0, 40, -40, 90, -90}) {
      SCOPED_TRACE(fmt::format("a wall {} degrees round from the camera", turn));
      const Vec3 out = angle_axis(turn, kUp) * toward_camera;
      Object& wall = create_object("Wall", {middle + out * (reach + 0.3), look_rotation(out)}).set_layer(kWorldLayer);
      wall.add<BoxCollider>(Vec3{30, 30, 1});
      std::string cut;
      for (int frame = 0; frame < 60 && cut.empty(); ++frame) {
        player.frame();
        cut = cut_into(body);
      }
      EXPECT_EQ(cut, "");
      wall.destroy();
      player.wait(1);
    }
  }
};

TEST_F(FollowingCameras, NoneCutsIntoItsBodyOrAWall) {
  player.run("ride");
  const std::vector<std::string> vehicles = one_of_each();
  {
    SCOPED_TRACE("on foot");
    back_against_walls();
  }
  for (const std::string& name : vehicles) {
    SCOPED_TRACE(name);
    player.run("tap @BackToStart");
    board(player, vehicle_named(name));
    back_against_walls();
    leave(player);
  }
}

TEST_F(FollowingCameras, APostBetweenTheCameraAndTheWalkerIsSeenThrough) {
  const auto shown = [] {
    const auto parts = find_named("Street clock")->all_in_children<MeshRenderer>();
    return std::ranges::all_of(parts, [](const MeshRenderer* part) { return part->enabled() && part->tint.a == 1; });
  };
  // On the fountain park's path, the start square's clock a few steps behind the walker and to its left.
  player.run("ride\n walk_to -1700 100\n wait 1");
  EXPECT_FALSE(shown());
  player.run("walk_to -1700 96\n wait 1");
  EXPECT_TRUE(shown()) << "ahead of the walker";
  player.run("tap @BackToStart\n wait 1");
  EXPECT_TRUE(shown());
}

TEST_F(DrivingTest, TheChaseCameraStaysOutOfTheCarThroughASpinAndACrash) {
  // Spun round at speed, so that it slides on backwards and the camera swings to its front; then hard into a wall.
  struct Case {
    double wall, speed, spin;  ///< z of the wall's face; units/s along z; rad/s
  };
  for (const Case& run : {Case{40, 30, 6}, Case{40, 30, 0}, Case{-12, -25, 0}, Case{-12, -25, 3}}) {
    take_the_wheel();
    add_wall(run.wall);
    car->rigid->set_velocity(kForward * run.speed).set_angular_velocity({0, run.spin, 0});
    std::string cut;
    for (int frame = 0; frame < 300 && cut.empty(); ++frame) {
      player.frame();
      cut = cut_into(car->object());
    }
    EXPECT_EQ(cut, "") << run.speed << " units/s, spun at " << run.spin << " rad/s";
  }
}

}  // namespace
