/*
 * Paints six backdrops from plain shapes, with coordinates from 0 to 1 and y growing downwards. A
 * scene function takes its Scenery by value, but the copy refers to the same Painter, so the
 * chained calls all draw onto one picture. Later calls cover earlier ones, which is why scenes run
 * from back to front: sky, hills, ground, road. `photo_backdrops` wraps each scene in a closure
 * and gives it to both a large texture and a thumbnail.
 */
#include "content/media/backdrops.h"

#include "content/kit/painter.h"
#include "engine/core/random.h"

namespace content {
namespace {

/// Paints in shares of the picture, so that a thumbnail is the same picture, only smaller.
class Scenery {
 public:
  static constexpr double kHorizon = 0.52;

  explicit Scenery(Painter& painter) : painter_(painter), size_(painter.whole().width, painter.whole().height) {}

  // Starts one pixel above `top`, so that neighbouring bands overlap and rounding leaves no gap;
  // the gradient still runs exactly from `top` to `bottom`.
  Scenery& band(double top, double bottom, Tint first, Tint last) {
    painter_.rect({0, top * size_.y - 1, size_.x, (bottom - top) * size_.y + 1},
                  Brush::linear({0, top * size_.y}, first, {0, bottom * size_.y}, last));
    return *this;
  }
  Scenery& sky(Tint top, Tint horizon) { return band(0, kHorizon, top, horizon); }
  Scenery& ground(Tint far, Tint near) { return band(kHorizon, 1, far, near); }

  // `radius` is a share of the height alone, so the disc stays round: 0.06 is about 35 pixels in a
  // picture 576 high.
  Scenery& sun(Vec2 at, double radius, Tint color) {
    const double pixels = radius * size_.y;
    painter_
        .circle(at * size_, 5 * pixels,
                Brush::radial(at * size_, 5 * pixels, color.with_alpha(0.45), color.with_alpha(0)))
        .circle(at * size_, pixels, color);
    return *this;
  }

  Scenery& shape(const Outline& outline, Tint color) {
    painter_.polygon(stretched(outline, size_), color);
    return *this;
  }
  Scenery& block(Vec2 corner, Vec2 size, Tint color) {
    return shape(moved(rectangle(size.x, size.y), corner + size / 2), color);
  }

  Scenery& hills(double height, double waves, Tint color) {
    Outline line{{1, kHorizon}, {0, kHorizon}};
    // The limit lies half a step past 1, so that rounding in the repeated 0.01 can't lose the
    // point at the right edge. The factor on `height` stays between 0.1 and 1, so the crest never
    // dips below the horizon.
    for (double x = 0; x < 1.005; x += 0.01) {
      line.emplace_back(
          x, kHorizon - height * (0.55 + 0.3 * std::sin(x * waves + waves) + 0.15 * std::sin(x * waves * 2.9)));
    }
    return shape(line, color);
  }

  Scenery& clouds(Tint color) {
    for (const Vec2& at : {Vec2{0.14, 0.14}, {0.47, 0.08}, {0.83, 0.19}}) {
      for (const Vec3& puff : {Vec3{0, 0, 0.16}, {-0.03, -0.018, 0.07}, {0.015, -0.03, 0.085}}) {
        shape(moved(ellipse(puff.z, 0.055, 24), at + Vec2(puff)), color);
      }
    }
    return *this;
  }

  /// It runs from the viewer to the horizon, with a tree every so often on either side.
  Scenery& road(Tint asphalt, std::optional<Tint> trees = {}) {
    // Perspective by division: depth 1 is the bottom edge and depth 2 is half way from there to
    // the horizon, so at(0.95, 2) is x = 0.975, y = 0.76. A depth of 1e3 serves as the vanishing
    // point.
    const auto at = [](double side, double depth) {
      return Vec2(0.5 + side / depth, kHorizon + (1 - kHorizon) / depth);
    };
    shape({at(-0.95, 1), at(0.95, 1), at(0, 1e3)}, asphalt);
    for (const double edge : {-0.86, 0.86}) shape({at(edge - 0.015, 1), at(edge + 0.015, 1), at(0, 1e3)}, 0xe8e8e0);
    // From far to near, so that closer trees cover those behind them. A dash fills 0.45 of each
    // step of depth.
    for (double depth = 24; depth >= 1; depth -= 1) {
      shape({at(-0.012, depth), at(0.012, depth), at(0.012, depth + 0.45), at(-0.012, depth + 0.45)}, 0xf0d060);
      for (const double side : {-1.3, 1.3}) {
        if (!trees) continue;
        // The trunk's foot stands on the roadside point, and the crown reaches from 0.3 to 1.5
        // above it (over `depth`), hiding the trunk's top at 0.5.
        shape(moved(rectangle(0.04 / depth, 0.5 / depth), at(side, depth) - Vec2(0, 0.25 / depth)), 0x5a3d24);
        shape(moved(ellipse(0.34 / depth, 1.2 / depth, 20), at(side, depth) - Vec2(0, 0.9 / depth)),
              trees->shaded(0.85 + 0.15 * std::sin(depth * 2)));
      }
    }
    return *this;
  }

