/*
 * Checks the way from UTF-8 text to placed glyphs and pictures: decoding and counting, the shaping
 * of single lines, the layout of blocks within a width, and rasterising. The shaping tests read
 * the order from each glyph's `character`, its index in the source line. Glyphs come from left to
 * right, so in a Persian line the first letter is at the back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/unicode.h"
#include "support/reading_order.h"

namespace engine::ui {
namespace {

TEST(Unicode, CountsUtf16UnitsAndSurvivesBadBytes) {
  EXPECT_EQ(utf16_length("aس😀"), 4);
  // The emoji takes units 3 and 4, so a limit of 3 would cut it in half and leaves it out.
  EXPECT_EQ(utf16_prefix("aس😀b", 3), "aس");
  EXPECT_EQ(utf16_prefix("aس😀b", 4), "aس😀");
  // One replacement mark stands for \xff, one for the overlong pair c0 80 and one for the cut-off
  // d8. The literal is split because \xffa would be read as a single hexadecimal escape.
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
  // Seen from the left: 12 in its own order, a space, the closing bracket, ab in its own order,
  // the opening bracket, a space, and the Persian word from its last letter to its first.
  EXPECT_EQ(order, (std::vector{8, 9, 7, 6, 4, 5, 3, 2, 1, 0}));
  EXPECT_NE(shape_line(U"سگ", false, true).back().glyph.index, shape_line(U"س", false, true).back().glyph.index);
}

TEST(Shaping, AFigureSpacesItsDigitsAsTheShaperDoesBehindALetter) {
  // Every pair of digits, for kerning is by pairs, and longer figures at random.
  std::vector<std::u32string> figures;
  for (char32_t first = U'0'; first <= U'9'; ++first) {
    for (char32_t second = U'0'; second <= U'9'; ++second) figures.push_back({first, second});
  }
  Random random(11);
  for (int i = 0; i < 200; ++i) figures.push_back(decode_utf8(std::to_string(random.bits() % 10'000'000)));
  for (const bool bold : {false, true}) {
    for (const bool right_to_left : {false, true}) {
      for (const std::u32string& figure : figures) {
        const std::vector<ShapedGlyph> alone = shape_line(figure, bold, right_to_left),
                                       behind = shape_line(U"x" + figure, bold, right_to_left);
        ASSERT_EQ(alone.size(), figure.size());
        ASSERT_EQ(behind.size(), figure.size() + 1);
        const std::string seen = fmt::format("{} bold {} right to left {}", encode_utf8(figure), bold, right_to_left);
        for (std::size_t i = 0; i < figure.size(); ++i) {
          // The x in front moves each index up by one and shifts the whole figure, so places are
          // compared relative to the first digit.
          const ShapedGlyph &digit = alone[i], &shaped = behind[i + 1];
          EXPECT_EQ(digit.glyph, shaped.glyph) << seen;
          EXPECT_EQ(digit.character + 1, shaped.character) << seen;
          EXPECT_NEAR(digit.advance, shaped.advance, 1e-9) << seen;
          EXPECT_NEAR(digit.position.x - alone[0].position.x, shaped.position.x - behind[1].position.x, 1e-9) << seen;
          EXPECT_NEAR(digit.position.y, shaped.position.y, 1e-9) << seen;
        }
      }
    }
  }
}

TEST(Shaping, KeepsASumOrCoordinatesInOrderInsidePersian) {
  for (const std::string_view run : {"54+44=98", "98-44=54", "0-1=-1", "9÷2=4.5", "-1695 = X"}) {
    const std::u32string line = decode_utf8("شما گفتید " + left_to_right(run) + " غلط");
    // Takes the run between the isolate characters that left_to_right() puts around it. The
    // opening one is at index 10, so for 0-1=-1 `first` is 11 and `last` is 16.
    const int first = static_cast<int>(line.find(U'\u2066')) + 1, last = static_cast<int>(line.find(U'\u2069')) - 1;
    std::vector<int> order;
    for (const ShapedGlyph& shaped : shape_line(line, false, true)) {
      if (shaped.character >= first && shaped.character <= last) order.push_back(shaped.character);
    }
    // Without this count, a run whose glyphs are missing could still pass as sorted.
    EXPECT_EQ(std::ssize(order), last - first + 1) << run;
    EXPECT_TRUE(std::ranges::is_sorted(order)) << run << " reads from the right";
  }
}

TEST(TextLayout, SumsSignedNumbersAndCoordinatesReadAsWrittenInsidePersianAtEveryWidth) {
  for (const std::string_view run : {"7×2=14", "-5", "9÷2=4.5", "-1695, 24", "۷ × ۲ = ۱۴", "+8", "1-0=+2"}) {
    for (const double width : {kUnlimited, 300.0, 200.0, 120.0}) {
      // The run goes in without isolates, unlike in the shaping test above, so its order rests on
      // the layout alone.
      const std::string text = fmt::format("شما گفتید {} غلط هست ولی جواب درست چیز دیگری است", run);
      const TextBlock block = lay_out_text(text, {.size = 20}, {width, kUnlimited});
      EXPECT_TRUE(reads_as_written(block, text, run)) << "at width " << width;
    }
  }
}

TEST(TextLayout, ASignedNumberReadsAsWrittenAfterAQuoteOrAMarkAndCoordinatesAfterAPersianComma) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"شما گفتید «-۵» درست هست", "-۵"},   {"جواب:-5 بود", "-5"},
      {"ارتفاع «−12» متر", "−12"},         {"مختصات -524، -3968 است", "-524، -3968"},
      {"حاصل «3-2=-1» غلط هست", "3-2=-1"}, {"دما -۷ درجه", "-۷"},
  };
  for (const auto& [text, run] : cases) {
    for (const double width : {kUnlimited, 100.0}) {
      EXPECT_TRUE(reads_as_written(lay_out_text(text, {.size = 20}, {width, kUnlimited}), text, run))
          << text << " at width " << width;
    }
  }
}

TEST(TextLayout, ALineNeverStartsWithTheMarkThatClosesTheWordBeforeIt) {
  const std::string text =
      "خوبه , به سلامتی جایزه رو تحویل گرفتی , مبارکت باشه , این جایزه حاصل تلاش و کوششی بود که تو ماموریت ها انجام "
      "دادی. خوب الان میتونی بری به گاراژ ؟ و مرحله بعد رو انتخاب کنی.";
  const Glyph comma = shape_line(U",", false, true).at(0).glyph, question = shape_line(U"؟", false, true).at(0).glyph;
  int wrapped = 0;
  for (double width = 120; width < 900; width += 7) {
    const TextBlock block = lay_out_text(text, {.size = 20}, {width, kUnlimited});
    wrapped += block.line_count > 1;
    std::map<double, const TextBlock::Placed*> line_starts;  // the rightmost glyph of each line
    for (const TextBlock::Placed& placed : block.glyphs) {
      // A line met for the first time gets a null entry here; holding it by reference lets the
      // next statement update the map in place.
      const TextBlock::Placed*& start = line_starts[placed.pen.y];
      if (!start || placed.pen.x > start->pen.x) start = &placed;
    }
    for (const auto& [y, start] : line_starts) {
      EXPECT_NE(start->glyph, comma) << "a line starts with a comma at width " << width;
      EXPECT_NE(start->glyph, question) << "a line starts with a question mark at width " << width;
    }
  }
  // The loop tries 112 widths. Unless many of them wrap the text, the checks on line starts would
  // prove little.
  EXPECT_GT(wrapped, 50);
}

TEST(TextLayout, WrapsFromTheTopAndShrinksToItsBox) {
  const TextStyle style{.size = 20};
  const TextBlock first_word = lay_out_text("سلام", style);
  // One unit more than the first word leaves no room for the second, so the lines are سلام, دنیا
  // and ab. The \r\n counts as one break, for two would give a fourth line.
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
  // A quarter of the way in from both sides lies between the arms of the plus.
  EXPECT_EQ(plus.at(12, 12), 0);
  // An unknown name still gives a picture, with no full pixel in it, and logs one error.
  EXPECT_EQ(inked(rasterise_icon("no-such-icon", 48)), 0);
  EXPECT_EQ(take_logged(LogLevel::kError).size(), 1u);
}

}  // namespace
}  // namespace engine::ui
