#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/unicode.h"

/// Whether the characters of `run` that occur once in `text` are drawn from left to right, in the order written, on
/// one line of the laid-out block.
inline testing::AssertionResult reads_as_written(const engine::ui::TextBlock& block, std::string_view text,
                                                 std::string_view run) {
  const std::u32string all = engine::decode_utf8(text);
  std::vector<engine::Vec2> pens;
  for (const char32_t character : engine::decode_utf8(run)) {
    if (std::ranges::count(all, character) != 1) continue;
    const engine::ui::Glyph glyph = engine::ui::shape_line(std::u32string(1, character), false, true).at(0).glyph;
    const auto found = std::ranges::find(block.glyphs, glyph, &engine::ui::TextBlock::Placed::glyph);
    if (found == block.glyphs.end()) return testing::AssertionFailure() << "a character of " << run << " is not drawn";
    pens.push_back(found->pen);
  }
  if (pens.size() < 2) return testing::AssertionFailure() << run << " has too few characters of its own to tell";
  for (std::size_t i = 1; i < pens.size(); ++i) {
    if (pens[i].y != pens[0].y) return testing::AssertionFailure() << run << " is split across lines";
    if (pens[i].x <= pens[i - 1].x) return testing::AssertionFailure() << run << " reads from the right";
  }
  return testing::AssertionSuccess();
}
