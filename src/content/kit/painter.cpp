/*
 * Paints into an image in memory: brushes give a colour for each point, and outlines or stamps
 * give the coverage that blend mixes in. Most shapes become outlines and end in fill_outlines,
 * which turns edge crossings into soft coverage; tiny circles, text and icons reach blend
 * directly. Coordinates are pixels with y running down, and a pixel is sampled at its centre, half
 * a unit in. Calls paint over what is there, so their order shows, and random marks follow from
 * their seed. painted_texture wraps such a painting as a texture.
 */
#include "content/kit/painter.h"

#include <algorithm>

#include "engine/core/noise.h"
#include "engine/core/random.h"

namespace content {
namespace {

// Each row of pixels is sampled along this many level lines, so one line adds a quarter to the
// coverage.
constexpr int kLinesPerPixel = 4;

// Growing with the square root keeps the gap between polygon and true circle near 0.06 pixels.
// Radius 16 gets 36 sides; radius 1 would get 9 and is raised to 12, and beyond about 202 the
// count stays at 128.
int sides_for(double radius) { return std::clamp(static_cast<int>(std::sqrt(std::max(radius, 0.0)) * 9), 12, 128); }

Outline round_outline(Vec2 center, double radius) { return moved(circle(radius, sides_for(radius)), center); }

Outline patch_outline(Patch patch, double radius) {
  // A radius of zero or less gives square corners, which frame relies on when its border is
  // thicker than the corner radius.
  return moved(radius > 0 ? rounded_rect(patch.width, patch.height, radius, 8) : rectangle(patch.width, patch.height),
               patch.center());
}

Outline reversed(const Outline& outline) { return {outline.rbegin(), outline.rend()}; }

/// Where a level line crosses the outlines, from the left, and which way each edge runs. `heights` holds the lowest
/// and highest y of each outline, so that those the line misses cost nothing.
std::vector<std::pair<double, int>> crossings_at(const std::vector<Outline>& outlines,
                                                 const std::vector<std::pair<double, double>>& heights, double y) {
  std::vector<std::pair<double, int>> crossings;
  for (std::size_t which = 0; which < outlines.size(); ++which) {
    if (y < heights[which].first || y > heights[which].second) continue;
    const Outline& outline = outlines[which];
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Vec2 &a = outline[i], &b = outline[i + 1 == outline.size() ? 0 : i + 1];
      // Counting one end of an edge but not the other makes a corner that lies on the line count
      // once: at y = 3 an edge from 1 to 3 is passed over and the next, from 3 to 5, is taken.
      // Level edges never qualify, so the division is never by zero.
      if ((a.y <= y) != (b.y <= y)) crossings.emplace_back(lerp(a.x, b.x, (y - a.y) / (b.y - a.y)), a.y < b.y ? 1 : -1);
    }
  }
  std::ranges::sort(crossings);
  return crossings;
}

}  // namespace

Brush Brush::linear(Vec2 from, Tint first, Vec2 to, Tint last) {
  // The position is the projection on the line between the two points: from (0, 0) to (10, 0), the
  // point (5, 7) lies at 0.5. The points must differ, because their squared distance is the
  // divisor.
  return Brush([=](Vec2 p) { return lerp(first, last, dot(p - from, to - from) / dot(to - from, to - from)); });
}

Brush Brush::radial(Vec2 center, double radius, Tint inner, Tint outer) {
  return Brush([=](Vec2 p) { return lerp(inner, outer, distance(p, center) / radius); });
}

Brush Brush::stripes(Tint first, Tint second, double width, double angle) {
  // The stripes run at right angles to this direction. The 0.5 below centres the change of colour
  // on the border, where the mix goes from 0 to 1 over one pixel.
  const Vec2 across{cos_degrees(angle), sin_degrees(angle)};
  return Brush(
      [=](Vec2 p) { return lerp(first, second, ping_pong(dot(p, across) - width / 2, width) - width / 2 + 0.5); });
}

Brush Brush::checks(Tint first, Tint second, double size) {
  return Brush(
      [=](Vec2 p) -> Color { return repeat(std::floor(p.x / size) + std::floor(p.y / size), 2) < 1 ? first : second; });
}

