/*
 * Draws into renderbuffers and copies the pixels back to memory, by way of a second framebuffer
 * with single samples when the first is multisampled, since `glReadPixels` cannot read that one
 * directly.
 */
#include "engine/render/drawing/offscreen.h"

#include <GLES3/gl3.h>

#include "engine/device/window.h"

namespace engine {

Offscreen::Offscreen(glm::ivec2 size, bool smooth) : size_(size), smooth_(smooth) {
  window::require_context();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  const auto attach = [&](gl::Name& buffer, GLenum format, GLenum point) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, smooth ? 4 : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer.id());
  };
  attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  // A scissor left on by earlier drawing would clip the clear, and the blit in `read` as well.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

Image Offscreen::read() {
  if (smooth_) {
    // Its constructor binds it for both drawing and reading. Only the reading side then goes back
    // to this framebuffer, so the blit resolves into the new one.
    Offscreen resolved(size_, false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return resolved.read();
  }
  Image image(size_.x, size_.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

}  // namespace engine
