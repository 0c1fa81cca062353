/*
 * Keeps a picture in memory and on the GPU, and puts off the work between them until it is needed.
 * Edits and patches queue up; image() carries them out, and bind() uploads the result if anything
 * changed. Textures that the GPU draws wait in a shared list until one of them is bound, or
 * draw_pending_textures is called. With only_on_gpu_ set, the pixels in memory are let go after
 * each bind, and later patches go straight into the GPU's copy.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <future>
#include <utility>

#include "engine/device/window.h"

namespace engine {
namespace {

/// Those drawn by the GPU that are not drawn yet.
std::vector<Texture*>& pending() {
  // Plain pointers: a texture is listed from its constructor until it is drawn, and its destructor
  // takes it out if that comes first.
  static std::vector<Texture*> textures;
  return textures;
}

}  // namespace

Texture::Texture(Image image, TextureOptions options) : image_(std::move(image)), options_(options) {}

Texture::Texture(std::function<Image()> paint, TextureOptions options) : options_(options) {
  if (!options.painted_aside || !window::is_open()) {
    paint_later(std::move(paint));
    return;
  }
  // The future is shared because std::function needs something that can be copied.
  auto painting = std::make_shared<std::future<Image>>(std::async(std::launch::async, std::move(paint)));
  // The first use waits here if the painting is not finished.
  edit_later([painting](Image& image) { image = painting->get(); });
}

Texture::Texture(int width, int height) : Texture(Image(width, height, kBlack), {.mipmaps = false}) {}

Texture::Texture(int width, int height, std::function<void(Texture&)> draw)
    : options_{.mipmaps = false}, draw_(std::move(draw)), with_depth_(false) {
  // Only the size is set, with no pixels, so that upload reserves room without filling it.
  image_.width = width;
  image_.height = height;
  pending().push_back(this);
}

Texture::~Texture() {
  if (draw_) std::erase(pending(), this);
}

const Image& Texture::image() const {
  // The queue is emptied before the edits run, so each runs once.
  for (const auto& edit : std::exchange(edits_, {})) edit(image_);
  for (Patch& patch : patches_) {
    if (!patch.paint) continue;
    // Taking the function out keeps a second call from painting the piece again before it is
    // uploaded.
    patch.painted = std::exchange(patch.paint, {})();
    if (!image_.empty()) image_.paste(patch.painted, patch.x, patch.y);
  }
  // With pixels in memory the pieces are now part of the image. Without them they stay, painted,
  // for bind to upload.
  if (!image_.empty()) patches_.clear();
  return image_;
}

void Texture::set_image(Image image) {
  image_ = std::move(image);
  edits_.clear();
  patches_.clear();
  changed_ = true;
  // The new image may have another size, so the framebuffer and its depth buffer are set up again
  // at the next use as a target.
  framebuffer_.reset();
}

void Texture::edit_later(std::function<void(Image&)> edit) {
  edits_.push_back(std::move(edit));
  changed_ = true;
}

void Texture::paint_later(std::function<Image()> paint) {
  // A whole new picture would cover all that was queued before, so that work is never done.
  edits_.clear();
  patches_.clear();
  edit_later([paint = std::move(paint)](Image& image) { image = paint(); });
}

void Texture::patch_later(int x, int y, std::function<Image()> paint) {
  patches_.push_back({.x = x, .y = y, .paint = std::move(paint), .painted = {}});
  changed_ = true;
}

void Texture::bind() {
  if (draw_) draw_pending_textures();
  const Image& picture = image();
  // Asked before id(), after which the texture exists.
  const bool fresh = !texture_.made();
  glBindTexture(GL_TEXTURE_2D, texture_.id());
  if (!changed_ && !fresh) {
    // Assigning a new vector gives the memory back, which clear() would not. The width and height
    // stay.
    if (only_on_gpu_) image_.pixels = std::vector<Rgba>();
    return;
  }
  changed_ = false;
  // One kept only on the GPU takes what was painted on it since as pieces, over what it has.
  if (fresh || !picture.empty() || patches_.empty()) upload(picture);
  const bool patched = !patches_.empty();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  for (const Patch& patch : std::exchange(patches_, {})) {
    const Image& piece = patch.painted;
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, piece.width, piece.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    piece.pixels.data());
  }
  // The smaller levels still show the old picture until they are made anew from the patched one.
  if (patched && options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  if (only_on_gpu_) image_.pixels = std::vector<Rgba>();
}

void Texture::upload(const Image& picture) {
  // The filter comes first, so that the driver knows whether to leave room for the smaller levels.
  const GLint wrap = options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  const GLint between_levels = window::is_software_renderer() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options_.mipmaps ? between_levels : GL_LINEAR);
  // One byte a pixel instead of four. The swizzles below make shaders read it as white with the
  // ink as alpha.
  if (options_.ink_only) {
    std::vector<std::uint8_t> ink(picture.pixels.size());
    std::ranges::transform(picture.pixels, ink.begin(), [](Rgba pixel) { return pixel.a; });
    // The rows are packed tight: at an alignment of 4, a row of 5 pixels would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, picture.width, picture.height, 0, GL_RED, GL_UNSIGNED_BYTE, ink.data());
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
      glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  } else {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // One drawn by the GPU has no pixels here.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.empty() ? nullptr : picture.pixels.data());
  }
  if (options_.mipmaps && !picture.empty()) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::bind_as_target() {
  if (draw_) draw_pending_textures();
  const bool fresh = !framebuffer_.made();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  // The attachments stay with the framebuffer, so later calls only bind it.
  if (!fresh) return;
  // Gives the texture its storage, which must exist before it can be drawn into.
  bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
  if (!with_depth_) return;
  glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width(), height());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
}

void draw_pending_textures() {
  // Both the list and each function are taken out before the call. A function that binds its own
  // texture therefore does not start itself again, and textures created meanwhile wait for the
  // next call.
  for (Texture* texture : std::exchange(pending(), {})) std::exchange(texture->draw_, {})(*texture);
}

TexturePtr make_texture(Image image, TextureOptions options) {
  return std::make_shared<Texture>(std::move(image), options);
}

TexturePtr make_texture(std::function<Image()> paint, TextureOptions options) {
  return std::make_shared<Texture>(std::move(paint), options);
}

TexturePtr make_render_target(int width, int height) { return std::make_shared<Texture>(width, height); }

}  // namespace engine
