/*
 * Packs glyph pictures into one texture, shelf by shelf, and remembers where each went. A lookup
 * that misses draws the glyph and adds it at the cursor. Once a picture does not fit, new glyphs
 * come out blank until clear() starts afresh, after which places handed out earlier no longer
 * hold.
 */
#include "engine/ui/glyph_atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace engine::ui {
namespace {

constexpr int kSolidSide = 4;  ///< pixels

}  // namespace

GlyphAtlas::GlyphAtlas() { clear(); }

void GlyphAtlas::clear() {
  entries_.clear();
  cursor_ = {};
  shelf_height_ = 0;
  // Must read the flag before it is reset: 256 becomes 512, and so on up to kHighest.
  if (full_) height_ = std::min(height_ * 2, kHighest);
  full_ = false;
  bind();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kWidth, height_, 0, GL_RED, GL_UNSIGNED_BYTE,
               std::vector<std::uint8_t>(static_cast<std::size_t>(kWidth) * height_).data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Read as white with the ink for alpha, so that one shader serves glyphs and pictures.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
  }
  // Added first, so its ink fills pixels 1 to 4 each way, and solid(), at (2, 2), blends nothing
  // but ink.
  add({.coverage = {kSolidSide, kSolidSide, std::vector<std::uint8_t>(kSolidSide * kSolidSide, 255)}});
}

void GlyphAtlas::bind() { glBindTexture(GL_TEXTURE_2D, texture_.id()); }

GlyphAtlas::Entry GlyphAtlas::entry(Glyph glyph, double size) {
  // Sizes count in sixteenths of a pixel: 20.03 shares the entry of 20.
  const auto key = static_cast<std::uint64_t>(size * 16) << 32 | glyph.face << 16 | glyph.index;
  const auto found = entries_.find(key);
  return found != entries_.end() ? found->second : entries_[key] = add(draw_glyph(glyph, size));
}

GlyphAtlas::Entry GlyphAtlas::add(const GlyphPicture& picture) {
  const glm::ivec2 size{picture.coverage.width, picture.coverage.height};
  if (picture.coverage.pixels.empty()) return {};
  if (cursor_.x + size.x + 2 > kWidth) cursor_ = {0, cursor_.y + std::exchange(shelf_height_, 0)};
  // Stays set, so even a smaller picture that would fit is refused until clear().
  full_ = full_ || cursor_.y + size.y + 2 > height_ || size.x + 2 > kWidth;
  if (full_) return {};

  // Each keeps a blank pixel all round, into which its edge fades.
  bind();
  // Rows of one-byte pixels are packed tight; the default alignment of 4 would skew widths such as
  // 5.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, cursor_.x + 1, cursor_.y + 1, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                  picture.coverage.pixels.data());
  const Vec2 side(kWidth, height_);
  const Entry entry{.uv = {Vec2(cursor_) / side, Vec2(cursor_ + size + 2) / side},
                    .pixels = Rect{picture.corner, picture.corner + size}.grown(1)};
  cursor_.x += size.x + 2;
  shelf_height_ = std::max(shelf_height_, size.y + 2);
  return entry;
}

}  // namespace engine::ui
