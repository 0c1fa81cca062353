#pragma once

#include <unordered_map>

#include "engine/render/gl_name.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/fonts.h"

namespace engine::ui {

/// One texture of the glyphs in use, each at the sizes that it is shown in. Needs the context.
class GlyphAtlas {
 public:
  struct Entry {
    Rect uv;
    Rect pixels;  ///< from the pen
  };

  static constexpr int kSide = 2048;  ///< pixels
  /// A place that is all ink, for plain colour.
  static constexpr Vec2 kSolid{2.0 / kSide, 2.0 / kSide};

  GlyphAtlas();

  /// `size` is the em in pixels. A full atlas gives a blank.
  Entry entry(Glyph glyph, double size);
  bool full() const { return full_; }
  void clear();
  void bind();

 private:
  Entry add(const GlyphPicture& picture);

  gl::Name texture_{gl::Name::kTexture};
  std::unordered_map<std::uint64_t, Entry> entries_;
  glm::ivec2 cursor_;
  int shelf_height_ = 0;
  bool full_ = false;
};

}  // namespace engine::ui
