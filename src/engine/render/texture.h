#pragma once

#include <functional>
#include <memory>

#include "engine/render/gl_name.h"
#include "engine/render/image.h"

namespace engine {

struct TextureOptions {
  bool repeat = false;    ///< tiles outside 0..1, instead of stretching its edge
  bool mipmaps = true;    ///< off for pictures that change every frame or are shown at their own size
  bool ink_only = false;  ///< white, and only its alpha is kept: a quarter of the memory, for text
  /// Its painting touches nothing shared, text included, and so may run on a thread of its own.
  bool painted_aside = false;
};

/// A picture for drawing with; uv (0, 0) is its top left corner. It reaches the GPU when it is first drawn.
class Texture {
 public:
  explicit Texture(Image image, TextureOptions options = {});
  /// Painted only when it is first needed, so that play without drawing never pays for it. While there is a window to
  /// draw in, one `painted_aside` is begun at once instead, beside whatever else is being made, and the first drawing
  /// that needs it waits only for what is left.
  explicit Texture(std::function<Image()> paint, TextureOptions options = {});
  /// Blank, for a camera to draw into.
  Texture(int width, int height);
  /// Drawn by the GPU into itself, and kept only there: when it is first drawn with, or by `draw_pending_textures` if
  /// that comes first. `draw` binds it as what is drawn into, which then has no depth buffer, and puts back what it
  /// disturbs.
  Texture(int width, int height, std::function<void(Texture&)> draw);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int width() const { return image().width; }
  int height() const { return image().height; }
  /// What was last set; never what a camera drew.
  const Image& image() const;
  void set_image(Image image);
  /// Changes the picture when it is next needed.
  void edit_later(std::function<void(Image&)> edit);
  /// Paints it afresh when it is next needed, in place of any changes not made yet.
  void paint_later(std::function<Image()> paint);
  /// Paints a piece of it when it is next needed, its top left corner at (x, y). Unlike `edit_later`, this also
  /// changes one kept only on the GPU: the piece alone is sent there. Not for one of `ink_only`.
  void patch_later(int x, int y, std::function<Image()> paint);

  /// For a picture that is finished and only ever drawn: once the GPU has it, `image` keeps its size but no pixels.
  void keep_only_on_gpu() { only_on_gpu_ = true; }

  /// Binds it to the active texture unit, uploading it if need be. Needs the context.
  void bind();
  /// Makes it, with a depth buffer, what is drawn into. Needs the context.
  void bind_as_target();
  bool drawn_into() const { return framebuffer_.made(); }

 private:
  friend void draw_pending_textures();
  /// Sends the whole picture, with its filtering. Needs it bound.
  void upload(const Image& picture);

  mutable Image image_;
  mutable std::vector<std::function<void(Image&)>> edits_;
  struct Patch {
    int x, y;
    std::function<Image()> paint;
    Image painted;  ///< once painted, when there are no pixels here to paste it into
  };
  mutable std::vector<Patch> patches_;
  TextureOptions options_;
  bool changed_ = true;
  bool only_on_gpu_ = false;
  std::function<void(Texture&)> draw_;
  bool with_depth_ = true;
  gl::Name texture_{gl::Name::kTexture};
  gl::Name framebuffer_{gl::Name::kFramebuffer};
  gl::Name depth_{gl::Name::kRenderbuffer};
};

using TexturePtr = std::shared_ptr<Texture>;

/// Draws every texture drawn by the GPU that is still to be drawn. Needs the context.
void draw_pending_textures();

TexturePtr make_texture(Image image, TextureOptions options = {});
TexturePtr make_texture(std::function<Image()> paint, TextureOptions options = {});
TexturePtr make_render_target(int width, int height);

}  // namespace engine
