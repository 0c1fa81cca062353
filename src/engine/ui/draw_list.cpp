/*
 * Turns shapes into triangles whose outer vertices fade to clear, which gives soft edges without
 * help from a shader. Rounded shapes are traced into outline_, then add_bands lays shifted copies
 * of that outline and joins them. The placement, alpha and clip in `state` are applied as vertices
 * and batches are added, so they must be set before a shape is drawn. Plain colour and glyphs both
 * use the atlas, so they can share a batch.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>

#include "engine/ui/glyph_atlas.h"

namespace engine::ui {
namespace {

constexpr double kLargestGlyph = 320;  ///< pixels; larger ones are stretched

/// How many straight pieces make a quarter circle look round.
int quarter_segments(double pixel_radius) { return 1 + static_cast<int>(std::sqrt(pixel_radius) * 1.3); }

Vec2 clockwise_from_top(double angle) { return {sin_degrees(angle), -cos_degrees(angle)}; }

}  // namespace

void DrawList::fill(const Rect& rect, double radius, const Brush& brush) {
  if (rect.empty() || (brush.color.a <= 0 && brush.bottom_color.value_or(kClear).a <= 0)) return;
  use(brush.texture);
  trace(rect, radius);
  // The edge fades across one pixel, half of it on each side of the true outline. `first` is the
  // full-alpha inner contour, which the inside is then joined to.
  const std::uint32_t first = add_bands({{-half_pixel(), 1}, {half_pixel(), 0}}, rect, brush, true);
  const std::uint32_t corner_points = outline_.size() / 4;
  // A square corner has a single point, so one quad fills the whole inside.
  if (corner_points < 2) {
    add_quad(first, first + 1, first + 2, first + 3);
    return;
  }
  // A software renderer shades every pixel of each small block that a triangle touches, so the inside is a grid of
  // nine broad pieces and four fans, with no slivers across the whole shape.
  const Rect inner = rect.grown(-std::min({radius, rect.size().x / 2, rect.size().y / 2}));
  const std::uint32_t centers = next_vertex();
  // Must follow the corner order of trace(), clockwise from the top right, because each centre is
  // paired with the arc of the same number.
  for (const Vec2& center : {Vec2(inner.max.x, inner.min.y), inner.max, Vec2(inner.min.x, inner.max.y), inner.min})
    add_point(center, rect, brush, 1);
  // With 5 points to a corner, point 3 of corner 2 is first + 13.
  const auto arc = [&](std::uint32_t corner, std::uint32_t point) { return first + corner * corner_points + point; };
  const std::uint32_t last = corner_points - 1;
  for (std::uint32_t corner = 0; corner < 4; ++corner) {
    const std::uint32_t next = (corner + 1) % 4;
    for (std::uint32_t point = 0; point < last; ++point) {
      indices_.insert(indices_.end(), {centers + corner, arc(corner, point), arc(corner, point + 1)});
    }
    // The piece along one side, from the end of this corner's arc to the start of the next.
    add_quad(centers + corner, arc(corner, last), arc(next, 0), centers + next);
  }
  add_quad(centers, centers + 1, centers + 2, centers + 3);
}

void DrawList::stroke(const Rect& rect, double radius, double width, Color color) {
  if (rect.empty()) return;
  trace(rect, radius);
  add_stroke(width, color, true);
}

void DrawList::shadow(const Rect& rect, double radius, double reach, Color color) {
  if (rect.empty()) return;
  use(nullptr);
  trace(rect, radius);
  // Two bands bend the fade: with a reach of 10, alpha falls to 0.3 within 4 units and to 0 over
  // the other 6. Nothing is drawn inside the outline.
  add_bands({{0, 1}, {reach * 0.4, 0.3}, {reach, 0}}, rect, {color}, true);
}

void DrawList::arc(Vec2 center, double outer_radius, double width, double from, double to, Color color) {
  // The pieces are shared out by the sweep: at 14 to a quarter, 18 degrees need 2.8, so 3. An
  // empty or backward sweep gives none and draws nothing.
  const int segments =
      static_cast<int>(std::ceil(quarter_segments(outer_radius * state.placement.scale()) * (to - from) / 90));
  if (segments <= 0) return;
  outline_.clear();
  for (int i = 0; i <= segments; ++i) {
    const Vec2 way = clockwise_from_top(lerp(from, to, static_cast<double>(i) / segments));
    outline_.push_back({center + way * outer_radius, way});
  }
  // The outline stays open even for a full circle, whose last point falls on its first. The width
  // is capped so that the inner edge doesn't pass the centre.
  add_stroke(std::min(width, outer_radius), color, false);
}

void DrawList::gradient(const Rect& rect, const std::array<Color, 4>& corners) {
  use(nullptr);
  const std::uint32_t first = next_vertex();
  const std::array<Vec2, 4> points{rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
  for (int i = 0; i < 4; ++i) add_vertex(state.placement.to_screen(points[i]), atlas_.solid(), corners[i]);
  add_quad(first, first + 1, first + 2, first + 3);
}

void DrawList::glyph(Glyph glyph, Vec2 pen, double size, Color color) {
  // Rounding to quarter pixels lets nearly equal sizes share one atlas entry: 15 units at a scale
  // of 1.33 are 19.95 pixels, drawn as 20.
  const double drawn_size = clamp(std::round(size * state.rest_scale * 4) / 4, 1, kLargestGlyph);
  const auto [uv, pixels] = atlas_.entry(glyph, drawn_size);
  if (pixels.empty()) return;
  use(nullptr);
  Vec2 origin = state.placement.to_screen(pen);
  // Puts the baseline of level text on a whole pixel; turned text keeps its exact place.
  if (state.placement.axes[0].y == 0) origin.y = std::round(origin.y);
  const std::uint32_t first = next_vertex();
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    // The glyph's box is in pixels at drawn_size, so it is first brought back to units. For size
    // 10 drawn at 20, a box 12 pixels wide is 6 units, and a placement scale of 2 makes it 12
    // pixels again.
    add_vertex(origin + state.placement.axes * ((pixels.min + pixels.size() * corner) * (size / drawn_size)),
               uv.min + uv.size() * corner, color);
  }
  add_quad(first, first + 1, first + 2, first + 3);
}

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void DrawList::trace(const Rect& rect, double radius) {
  // No corner can be rounder than half the shorter side: a radius of 50 on a 100 by 40 rectangle
  // becomes 20.
  radius = std::min({radius, rect.size().x / 2, rect.size().y / 2});
  const Rect inner = rect.grown(-radius);
  const int segments = radius > 0 ? quarter_segments(radius * state.placement.scale()) : 0;
  outline_.clear();
  double angle = 0;
  for (const Vec2& center : {Vec2(inner.max.x, inner.min.y), inner.max, Vec2(inner.min.x, inner.max.y), inner.min}) {
    for (int i = 0; i <= segments; ++i) {
      const Vec2 way =
          segments ? clockwise_from_top(angle + 90.0 * i / segments) : clockwise_from_top(angle + 45) * std::sqrt(2);
      outline_.push_back({center + way * radius, way});
    }
    angle += 90;
  }
}

// Needs outline_ traced and use() called beforehand. Contours lie one after another, `count`
// vertices each: with 4 points, the second quad of the first band joins first + 1, first + 2,
// first + 6 and first + 5.
std::uint32_t DrawList::add_bands(std::initializer_list<Contour> contours, const Rect& rect, const Brush& brush,
                                  bool closed) {
  const std::uint32_t first = next_vertex(), count = outline_.size();
  for (const Contour& contour : contours) {
    const std::uint32_t start = next_vertex();
    for (const Edge& edge : outline_) add_point(edge.point + edge.normal * contour.outset, rect, brush, contour.alpha);
    // The first contour has none before it to join, and an open outline leaves out the piece from
    // its last point to its first.
    for (std::uint32_t i = 0; start != first && i < count - !closed; ++i) {
      const std::uint32_t next = (i + 1) % count;
      add_quad(start - count + i, start - count + next, start + next, start + i);
    }
  }
  return first;
}

void DrawList::add_stroke(double width, Color color, bool closed) {
  const double soft = half_pixel();
  // At least a pixel wide, or the inner fade would overlap the outer one and thin lines would
  // break up.
  width = std::max(width, 2 * soft);
  use(nullptr);
  // Fade, solid, fade, all within the outline but for the last half pixel. The empty rectangle is
  // never read, as this brush has neither a bottom colour nor a texture.
  add_bands({{-width - soft, 0}, {-width + soft, 1}, {-soft, 1}, {soft, 0}}, {}, {color}, closed);
}

void DrawList::add_point(Vec2 point, const Rect& rect, const Brush& brush, double alpha) {
  Color color = brush.color;
  if (brush.bottom_color) color = lerp(color, *brush.bottom_color, inverse_lerp(rect.min.y, rect.max.y, point.y));
  add_vertex(state.placement.to_screen(point),
             brush.texture ? (point - brush.texture_rect.min) / brush.texture_rect.size() : atlas_.solid(),
             color.with_alpha(color.a * alpha));
}

void DrawList::add_vertex(Vec2 pixel, Vec2 uv, Color color) {
  vertices_.push_back({pixel, uv, to_rgba(color.with_alpha(color.a * state.alpha))});
}

void DrawList::add_quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  indices_.insert(indices_.end(), {a, b, c, a, c, d});
}

void DrawList::use(Texture* texture) {
  // Compares with the last batch alone, because paint order must hold: textures A, B, A make three
  // batches. Call it before adding a shape's indices, since the batch starts at their current
  // count.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != state.clip) {
    batches_.push_back({texture, state.clip, indices_.size()});
  }
}

}  // namespace engine::ui
