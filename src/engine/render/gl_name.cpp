/*
 * Makes and deletes the OpenGL object behind a Name, with the call that fits its kind. An id of 0
 * means that there is none: id() then makes one, and after reset() the next id() makes another.
 */
#include "engine/render/gl_name.h"

#include <GLES3/gl3.h>

#include "engine/device/window.h"

namespace engine::gl {

unsigned Name::id() {
  if (made()) return id_;
  switch (kind_) {
    case kBuffer: glGenBuffers(1, &id_); break;
    case kVertexArray: glGenVertexArrays(1, &id_); break;
    case kTexture: glGenTextures(1, &id_); break;
    case kFramebuffer: glGenFramebuffers(1, &id_); break;
    case kRenderbuffer: glGenRenderbuffers(1, &id_); break;
  }
  return id_;
}

void Name::reset() {
  // Caches outlive the window, and its objects went with it.
  if (made() && window::is_open()) {
    switch (kind_) {
      case kBuffer: glDeleteBuffers(1, &id_); break;
      case kVertexArray: glDeleteVertexArrays(1, &id_); break;
      case kTexture: glDeleteTextures(1, &id_); break;
      case kFramebuffer: glDeleteFramebuffers(1, &id_); break;
      case kRenderbuffer: glDeleteRenderbuffers(1, &id_); break;
    }
  }
  // Cleared even if the window is closed and nothing was deleted, or the old number would pass for
  // an object of a later context.
  id_ = 0;
}

}  // namespace engine::gl
