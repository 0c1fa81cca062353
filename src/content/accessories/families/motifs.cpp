/*
 * Paints the decorations of accessories and picks their colours, icons and words from lists that
 * start again at the end. The painting functions take all measures from the picture's own width
 * and height, so a motif adapts to panels of different shapes. paint_pattern chooses a motif and
 * hands the repeated work to helpers for grids, flames and wavy lines. The sticker functions turn
 * a painting callback into a panel that stays clear where nothing is painted.
 */
#include "content/accessories/families/motifs.h"

#include <fmt/format.h>

#include "engine/core/random.h"

namespace content {
namespace {

/// Calls `draw` for the middle of each cell of a grid whose every second row is shifted.
void for_cells(const Painter& painter, double cell, const std::function<void(Vec2, bool odd)>& draw) {
  for (int row = 0; row * cell < painter.whole().height; ++row) {
    // The extra cell lets the rows that start on the left edge reach the right one. With a cell of
    // 50 and a width of 100 they get figures at 0, 50 and 100.
    for (int column = 0; column * cell < painter.whole().width + cell; ++column) {
      draw({(column + (row % 2 ? 0 : 0.5)) * cell, (row + 0.5) * cell}, (row + column) % 2);
    }
  }
}

/// Tongues that stream from the right edge to the left.
void paint_flames(Painter& painter, Color color, double reach) {
  const auto [x, y, width, height] = painter.whole();
  for (int tongue = 0; tongue < 5; ++tongue) {
    const double middle = height * (0.16 + tongue * 0.17),
                 span = width * reach * nth(tongue, {0.6, 0.85, 1.0, 0.72, 0.5});
    Outline upper, lower;
    for (int i = 0; i <= 16; ++i) {
      // The sway grows with t, so the root stays fixed on the right edge, while the thickness
      // falls to 0 at the tip.
      const double t = i / 16.0, sway = std::sin(t * 9 + tongue) * height * 0.09 * t,
                   half = height * 0.13 * reach * (1 - t * t);
      upper.push_back({width - span * t, middle + sway - half});
      // The lower edge is built in reverse, so that the joined outline runs out along the top and
      // back along the bottom without crossing itself.
      lower.insert(lower.begin(), {width - span * t, middle + sway + half});
    }
    painter.polygon(joined({upper, lower}), color);
  }
}

void paint_wavy_lines(Painter& painter, Color first, Color second, double step, double (*rise)(double)) {
  const auto [x, y, width, height] = painter.whole();
  for (int row = 0; row < 3; ++row) {
    Outline line;
    // `at` counts picture heights and not widths, so waves are not stretched in a wide picture.
    // The loop goes up to one step past the right edge to leave no gap there.
    for (double at = 0; at < width / height + step; at += step) {
      line.push_back({at * height, height * (0.22 + row * 0.28 + 0.11 * rise(at))});
    }
    painter.line(line, height * 0.12, row == 1 ? second : first);
  }
}

}  // namespace

Color bright(int index) {
  return rgb(nth(index, {kRed, kBlue, kYellow, kGreen, kPink, kTeal, kOrange, kPurple, kIvory}));
}

Color ink_on(Color background) {
  // The weights approximate how bright each part looks to the eye. Full yellow comes to 0.9 and
  // gets dark ink, full blue to 0.1 and gets light ink.
  return rgb(background.r * 0.3 + background.g * 0.6 + background.b * 0.1 > 0.6 ? kCoal : kIvory);
}

std::string_view emblem(int index) {
  // An index is a position among 23 names, so 23 gives the crown again. Inserting a name in the
  // middle changes what later numbers show.
  return nth(index, {"crown",
                     "heart",
                     "star",
                     "fire",
                     "flash",
                     "anchor",
                     "diamond",
                     "owl",
                     "paw",
                     "fish",
                     "flower",
                     "weather-night",
                     "white-balance-sunny",
                     "cat",
                     "pine-tree",
                     "soccer",
                     "rocket",
                     "music-note",
                     "eye",
                     "sword",
                     "trophy",
                     "leaf",
                     "terrain"});
}

std::string_view nickname(int index) {
  return nth(index, {"سالار", "رخش", "عقاب", "تندر", "مسافر", "یاور", "شاهین", "دلاور", "صحرا", "طوفان", "سیمرغ",
                     "همسفر", "ستاره"});
}

std::string_view saying(int index) {
  return nth(index,
             {"بیمه دعای مادر", "سلطان جاده", "رفیق بی کلک مادر", "سفر به خیر", "این نیز بگذرد", "دنبالم نیا اسیر میشی",
              "یواش برو همیشه برو", "چشم بد دور", "جاده دوستت دارم", "خدا به همراهت", "تا شقایق هست"});
}

void paint_pattern(Painter& painter, Pattern pattern, Color first, Color second) {
  const auto [x, y, width, height] = painter.whole();
  // Half the shorter side makes two rows of figures in a picture that is wider than tall.
  const double cell = std::min(width, height) / 2;
  const auto scatter = [&](const Outline& figure) {
    for_cells(painter, cell, [&](Vec2 at, bool odd) { painter.figure(figure, at, odd ? second : first); });
  };
  switch (pattern) {
    // The second colour of stripes and checks is fully transparent, so these patterns leave the
    // ground between them clear.
    case Pattern::kStripes: painter.fill(Brush::stripes(first, second.with_alpha(0), cell * 0.45, 35)); break;
    case Pattern::kChecks: painter.fill(Brush::checks(first, first.with_alpha(0), cell / 2)); break;
    case Pattern::kFlames:
      paint_flames(painter, first, 1);
      // The tongues start from the same places but are shorter and thinner, and being painted
      // later they form the inner part of the flames.
      paint_flames(painter, second, 0.6);
      break;
    case Pattern::kChevrons:
      for (double at = 0; at < width; at += height * 0.6) {
        painter.line({{at, height * 0.1}, {at + height * 0.4, height / 2}, {at, height * 0.9}}, height * 0.18, first);
      }
      break;
    case Pattern::kDots: scatter(circle(cell * 0.3)); break;
    case Pattern::kStars: scatter(star(5, cell * 0.48, cell * 0.2)); break;
    case Pattern::kWaves:
      paint_wavy_lines(painter, first, second, 0.06, [](double at) { return std::sin(at * 7); });
      break;
    case Pattern::kCamouflage: {
      // The fixed seed gives the same blotches each time the picture is painted.
      Random random(7);
      // The number of blotches grows with the area: a picture of 200 by 100 has a cell of 50 and
      // gets 32.
      for (int i = 0; i < 4 * width * height / cell / cell; ++i) {
        painter.figure(rotated(ellipse(cell * random.real(0.5, 1.1), cell * 0.35, 7), random.real(-40, 40)),
                       {random.real(0, width), random.real(0, height)}, nth(i, {first, second, first.shaded(0.45)}));
      }
      break;
    }
    case Pattern::kTiles:
      for_cells(painter, cell, [&](Vec2 at, bool) {
        painter.figure(star(8, cell * 0.52, cell * 0.38), at, first)
            .figure(star(8, cell * 0.28, cell * 0.14), at, second);
      });
      break;
    case Pattern::kSunburst:
      // Nine rays of 10 degrees with gaps of 10 rise from the middle of the lower edge, the first
      // at 5 and the last at 165. Their angles are negative because y runs downwards, and their
      // length of width + height takes them past the corners.
      for (double angle = 5; angle < 180; angle += 20) {
        painter.polygon(
            joined({{{width / 2, height}}, arc({width / 2, height}, width + height, -angle, -angle - 10, 1)}), first);
      }
      painter.circle({width / 2, height}, cell * 0.9, second);
      break;
    case Pattern::kZigzag:
      // Samples 0.25 apart meet the cosine just at its peaks and troughs, 1, -1, 1, so the line
      // comes out as straight zigzags. A finer step would round it into waves.
      paint_wavy_lines(painter, first, second, 0.25, [](double at) { return std::cos(at * 4 * kPi); });
      break;
    case Pattern::kHoneycomb:
      for_cells(painter, cell * 0.6,
                [&](Vec2 at, bool) { painter.figure(regular_polygon(6, cell * 0.29), at, first); });
      break;
    case Pattern::kHearts: scatter(heart(cell * 0.8)); break;
    case Pattern::kLightning: {
      const Outline bolt{{0, 0.75}, {0.42, 0.2}, {0.4, 0.45},  {0.74, 0.1}, {0.7, 0.36},
                         {1, 0.15}, {0.6, 0.9},  {0.62, 0.58}, {0.3, 0.92}, {0.33, 0.6}};
      const Outline fitted = stretched(bolt, {width, height});
      // The first point is added again at the end to close the contour. The fill is painted over
      // it and hides its inner half.
      painter.line(joined({fitted, {fitted.front()}}), height * 0.07, second).polygon(fitted, first);
      break;
    }
    case Pattern::kSpeedLines:
      for (int row = 0; row < 4; ++row) {
        const double top = height * (0.06 + row * 0.24);
        painter.polygon({{width * row * 0.14, top}, {width, top}, {width - height * 0.2, top + height * 0.19}},
                        row % 2 ? second : first);
      }
      break;
    case Pattern::kPaisley: {
      const Outline drop =
          curve({{0, -0.42}, {0.27, -0.22}, {0.2, 0.16}, {-0.2, 0.46}, {-0.08, 0.18}, {-0.26, -0.16}}, 3, true);
      for_cells(painter, cell, [&](Vec2 at, bool) {
        painter.figure(stretched(drop, Vec2(cell)), at, first).circle(at + Vec2{0, cell * 0.16}, cell * 0.12, second);
      });
      break;
    }
  }
}

void paint_carpet(Painter& painter, Color field, Color border) {
  const Patch all = painter.whole();
  const double unit = std::min(all.width, all.height);
  painter.fill(field);
  // The small stars are scattered over the whole field and come before the frames, which then
  // cover those near the edge.
  for_cells(painter, unit / 9,
            [&](Vec2 at, bool odd) { painter.figure(star(4, unit / 30, unit / 80), at, odd ? kSand : kTeal); });
  painter.frame(all, unit * 0.13, border)
      .frame(all.shrunk(unit * 0.04), unit * 0.05, Brush::checks(kSand, border, unit / 20));
  painter.frame(all.shrunk(unit * 0.13), unit * 0.015, kIvory);
  for (int ring = 0; ring < 4; ++ring) {
    const double radius = unit * (0.28 - ring * 0.065);
    // The stars shrink from 0.28 to 0.085 of the shorter side and are painted from large to small,
    // so each leaves a ring of the one before. The plain numbers go through rgb because nth needs
    // one type for all choices.
    painter.figure(star(12, radius, radius * 0.78), all.center(), nth(ring, {rgb(kIvory), border, rgb(kSand), field}));
  }
}

void paint_tricolour(Painter& painter) {
  const auto [x, y, width, height] = painter.whole();
  // The white ground is the middle band, so only the upper and lower thirds are painted over it.
  painter.fill(kWhite).rect({0, 0, width, height / 3}, kGreen).rect({0, height * 2 / 3, width, height / 3}, kRed);
}

Model sticker(std::string_view name, double width, double height, std::function<void(Painter&)> paint, int pixels) {
  return painted_panel(name, quad(width, height), std::move(paint), {.pixels = pixels, .see_through = true});
}

Model emblem_sticker(std::string_view icon, double size, Tint color) {
  // The icon's name is copied into a string because painting happens later, when the characters
  // behind the view may be gone.
  const auto paint = [icon = std::string(icon)](Painter& painter) {
    painter.icon(icon, painter.whole().center(), painter.whole().height, kWhite);
  };
  // The icon is painted white and takes its colour from the quad, so the picture itself is the
  // same for every colour.
  return painted_panel(fmt::format("emblem {}", icon), quad(size, size).colored(color), paint, {.see_through = true});
}

}  // namespace content
