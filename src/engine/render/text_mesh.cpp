/*
 * Shows a text as one quad whose texture is painted by the UI's text code at a fixed resolution.
 * Everything is built in rebuild, which runs on enabling and when the text changes while running;
 * a text set before that waits for on_enable. The colour is only the renderer's tint over white
 * ink, so changing it repaints nothing.
 */
#include "engine/render/text_mesh.h"

#include <bit>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr double kEm = 64;             ///< pixels
constexpr double kLargestSide = 2000;  ///< pixels

Image white_ink(const ui::Coverage& ink, glm::ivec2 size) {
  Image image(size.x, size.y, kWhite.with_alpha(0));
  // Negative where the ink is larger than the image; the loops then cut off both sides evenly. Ink
  // 40 high in an image of 32 gives −4, and rows 4 to 35 are copied.
  const glm::ivec2 corner = (size - glm::ivec2{ink.width, ink.height}) / 2;
  for (int y = std::max(-corner.y, 0); y < std::min(ink.height, size.y - corner.y); ++y) {
    for (int x = std::max(-corner.x, 0); x < std::min(ink.width, size.x - corner.x); ++x) {
      image.at(corner.x + x, corner.y + y).a = ink.at(x, y);
    }
  }
  return image;
}

}  // namespace

TextMesh::TextMesh(std::string text, const TextMeshStyle& style) : text_(std::move(text)), style_(style) {}

void TextMesh::set_text(std::string_view text) {
  // Callers may set the same text every frame without causing a repaint.
  if (text == text_) return;
  text_ = text;
  if (running()) rebuild();
}

void TextMesh::set_color(Color color) {
  style_.color = color;
  if (renderer_) renderer_->tint = color;
}

void TextMesh::on_enable() {
  if (!renderer_) renderer_ = object().add<MeshRenderer>();
  renderer_->tint = style_.color;
  rebuild();
}

void TextMesh::on_disable() {
  // The material stays, so that enabling again can reuse its texture.
  if (renderer_) renderer_->parts.clear();
}

void TextMesh::on_destroy() {
  if (renderer_) renderer_->destroy();
}

// Takes over only the text and colour; the rest of the style stays this one's own. The source must
// be a TextMesh.
void TextMesh::carry_over(const Component& source) {
  const auto& other = static_cast<const TextMesh&>(source);
  set_text(other.text_);
  set_color(other.color());
}

void TextMesh::rebuild() {
  renderer_->parts.clear();
  if (text_.empty()) return;
  const double units_per_pixel = style_.size / kEm;
  const ui::TextStyle style{.size = kEm, .bold = style_.bold, .align = style_.align};
  // The box in pixels: at a size of 0.5 a unit has 128 pixels, so a box 2 wide wraps at 256.
  const Vec2 box = glm::min(style_.box / units_per_pixel, kLargestSide);
  // The 8 extra pixels leave a clear rim of 4 on each side. A block of 100×64 is shown as 108×72
  // inside a texture of 128×128.
  const Vec2 block = ui::lay_out_text(text_, style, box).size, shown = block + 8.0;
  // Sides that are powers of two share one compiled shader on a software renderer.
  const glm::ivec2 pixels{std::bit_ceil(static_cast<unsigned>(shown.x)), std::bit_ceil(static_cast<unsigned>(shown.y))};
  // Left-aligned text has its centre moved right by half its width, so that its left edge is at
  // the object; right-aligned text goes the other way.
  const double side = style_.align == ui::TextAlign::kCenter ? 0 : style_.align == ui::TextAlign::kLeft ? 1 : -1;

  std::vector<Vertex> corners;
  for (const Vec2& corner : {Vec2{-0.5, -0.5}, Vec2{0.5, -0.5}, Vec2{0.5, 0.5}, Vec2{-0.5, 0.5}}) {
    const Vec2 offset = corner * shown;
    corners.push_back({.position = Vec3{offset.x + side * block.x / 2, -offset.y, 0} * units_per_pixel,
                       .normal = pack_normal(-kForward),
                       .uv = offset / Vec2(pixels) + 0.5});
  }
  // Holds copies, because it may run after the text has changed again.
  const auto paint = [text = text_, style, box, pixels] {
    return white_ink(ui::rasterise_text(text, style, box), pixels);
  };
  // Boards that count down change every second or so: the same texture is painted over, and only the GPU keeps it.
  if (!material_ || pixels != pixels_) {
    pixels_ = pixels;
    material_ = make_material({.texture = make_texture(paint, {.ink_only = true}),
                               .blend = style_.solid ? Blend::kCutOut : Blend::kAlpha,
                               .unlit = style_.unlit});
    material_->texture->keep_only_on_gpu();
  } else {
    material_->texture->paint_later(paint);
  }
  renderer_->parts.push_back(
      {std::make_shared<Mesh>(std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}), material_});
}

}  // namespace engine
