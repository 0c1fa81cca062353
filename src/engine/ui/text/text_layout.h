#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text/fonts.h"

namespace engine::ui {

inline constexpr double kUnlimited = 1e9;

enum class TextAlign { kRight, kCenter, kLeft };

/// The share of the spare width that lies to the left of a line.
constexpr double left_share(TextAlign align) {
  return align == TextAlign::kLeft ? 0 : align == TextAlign::kCenter ? 0.5 : 1;
}

struct TextStyle {
  double size = 24;  ///< the em, in the units of the box
  bool bold = false;
  TextAlign align = TextAlign::kCenter;
  bool wrap = true;
  double line_height = 1.45;  ///< ems

  bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines. Places count from the top left corner of `size`, y down.
struct TextBlock {
  struct Placed {
    Glyph glyph;
    Vec2 pen;
  };

  std::vector<Placed> glyphs;
  Vec2 size;
  double font_size = 0;  ///< less than the style's when the text had to shrink
  int line_count = 0;
  Vec2 end;  ///< where a caret stands after the last character, clear of its ink, half way up the last line
};

/// Lays out UTF-8 text in logical order, shrunk as far as it must be to fit the box. A paragraph runs right to left if
/// it holds any Persian letter.
TextBlock lay_out_text(std::string_view text, const TextStyle& style, Vec2 box = Vec2(kUnlimited));

/// The text as a picture just large enough for its lines; the style's size and the box are in pixels.
Coverage rasterise_text(std::string_view text, const TextStyle& style, Vec2 box = Vec2(kUnlimited));
/// A square of `size` pixels. An unknown name logs an error and gives a blank.
Coverage rasterise_icon(std::string_view name, int size);

}  // namespace engine::ui
