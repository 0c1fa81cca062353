#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/unicode.h"

namespace engine::ui {
namespace {

TEST(Unicode, CountsUtf16UnitsAndSurvivesBadBytes) {
  EXPECT_EQ(utf16_length("aس😀"), 4);
  EXPECT_EQ(utf16_prefix("aس😀b", 3), "aس");
  EXPECT_EQ(utf16_prefix("aس😀b", 4), "aس😀");
  EXPECT_EQ(decode_utf8("\xff"
                        "a\xc0\x80\xd8"),
            U"\ufffda\ufffd\ufffd");
  EXPECT_EQ(latin_digits(persian_digits("a109") + "٣"), "a1093");
}

TEST(Shaping, JoinsPersianFromTheRightAndKeepsLatinAndDigitsInOrder) {
  std::vector<int> order;
  for (const ShapedGlyph& shaped : shape_line(U"سگ (ab) 12", false, true)) {
    EXPECT_NE(shaped.glyph.index, 0) << "no font has character " << shaped.character;
    order.push_back(shaped.character);
  }
  EXPECT_EQ(order, (std::vector{8, 9, 7, 6, 4, 5, 3, 2, 1, 0}));
  EXPECT_NE(shape_line(U"سگ", false, true).back().glyph.index, shape_line(U"س", false, true).back().glyph.index);
}

TEST(Shaping, KeepsASumOrCoordinatesInOrderInsidePersian) {
  for (const std::string_view run : {"54+44=98", "98-44=54", "0-1=-1", "9÷2=4.5", "-1695 = X"}) {
    const std::u32string line = decode_utf8("شما گفتید " + left_to_right(run) + " غلط");
    const int first = static_cast<int>(line.find(U'\u2066')) + 1, last = static_cast<int>(line.find(U'\u2069')) - 1;
    std::vector<int> order;
    for (const ShapedGlyph& shaped : shape_line(line, false, true)) {
      if (shaped.character >= first && shaped.character <= last) order.push_back(shaped.character);
    }
    EXPECT_EQ(std::ssize(order), last - first + 1) << run;
    EXPECT_TRUE(std::ranges::is_sorted(order)) << run << " reads from the right";
  }
}

TEST(TextLayout, WrapsFromTheTopAndShrinksToItsBox) {
  const TextStyle style{.size = 20};
  const TextBlock first_word = lay_out_text("سلام", style);
  const TextBlock wrapped = lay_out_text("سلام دنیا\r\nab", style, {first_word.size.x + 1, kUnlimited});
  EXPECT_EQ(wrapped.line_count, 3);
  EXPECT_EQ(wrapped.font_size, 20);
  EXPECT_EQ(wrapped.glyphs.front().glyph.index, first_word.glyphs.front().glyph.index);

  for (const char* text : {"یک متن بلند که در این جعبه جا نمی‌شود",
                           "Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}) {
    const TextBlock fitted = lay_out_text(text, style, {100, 40});
    EXPECT_LE(fitted.size.x, 100.01);
    EXPECT_LE(fitted.size.y, 40.01);
    EXPECT_GT(fitted.font_size, 7);
  }
}

TEST(TextLayout, RasterisesTextsAndIcons) {
  const auto inked = [](const Coverage& picture) { return std::ranges::count(picture.pixels, 255); };
  EXPECT_GT(inked(rasterise_text("تهران", {.size = 40, .bold = true})), inked(rasterise_text("تهران", {.size = 40})));
  const Coverage plus = rasterise_icon("plus", 48);
  EXPECT_EQ(plus.at(24, 24), 255);
  EXPECT_EQ(plus.at(12, 12), 0);
  EXPECT_EQ(inked(rasterise_icon("no-such-icon", 48)), 0);
  EXPECT_EQ(take_logged(LogLevel::kError).size(), 1u);
}

}  // namespace
}  // namespace engine::ui