 private:
  Painter& painter_;
  Vec2 size_;
};

void mountain_road(Scenery view) {
  view.sky(0x2a72d8, 0xd8ecf8)
      .clouds(kWhite)
      .shape({{0.42, 0.52}, {0.68, 0.15}, {0.72, 0.15}, {1, 0.52}}, 0x7486a8)
      .shape({{0.61, 0.25}, {0.68, 0.15}, {0.72, 0.15}, {0.795, 0.25}, {0.75, 0.23}, {0.71, 0.28}, {0.67, 0.23}},
             kWhite)
      .hills(0.15, 9, 0x6f97a0)
      .hills(0.07, 14, 0x5a9458)
      .ground(0x86b860, 0x3f8a3c)
      .road(0x4c4f57, 0x2f7a3d);
}

void desert_sunset(Scenery view) {
  view.sky(0x46306e, 0xffa858)
      .sun({0.26, 0.38}, 0.06, 0xffe8a8)
      .hills(0.13, 7, 0xa85a50)
      .hills(0.06, 12, 0x86443c)
      .ground(0xd89458, 0xa86438)
      .road(0x5a4a4c);
}

void city_night(Scenery view) {
  view.sky(0x060a22, 0x3a3468)
      .sun({0.6, 0.13}, 0.035, 0xf0f0e0)
      .block({0.295, 0.1}, {0.01, 0.42}, 0x10142a)
      .shape(moved(ellipse(0.05, 0.05), {0.3, 0.19}), 0x10142a)
      .block({0.278, 0.186}, {0.044, 0.008}, 0xffd58a);
  // The constant seed gives the picture and its thumbnail the same town. Roofs, shades and windows
  // share one sequence, so an extra draw changes the buildings after it.
  Random scatter(4);
  for (double x = 0; x < 1; x += 0.05) {
    const double roof = scatter.real(0.27, 0.44);
    view.block({x, roof}, {0.048, Scenery::kHorizon - roof}, rgb(0x1a2040).shaded(scatter.real(0.7, 1.2)));
    for (double y = roof + 0.015; y < 0.5; y += 0.025) {
      for (const double across : {0.007, 0.021, 0.035}) {
        if (scatter.chance(0.5)) view.block({x + across, y}, {0.007, 0.012}, 0xffd58a);
      }
    }
  }
  view.ground(0x2a2c48, 0x161826).road(0x363a4c);
}

// The sea begins at 0.43, above kHorizon, and covers the lowest part of the sky, so bands take the
// place of `ground` here.
void seaside(Scenery view) {
  view.sky(0x38a0e8, 0xe4f4fa)
      .sun({0.7, 0.12}, 0.04, 0xfffbe0)
      .clouds(0xf8fcff)
      .band(0.43, 0.56, 0x1c6fb4, 0x58d0d0)
      .shape({{0.2, 0.44}, {0.225, 0.33}, {0.245, 0.44}}, kWhite)
      .shape({{0.19, 0.445}, {0.255, 0.445}, {0.245, 0.465}, {0.2, 0.465}}, 0xc04030)
      .band(0.56, 0.575, kWhite, 0xd8c8a0)
      .band(0.575, 1, 0xd8c08c, 0xf0dcac);
}

void autumn_avenue(Scenery view) {
  view.sky(0x6aa0d0, 0xf8e8c8).hills(0.12, 11, 0xc89060).ground(0xc8a050, 0x9a6a28).road(0x585458, 0xe8782a);
}

// Wall and floor meet in the same colour, so no edge shows at 0.58.
void studio(Scenery view) { view.band(0, 0.58, 0x14161c, 0x4a5060).band(0.58, 1, 0x4a5060, 0x9aa0ae); }

}  // namespace

std::vector<Backdrop> photo_backdrops() {
  constexpr std::pair<std::string_view, void (*)(Scenery)> kScenes[] = {
      {"جاده کوهستانی", mountain_road}, {"غروب کویر", desert_sunset}, {"شب شهر", city_night}, {"ساحل", seaside},
      {"پاییز", autumn_avenue},         {"استودیو", studio}};
  std::vector<Backdrop> all;
  for (const auto& [label, scene] : kScenes) {
    // Copies the function pointer, because the closure is kept in the Backdrop after the loop
    // ends. Both texture sizes are 16:9, so the shapes keep their proportions.
    const auto paint = [scene = scene](Painter& painter) { scene(Scenery(painter)); };
    all.push_back({label, paint, painted_texture(1024, 576, paint), painted_texture(192, 108, paint)});
  }
  return all;
}

}  // namespace content