Brush Brush::mottled(Tint first, Tint second, double size, int period, int seed) {
  // A whole number of bumps lets the pattern repeat at the period: size 30 in 256 gives 8.5,
  // rounded to 9. At least 1 keeps the noise from going flat when the size is larger than the
  // period.
  const int bumps = std::max(round_to_int(period / size), 1);
  return Brush(
      [=](Vec2 p) { return lerp(first, second, layered_noise(p * bumps / period, 3, seed, bumps) * 2 - 0.5); });
}

Brush Brush::bricks(Tint brick, Tint mortar, Vec2 size, double joint) {
  const double edge = std::max(size.y * 0.14, 0.8);
  return Brush([=](Vec2 p) -> Color {
    // Shifts every other row by half a brick. It comes before the lines below, which work out the
    // place within a brick and the brick's own shade from the shifted x.
    p.x += repeat(std::floor(p.y / size.y), 2) * size.x / 2;
    const Vec2 within{repeat(p.x, size.x), repeat(p.y, size.y)};
    if (within.x < joint || within.y < joint) return mortar;
    const Vec2 which = glm::floor(p / size);
    const double shade = 0.84 + 0.3 * noise(which, 0, 8);
    const double lit = within.y < joint + edge    ? 1.12
                       : within.y > size.y - edge ? 0.78
                       : within.x < joint + edge  ? 1.05
                                                  : 1;
    return brick.shaded(shade * lit);
  });
}

Painter::Painter(int width, int height, Tint background) : image_(width, height, background) {}

Patch Painter::whole() const { return {0, 0, static_cast<double>(image_.width), static_cast<double>(image_.height)}; }

void Painter::blend(int x, int y, Color color, double coverage) {
  Rgba& pixel = image_.at(x, y);
  const double alpha = color.a * clamp01(coverage);
  if (alpha <= 0) return;
  if (alpha >= 1) {
    pixel = to_rgba(color);
    return;
  }
  const Color under = to_color(pixel);
  // Blends over a pixel that may itself be see-through. On an empty pixel the weight is 1, so its
  // hidden colour doesn't bleed in; on an opaque one the weight is just `alpha`. The early return
  // for zero alpha also avoids dividing 0 by 0. Callers must keep x and y inside the image.
  const double total = alpha + under.a * (1 - alpha);
  pixel = to_rgba(lerp(under, color, alpha / total).with_alpha(total));
}

// Fills wherever the winding number is not zero, so overlapping outlines that run the same way are
// painted once, and an outline that runs the other way cuts a hole.
Painter& Painter::fill_outlines(const std::vector<Outline>& outlines, const Brush& brush) {
  Bounds box;
  std::vector<std::pair<double, double>> heights;
  for (const Outline& outline : outlines) {
    Bounds own;
    for (const Vec2& point : outline) own.add(Vec3(point, 0));
    box.add(own);
    heights.emplace_back(own.min.y, own.max.y);
  }
  const int left = clamp(box.min.x, 0, image_.width), right = clamp(box.max.x + 1, 0, image_.width);
  const int top = clamp(box.min.y, 0, image_.height), bottom = clamp(box.max.y + 1, 0, image_.height);
  // How coverage changes from each pixel to the next, so that a long span costs no more than a short one. It spans
  // only the box, so that a small stroke on a large picture stays cheap.
  std::vector<double> steps(right - left + 2);
  for (int y = top; y < bottom; ++y) {
    std::ranges::fill(steps, 0);
    for (int line = 0; line < kLinesPerPixel; ++line) {
      int winding = 0;
      for (const auto& [place, way] : crossings_at(outlines, heights, y + (line + 0.5) / kLinesPerPixel)) {
        // Changes only where the line enters or leaves the filled area: +0.25 going in, -0.25
        // coming out, and 0 at a border inside an overlap.
        const double change = ((winding + way != 0) - (winding != 0)) / static_cast<double>(kLinesPerPixel);
        const double x = clamp(place, left, right), within = x - std::floor(x);
        winding += way;
        // Shares the change between two pixels. An entry at x = 5.3 gives pixel 5 seven tenths of
        // it and pixel 6 the rest, so the running sum is full from pixel 6 on. A crossing clamped
        // to `right` writes one place beyond it, which is why the list has two spare entries.
        steps[static_cast<int>(x) - left] += change * (1 - within);
        steps[static_cast<int>(x) - left + 1] += change * within;
      }
    }
    double coverage = 0;
    for (int x = left; x < right; ++x) {
      coverage += steps[x - left];
      // The threshold drops rounding leftovers after a span ends, and the small addition lets a
      // full span reach 1, so an opaque brush replaces the pixel outright.
      if (coverage > 0.002) blend(x, y, brush.at({x + 0.5, y + 0.5}), coverage + 0.001);
    }
  }
  return *this;
}

