#pragma once

#include <string_view>

#include "engine/render/gl_name.h"

/// For the engine's own drawing code, which includes <GLES3/gl3.h> in its source files.
namespace engine::gl {

/// A linked pair of GLSL ES 3.00 shaders, given without their version and precision lines. It lives as long as the
/// context. Throws with the compiler's words if they do not compile.
class Program {
 public:
  Program(std::string_view vertex_source, std::string_view fragment_source);

  void use() const;
  int uniform(const char* name) const;
  /// Lets the driver free it with what it compiled for it, where it is made for a while only. Needs the context.
  void release();

 private:
  unsigned id_;
};

/// Opens the context if need be, and makes the screen (or the picture that is being taken of it) what is drawn into,
/// with a viewport of `window::size()`. Depth test, culling, scissor and blending are left off.
void bind_screen();
/// Sends `bind_screen` to that framebuffer; 0 is the window.
void redirect_screen(unsigned framebuffer);

}  // namespace engine::gl
