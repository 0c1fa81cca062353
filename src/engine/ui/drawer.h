#pragma once

#include <functional>

#include "engine/render/gl.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/glyph_atlas.h"

namespace engine::ui {

/// Puts a draw list on the screen, one call to a batch. Needs the context.
class Drawer {
 public:
  Drawer();

  void draw(const std::function<void(DrawList&)>& paint);

 private:
  void upload();

  gl::Program program_;
  gl::Name vertex_array_{gl::Name::kVertexArray};
  gl::Name vertex_buffer_{gl::Name::kBuffer}, index_buffer_{gl::Name::kBuffer};
  GlyphAtlas atlas_;
  DrawList list_{atlas_};
};

}  // namespace engine::ui
