#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

/// One sign of one of the fonts.
struct Glyph {
  std::uint16_t face = 0;
  std::uint16_t index = 0;

  bool operator==(const Glyph&) const = default;
};

/// A glyph of a shaped line. Lengths are in ems.
struct ShapedGlyph {
  Glyph glyph;
  Vec2 position;  ///< from the line's left end on the baseline, y down
  double advance = 0;
  int character = 0;  ///< the index of the first character that it stands for
};

/// How much of each pixel is ink, 0..255, in rows from the top.
struct Coverage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;

  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct GlyphPicture {
  Coverage coverage;
  glm::ivec2 corner;  ///< of the top left pixel, from the pen on the baseline, y down
};

/// Joins and orders one line, each character from the first font that has it. Glyphs come from left to right.
std::vector<ShapedGlyph> shape_line(std::u32string_view line, bool bold, bool right_to_left);
/// By its Material Design name: "car", "arrow-left".
std::optional<Glyph> find_icon(std::string_view name);
/// From the top of an icon's square em to its baseline, in ems.
double icon_ascent();
/// `size` is the em in pixels; `shift` moves the outline right by a part of a pixel.
GlyphPicture draw_glyph(Glyph glyph, double size, double shift = 0);

}  // namespace engine::ui