Painter& Painter::fill(const Brush& brush) { return rect(whole(), brush); }

Painter& Painter::rect(Patch patch, const Brush& brush, double corner_radius) {
  return polygon(patch_outline(patch, corner_radius), brush);
}

Painter& Painter::frame(Patch patch, double thickness, const Brush& brush, double corner_radius) {
  // The inner corners shrink by the thickness to keep the band even: radius 10 with thickness 4
  // leaves 6.
  return fill_outlines({patch_outline(patch, corner_radius),
                        reversed(patch_outline(patch.shrunk(thickness), corner_radius - thickness))},
                       brush);
}

Painter& Painter::circle(Vec2 center, double radius, const Brush& brush) {
  constexpr double kSpeck = 3;  // pixels; smaller ones are covered by their distance alone, which is far quicker
  if (radius >= kSpeck) return polygon(round_outline(center, radius), brush);
  const int left = std::max(static_cast<int>(std::floor(center.x - radius)), 0),
            right = std::min(static_cast<int>(std::ceil(center.x + radius)), image_.width - 1),
            top = std::max(static_cast<int>(std::floor(center.y - radius)), 0),
            bottom = std::min(static_cast<int>(std::ceil(center.y + radius)), image_.height - 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const Vec2 middle{x + 0.5, y + 0.5};
      // The edge fades over one pixel around the radius. The second factor dims dots narrower than
      // a pixel: at radius 0.25 the centre gets 0.75 × 0.5 = 0.375.
      const double coverage = std::min(radius - distance(middle, center) + 0.5, 1.0) * std::min(radius * 2, 1.0);
      if (coverage > 0) blend(x, y, brush.at(middle), coverage);
    }
  }
  return *this;
}

Painter& Painter::ring(Vec2 center, double radius, double thickness, const Brush& brush) {
  // The thickness is centred on the radius: 10 with thickness 4 fills from 8 to 12.
  return fill_outlines(
      {round_outline(center, radius + thickness / 2), reversed(round_outline(center, radius - thickness / 2))}, brush);
}

Painter& Painter::polygon(const Outline& points, const Brush& brush) { return fill_outlines({points}, brush); }

Painter& Painter::figure(const Outline& outline, Vec2 center, const Brush& brush) {
  // Figures have y running up, so they are flipped before they are moved into place.
  return polygon(moved(stretched(outline, {1, -1}), center), brush);
}

Painter& Painter::line(const Outline& points, double thickness, const Brush& brush) {
  std::vector<Outline> pieces;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A disc at each point rounds the ends and fills the joints; a single point gives a dot. Discs
    // and bars go into one fill, so a see-through brush doesn't darken where they overlap.
    pieces.push_back(round_outline(points[i], thickness / 2));
    if (i == 0) continue;
    const Vec2 &from = points[i - 1], &to = points[i];
    const Vec2 aside = normalized(Vec2{from.y - to.y, to.x - from.x}) * (thickness / 2);
    pieces.push_back({from - aside, to - aside, to + aside, from + aside});
  }
  return fill_outlines(pieces, brush);
}

Painter& Painter::stamp(const ui::Coverage& ink, Vec2 corner, const Brush& brush) {
  const int left = round_to_int(corner.x), top = round_to_int(corner.y);
  for (int y = std::max(top, 0); y < std::min(top + ink.height, image_.height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + ink.width, image_.width); ++x) {
      // The brush is read at the place in the picture, not in the stamp, so a gradient runs on
      // across separate stamps.
      if (const int amount = ink.at(x - left, y - top)) blend(x, y, brush.at({x + 0.5, y + 0.5}), amount / 255.0);
    }
  }
  return *this;
}

Painter& Painter::text(std::string_view text, Patch patch, const Brush& brush, const ui::TextStyle& style) {
  const ui::Coverage ink = ui::rasterise_text(text, style, {patch.width, patch.height});
  // The comparison yields 1 for right and 0 otherwise. Ink 40 wide in a patch of 100 thus starts
  // at 0, 30 or 60.
  const double share = style.align == ui::TextAlign::kCenter ? 0.5 : style.align == ui::TextAlign::kRight;
  return stamp(ink, {patch.x + (patch.width - ink.width) * share, patch.y + (patch.height - ink.height) / 2}, brush);
}

