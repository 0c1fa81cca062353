/*
 * Draws the plain widgets: pictures and bars, text, and icons. Each paints in its element's own
 * units, from (0, 0), into the draw list it is given. Text also answers the layout's question of
 * how much room it needs, and keeps three layouts, so that measuring and painting do not redo each
 * other's work.
 */
#include "engine/ui/graphics.h"

#include "engine/ui/draw_list.h"

namespace engine::ui {
namespace {

constexpr Color kShadowColor = kBlack.with_alpha(0.3);
constexpr Color kTextShadowColor = kBlack.with_alpha(0.7);
constexpr double kCaretBlink = 1;  ///< seconds, on and off

/// Where the whole picture lies in or over a rectangle.
Rect picture_rect(const Rect& rect, const Texture& texture, Image::Fit fit) {
  if (fit == Image::Fit::kStretch) return rect;
  // The floor of 1 keeps an empty texture from dividing by zero.
  const Vec2 size = glm::max(Vec2(texture.width(), texture.height()), 1.0), scale = rect.size() / size;
  return Rect::around(rect.center(),
                      size * (fit == Image::Fit::kInside ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y)));
}

Rect filled_part(Rect rect, Image::Fill fill, double amount) {
  const Vec2 missing = rect.size() * (1 - clamp01(amount));
  if (fill == Image::Fill::kFromLeft) rect.max.x -= missing.x;
  if (fill == Image::Fill::kFromRight) rect.min.x += missing.x;
  if (fill == Image::Fill::kFromBottom) rect.min.y += missing.y;
  return rect;
}

}  // namespace

void Image::paint(DrawList& list) {
  Rect rect = element().rect();
  // A ring takes only its width, amount and colour; texture, shadow and border are not used.
  if (fill == Fill::kRing) {
    return list.arc(rect.center(), std::min(rect.max.x, rect.max.y) / 2, ring_width, 0, 360 * clamp01(fill_amount),
                    color);
  }
  Brush brush{color, bottom_color, texture.get()};
  if (texture) {
    brush.texture_rect = picture_rect(rect, *texture, fit);
    // A picture fitted inside narrows the rectangle to itself, so corners, border and fill follow
    // the picture; one that covers leaves the rectangle as it was.
    rect = rect.cut_to(brush.texture_rect);
    // Swapped only after the cut, which needs min below max.
    if (mirrored) std::swap(brush.texture_rect.min.x, brush.texture_rect.max.x);
  }
  rect = filled_part(rect, fill, fill_amount);
  if (shadow > 0) list.shadow(rect, radius, shadow, kShadowColor);
  list.fill(rect, radius, brush);
  if (border > 0) list.stroke(rect, radius, border, border_color);
}

const TextBlock& Text::Cached::get(const Text& source, Vec2 wanted_box) {
  // The box starts at -1, which differs from the boxes asked for here, so the first call lays out.
  if (box != wanted_box || style != source.style || text != source.text) {
    *this = {source.text, source.style, wanted_box, lay_out_text(source.text, source.style, wanted_box)};
  }
  return block;
}

Vec2 Text::measure(double width) {
  // Text that fits on its own lines asks for just that; otherwise it takes the full width, and
  // wrapping sets the height.
  const Vec2 natural = natural_.get(*this, Vec2(kUnlimited)).size;
  if (natural.x <= width) return natural;
  return {width, style.wrap ? wrapped_.get(*this, {width, kUnlimited}).size.y : natural.y};
}

const TextBlock& Text::block() {
  // The 0.01 absorbs rounding, so an element sized to exactly what measure() gave keeps the
  // natural layout.
  const Vec2 box = element().laid_out_size() - 2 * element().padding + 0.01;
  const TextBlock& natural = natural_.get(*this, Vec2(kUnlimited));
  return natural.size.x <= box.x && natural.size.y <= box.y ? natural : fitted_.get(*this, box);
}

Vec2 Text::corner() {
  const Vec2 padding = element().padding;
  return padding + (element().laid_out_size() - 2 * padding - block().size) * Vec2(left_share(style.align), 0.5);
}

Rect Text::written_rect() {
  const Placement& placement = element().placement();
  const Vec2 from = placement.to_screen(corner()), to = placement.to_screen(corner() + block().size);
  return Rect{glm::min(from, to), glm::max(from, to)}.cut_to(element().visible_rect());
}

void Text::paint(DrawList& list) {
  const TextBlock& laid_out = block();
  const Vec2 corner = this->corner();
  const auto write = [&](Vec2 from, Color ink) {
    for (const auto& [glyph, pen] : laid_out.glyphs) list.glyph(glyph, from + pen, laid_out.font_size, ink);
  };
  // Offset by an eighteenth of the font size, at least 1: size 36 gives 2. The text's alpha fades
  // its shadow too.
  if (shadow) write(corner + std::max(1.0, laid_out.font_size / 18), kTextShadowColor * kWhite.with_alpha(color.a));
  write(corner, color);
  // Shown for the first half of each second, in real time.
  if (caret && repeat(real_now(), kCaretBlink) < kCaretBlink / 2) {
    list.fill(Rect::around(corner + laid_out.end, {2, laid_out.font_size * 1.2}), 0, color);
  }
}

void Icon::set_name(std::string_view name) {
  name_ = name;
  glyph_ = name.empty() ? std::nullopt : find_icon(name);
}

void Icon::paint(DrawList& list) {
  const Rect rect = element().rect();
  const double size = std::min(rect.max.x, rect.max.y);
  // The pen starts at the left of the centred square, on a baseline icon_ascent() of its size
  // below the top.
  if (glyph_) list.glyph(*glyph_, rect.center() + Vec2(-0.5, icon_ascent() - 0.5) * size, size, color);
}

}  // namespace engine::ui
