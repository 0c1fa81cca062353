/*
 * Opens windows of several asked sizes on an offscreen display and checks the size that comes out.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/device/window.h"

using namespace engine;

namespace {

/// SDL's screen without a display is 1024 × 768 pixels.
TEST(WindowDeathTest, AWindowLargerThanTheScreenIsFittedAndFullScreenIsTheScreensSize) {
  struct Case {
    window::Options asked;
    glm::ivec2 size;
  };
  // 1920 × 1080 is scaled by 1024 / 1920 to 1024 × 576. The same scaling would make 7680 × 240
  // only 32 pixels high, so there each side is cut to the screen by itself.
  for (const auto& [asked, size] :
       {Case{{.width = 1920, .height = 1080}, {1024, 576}}, Case{{.width = 1000, .height = 2000}, {384, 768}},
        Case{{.width = 640, .height = 480}, {640, 480}},
        // Shrunk with its shape, each would be a sliver a few dozen pixels across.
        Case{{.width = 7680, .height = 240}, {1024, 240}}, Case{{.width = 320, .height = 4320}, {320, 768}},
        Case{{.width = 1920, .height = 1080, .fullscreen = true}, {1024, 768}},
        Case{{.width = 640, .height = 480, .fullscreen = true}, {1024, 768}}}) {
    SCOPED_TRACE(testing::Message() << asked.width << "x" << asked.height << (asked.fullscreen ? " full" : ""));
    // The case runs in a child process that ends with status 0 when the size matches, so its
    // window and environment do not outlive it.
    EXPECT_EXIT(
        {
          window::close();
          setenv("SDL_VIDEODRIVER", "offscreen", 1);
          window::open(asked);
          const glm::ivec2 drawn = window::size();
          std::exit(drawn == size ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
  }
}

}  // namespace
