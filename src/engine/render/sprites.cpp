/*
 * Paints the built-in sprites by formula into one sheet, and turns the sprites gathered for a
 * camera into quads that face it. SpriteBatch::add drops what cannot be seen and stores the rest
 * relative to the eye; bounds_from and fill both count on that. As all sprites share the sheet,
 * one mesh can mix every kind, with only the texture coordinates telling them apart.
 */
#include "engine/render/sprites.h"

#include <algorithm>

#include "engine/core/noise.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kCell = 128;  ///< pixels
// Must be at least the number of sprites, or paint_sheet would write past the sheet's edge. Spare
// cells stay transparent.
constexpr int kCells = 8;

/// `p` runs from −1 to 1 across the sprite.
Color sprite_pixel(Sprite sprite, Vec2 p) {
  // Falls from 1 in the middle to 0 at radius 0.95. The round pictures thus end about 3 pixels
  // short of their cell's edge, and filtering does not pull in a neighbour.
  const double radius = length(p), inside = clamp01(1 - radius / 0.95);
  switch (sprite) {
    case Sprite::kPuff: {
      const double lumps = layered_noise(p * 2.2 + 9.0, 3);
      return kWhite.shaded(0.74 + 0.4 * lumps).with_alpha(smooth_step(0, 0.62, inside * (0.1 + 1.7 * lumps)));
    }
    case Sprite::kGlow: return kWhite.with_alpha(inside * inside * (3 - 2 * inside) * (0.35 + 0.65 * inside));
    case Sprite::kDot: return kWhite.with_alpha(smooth_step(0.05, 0.4, inside));
    case Sprite::kGlare: {
      const double rays = std::exp(-std::abs(p.y) * 26) + 0.5 * std::exp(-std::abs(p.x) * 34);
      return kWhite.with_alpha(std::exp(-radius * radius * 36) + inside * inside * (0.5 * inside + 0.55 * rays));
    }
    case Sprite::kMoon: {
      const double seas = smooth_step(0.42, 0.62, layered_noise(p * 2.4 + 4.0, 3, 5));
      return kWhite.shaded(1 - 0.22 * seas).with_alpha(smooth_step(0.02, 0.07, inside));
    }
    case Sprite::kChip: return kWhite.with_alpha(std::abs(p.x + p.y * 0.3) < 0.65 && std::abs(p.y) < 0.45);
  }
  return kClear;
}

Image paint_sheet() {
  Image sheet(kCell * kCells, kCell, kWhite.with_alpha(0));
  // kChip has to stay the last of the enum, or sprites after it would not be painted.
  for (int cell = 0; cell <= static_cast<int>(Sprite::kChip); ++cell) {
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) {
        // Half a pixel is added to sample at pixel centres: x = 0 gives −0.992 and x = 127 gives
        // 0.992.
        sheet.at(cell * kCell + x, y) = to_rgba(sprite_pixel(Sprite{cell}, (Vec2(x, y) + 0.5) * (2.0 / kCell) - 1.0));
      }
    }
  }
  return sheet;
}

}  // namespace

void SpriteBatch::add(const SpriteQuad& quad) {
  const Vec3 offset = quad.position - eye_.position;
  if (quad.color.a < 0.004 || dot(offset, eye_.rotation * kForward) < 0) return;
  quads_.push_back(quad);
  quads_.back().position = offset;
}

Bounds SpriteBatch::bounds_from(std::size_t first) const {
  Bounds box;
  for (std::size_t i = first; i < quads_.size(); ++i) {
    const SpriteQuad& quad = quads_[i];
    // A turned square reaches out to half its diagonal.
    const Vec3 reach(quad.size * 0.7072);
    for (const Vec3& end : {quad.position, quad.position + quad.tail}) {
      box.add(end - reach);
      box.add(end + reach);
    }
  }
  return box;
}

void SpriteBatch::fill(Mesh& mesh, bool additive) {
  // Blending needs the farthest first. Added light sums up the same in any order, so those are not
  // sorted. Sorting moves the quads, so an index meant for bounds_from or drop_from no longer
  // holds afterwards.
  if (!additive)
    std::ranges::sort(quads_, {}, [](const SpriteQuad& quad) { return -dot(quad.position, quad.position); });
  std::vector<Vertex>& vertices = mesh.edit_vertices();
  std::vector<std::uint32_t>& indices = mesh.edit_indices();
  vertices.clear();
  indices.clear();
  const Vec3 eye_right = eye_.rotation * kRight, eye_up = eye_.rotation * kUp;
  for (const SpriteQuad& quad : quads_) {
    if (quad.additive != additive) continue;
    const double half = quad.size / 2, cosine = cos_degrees(quad.roll) * half, sine = sin_degrees(quad.roll) * half;
    Vec3 right = eye_right * cosine + eye_up * sine, up = eye_up * cosine - eye_right * sine;
    // A side at right angles to both the tail and the line of sight shows the streak at its full
    // width. Without a tail, or with one pointing straight at the eye, the product is zero and the
    // rolled square stays.
    if (const Vec3 side = normalized(cross(quad.tail, quad.position)); side != Vec3{}) {
      right = side * half;
      // Half a size is added beyond each end: a sprite of size 1 with a tail of 4 across the view
      // is 5 long.
      up = quad.tail / 2 + normalized(cross(quad.position, side)) * half;
    }
    const std::uint32_t first = vertices.size();
    for (const Vec2& corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
      // Sprite 2 spans u from 2/8 to 3/8; v is 0 at the top, where the sheet's first row is.
      vertices.push_back({.position = quad.position + quad.tail / 2 + right * corner.x + up * corner.y,
                          .uv = {(static_cast<int>(quad.sprite) + 0.5 + corner.x / 2) / kCells, 0.5 - corner.y / 2},
                          .color = to_rgba(quad.color)});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

TexturePtr sprite_sheet() {
  static const TexturePtr sheet = make_texture(paint_sheet);
  return sheet;
}

}  // namespace engine
