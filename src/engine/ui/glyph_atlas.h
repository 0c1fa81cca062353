#pragma once

#include <unordered_map>

#include "engine/render/gl_name.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/fonts.h"

namespace engine::ui {

/// One texture of the glyphs in use, each at the sizes that it is shown in. It starts low, since most screens use a
/// few rows of it, and grows each time that it is cleared full. Needs the context.
class GlyphAtlas {
 public:
  struct Entry {
    Rect uv;
    Rect pixels;  ///< from the pen
  };

  static constexpr int kWidth = 2048, kLowest = 256, kHighest = 2048;  ///< pixels

  GlyphAtlas();

  /// `size` is the em in pixels. A full atlas gives a blank.
  Entry entry(Glyph glyph, double size);
  bool full() const { return full_; }
  /// Empties it, and makes it higher if it was full.
  void clear();
  void bind();
  int height() const { return height_; }
  /// A place that is all ink, for plain colour.
  Vec2 solid() const { return Vec2(2) / Vec2(kWidth, height_); }

 private:
  Entry add(const GlyphPicture& picture);

  gl::Name texture_{gl::Name::kTexture};
  std::unordered_map<std::uint64_t, Entry> entries_;
  glm::ivec2 cursor_;
  int shelf_height_ = 0, height_ = kLowest;
  bool full_ = false;
};

}  // namespace engine::ui
