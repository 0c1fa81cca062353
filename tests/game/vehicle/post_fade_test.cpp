#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "playtest/journeys/board.h"
#include "support/game_test.h"

using namespace game;

namespace {

class PostsSeenThrough : public GameTest {
 protected:
  /// How much the start square's clock shows of itself now: the least of its parts.
  static double clock_shown() {
    double least = 1;
    for (const MeshRenderer* part : find_named("Street clock")->all_in_children<MeshRenderer>()) {
      least = std::min(least, part->enabled() ? part->tint.a : 0);
    }
    return least;
  }

  /// Each frame's, while the walker goes to that point and then stands for a second.
  std::vector<double> shown_on_the_way(Vec3 point) {
    std::vector<double> seen;
    playtest::walk_to(player, point, [&] { return seen.push_back(clock_shown()), false; });
    for (int frame = 0; frame < 30; ++frame) {
      player.frame();
      seen.push_back(clock_shown());
    }
    return seen;
  }
};

TEST_F(PostsSeenThrough, FadeOutAndBackInsteadOfGoingAtOnce) {
  // On the fountain park's path, the start square's clock comes to stand between the walker and the camera.
  player.run("ride\n walk_to -1700 96\n wait 1");
  for (const auto& [point, last] : {std::pair{Vec3{-1700, 60, 100}, 0.0}, {Vec3{-1700, 60, 96}, 1.0}}) {
    const std::vector<double> seen = shown_on_the_way(point);
    EXPECT_EQ(seen.back(), last);
    const auto between = std::ranges::count_if(seen, [](double shown) { return shown > 0.05 && shown < 0.95; });
    EXPECT_GE(between, 3) << "frames in which it is partly shown, on the way to " << point.z;
  }
}

}  // namespace
