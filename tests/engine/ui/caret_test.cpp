/*
 * Checks that the caret at the end of a typed text, Persian or Latin, covers no strong ink of the
 * letters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/text/fonts.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {
namespace {

TEST(Caret, StandsClearOfTheLastLetterWhicheverWayTheTextRuns) {
  constexpr double kCaretWidth = 2;  ///< pixels, as the text field draws it
  const TextStyle style{.size = 22};
  for (const std::string_view typed : {"باله", "ه", "چراغ", "پرده", "من", "می‌کنی", "abc", "12"}) {
    SCOPED_TRACE(typed);
    const TextBlock block = lay_out_text(typed, style);
    const Coverage ink = rasterise_text(typed, style);
    // Rounds outwards to whole pixel columns: with the end at 10.4, the caret spans 9.4 to 11.4,
    // so columns 9, 10 and 11 are checked.
    const int from = static_cast<int>(std::floor(block.end.x - kCaretWidth / 2)),
              to = static_cast<int>(std::ceil(block.end.x + kCaretWidth / 2));
    for (int x = std::max(from, 0); x < std::min(to, ink.width); ++x) {
      for (int y = 0; y < ink.height; ++y) ASSERT_LT(ink.at(x, y), 32) << "x " << x << ", y " << y;
    }
  }
}

}  // namespace
}  // namespace engine::ui
