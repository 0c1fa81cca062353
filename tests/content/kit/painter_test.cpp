#include <fmt/format.h>

#include "content/kit/signs.h"
#include "engine/render/capture.h"
#include "support/engine_test.h"

namespace content {
namespace {

double inked_area(const Painter& painter) {
  double area = 0;
  for (const Rgba pixel : painter.image().pixels) area += pixel.a / 255.0;
  return area;
}

TEST(Painter, StrokesCoverTheirAreaOnceAndStopAtTheEdge) {
  EXPECT_NEAR(inked_area(Painter(64, 64).circle({32, 32}, 20, kWhite)), kPi * 400, 10);
  EXPECT_NEAR(inked_area(Painter(64, 64).frame({10.5, 10.5, 40, 40}, 5, kWhite)), 700, 3);
  EXPECT_NEAR(inked_area(Painter(64, 64).rect({-100, 54, 500, 500}, kWhite)), 640, 1);
  EXPECT_NEAR(inked_area(Painter(64, 64).line({{10, 30}, {30, 30}, {50, 30}}, 10, rgb(0, 0.5))), (400 + kPi * 25) / 2,
              5);
}

TEST(Painter, StrewnMarksThatCrossAnEdgeComeBackInOnTheOtherSide) {
  // Wherever one falls, no ink is lost over the edges and none lands twice, so the picture tiles.
  for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    Painter sheet(32, 32);
    sheet.strew(1, 9, seed, [](Painter& painter, Vec2 at, Random&) { painter.circle(at, 8, kWhite); });
    EXPECT_NEAR(inked_area(sheet), kPi * 64, 3) << "seed " << seed;
  }
}

using Signs = EngineTest;

TEST_F(Signs, EachShowsItsOwnPictureFromTheSharedTexture) {
  const auto seen = [](const Model& sign) { return picture_of(sign.parts(), {.yaw = 180, .pitch = 0}); };
  const Model red = sign_board("ایست", 2, 2, {.background = 0xff0000});
  const Image first = seen(red);
  // Once drawn, the page is only on the GPU, and the signs added to it later reach it there.
  const Texture& page = *red.parts().front().material->texture;
  EXPECT_TRUE(page.image().empty());
  const Model green = sign_board("", 2, 2, {.background = 0x00ff00});
  EXPECT_EQ(Model(red).add(green).parts().size(), 1u);

  EXPECT_GT(first.at(64, 24).r, first.at(64, 24).g + 150);
  EXPECT_GT(seen(green).at(64, 24).g, seen(green).at(64, 24).r + 150);
  const auto is_ink = [](Rgba pixel) { return pixel.g > 150; };
  EXPECT_GT(std::ranges::count_if(first.cropped(24, 24, 80, 80).pixels, is_ink), 200);
}

TEST_F(Signs, ASignWhosePageWasLetGoIsPaintedAgain) {
  const auto redness = [](const Model& sign) {
    const Image seen = picture_of(sign.parts(), {.yaw = 180, .pitch = 0});
    return seen.at(64, 24).r - seen.at(64, 24).g;
  };
  EXPECT_GT(redness(sign_board("", 2, 2, {.background = 0xff0000})), 150);
  // Enough other signs, shown and dropped, to fill pages that nothing shows any more.
  for (int i = 0; i < 60; ++i) redness(sign_board(fmt::format("{}", i), 2, 2, {.background = 0x00ff00}));
  EXPECT_GT(redness(sign_board("", 2, 2, {.background = 0xff0000})), 150);
}

}  // namespace
}  // namespace content