Painter& Painter::text(std::string_view words, Patch patch, const Brush& brush) {
  // One line takes 1.29 / 1.3 of the patch's height, just under it: a height of 26 gives size 20
  // and a line of 25.8.
  return text(words, patch, brush, {.size = patch.height / 1.3, .bold = true, .line_height = 1.29});
}

Painter& Painter::icon(std::string_view name, Vec2 center, double size, const Brush& brush) {
  return stamp(ui::rasterise_icon(name, round_to_int(size)), center - size / 2, brush);
}

Painter& Painter::picture(const Image& image, Patch patch, Color tint) {
  const Image fitted = image.resized(std::max(round_to_int(patch.width), 1), std::max(round_to_int(patch.height), 1));
  // The brush refers to locals of this call, which is fine because rect has finished with it
  // before they go.
  return rect(patch, Brush([&](Vec2 p) {
                return fitted.color_at(clamp(p.x - patch.x, 0, fitted.width - 1),
                                       clamp(p.y - patch.y, 0, fitted.height - 1)) *
                       tint;
              }));
}

Painter& Painter::grain(double amount, int seed) {
  Random random(seed);
  for (Rgba& pixel : image_.pixels) pixel = to_rgba(to_color(pixel).shaded(1 + random.real(-amount, amount)));
  return *this;
}

Painter& Painter::strew(int count, double reach, int seed, const std::function<void(Painter&, Vec2, Random&)>& mark) {
  Random places(seed);
  const Vec2 size{image_.width, image_.height};
  for (int i = 0; i < count; ++i) {
    const Vec2 place{places.real(0, size.x), places.real(0, size.y)};
    const std::uint64_t own = places.bits();
    // Draws each mark at its place and at up to eight places one picture away, so that what
    // crosses an edge returns on the opposite one. With width 100 and reach 10, a mark at x = 3 is
    // drawn again at 103. `reach` must cover the whole mark, or the tile shows a seam.
    for (int copy = 0; copy < 9; ++copy) {
      const Vec2 at = place + Vec2(copy % 3 - 1, copy / 3 - 1) * size;
      if (at.x < -reach || at.y < -reach || at.x > size.x + reach || at.y > size.y + reach) continue;
      // A fresh generator from the same seed makes the copies identical, and skipping one leaves
      // the later places as they are.
      Random random(own);
      mark(*this, at, random);
    }
  }
  return *this;
}

Painter& Painter::crack(Vec2 from, double way, double length, double thickness, const Brush& brush, Random& random) {
  const double step = std::max(3.0, thickness * 1.5);  // pixels
  Outline path{from};
  for (double run = 0; run < length; run += step) {
    // Turns away from the main direction, not from the last step, so the crack wavers but keeps
    // its heading.
    const double turn = way + random.real(-38, 38);
    path.push_back(path.back() + Vec2{cos_degrees(turn), sin_degrees(turn)} * step);
    // A branch gets 40% of what is left, and none starts with 12 or less to go, so the recursion
    // ends: 100, 40, 16, then 6.4 at most.
    if (random.chance(0.05) && length - run > 12)
      crack(path.back(), way + random.real(30, 70) * (random.chance(0.5) ? 1 : -1), (length - run) * 0.4,
            thickness * 0.7, brush, random);
  }
  return line(path, thickness, brush);
}

Painter& Painter::lit_at_night(Patch patch, double amount) {
  for (int y = std::max(round_to_int(patch.y), 0); y < std::min(round_to_int(patch.y + patch.height), image_.height);
       ++y) {
    for (int x = std::max(round_to_int(patch.x), 0); x < std::min(round_to_int(patch.x + patch.width), image_.width);
         ++x) {
      // Replaces just the alpha, with an amount of 1 giving 0. It belongs after the painting,
      // since blending over these pixels raises their alpha again.
      image_.at(x, y).a = to_byte(1 - amount);
    }
  }
  return *this;
}

TexturePtr painted_texture(int width, int height, std::function<void(Painter&)> paint, TextureOptions options) {
  return make_texture(
      [width, height, paint = std::move(paint)] {
        Painter painter(width, height);
        paint(painter);
        return painter.image();
      },
      options);
}

}  // namespace content
