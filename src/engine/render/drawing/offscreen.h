#pragma once

#include "engine/render/gl_name.h"
#include "engine/render/image.h"

namespace engine {

/// A framebuffer to draw pictures in and read them back from.
class Offscreen {
 public:
  /// Opens the context if need be, and binds it. `smooth` takes four samples to a pixel.
  Offscreen(glm::ivec2 size, bool smooth);

  unsigned framebuffer() { return framebuffer_.id(); }
  /// Rows in the order in which they were drawn.
  Image read();

 private:
  glm::ivec2 size_;
  bool smooth_;
  gl::Name framebuffer_{gl::Name::kFramebuffer};
  gl::Name color_{gl::Name::kRenderbuffer};
  gl::Name depth_{gl::Name::kRenderbuffer};
};

}  // namespace engine
