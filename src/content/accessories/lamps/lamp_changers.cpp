#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

// Other faces for the car's own lamps. They lie under the faces that light up, so those still show.
namespace content {
namespace {

constexpr int kLens = 3;  ///< the layer of lenses
constexpr std::uint32_t kIce = 0xdff0ff, kAmber = 0xff9a1e, kRuby = 0xf01c24;

Shape lines(const Outline& points, double thickness = 0.035) { return polyline(points, thickness, kLens); }

/// One of 19 figures, about 0.6 by 0.2.
Shape lens_figure(int design) {
  using enum LensShape;
  const auto row = [](LensShape shape, int count, double size) {
    return patch(lens_outline(shape, size), 0, 0, kLens).spread(count, {0.6 / count, 0, 0});
  };
  switch (design) {
    case 0: return row(kRound, 3, 0.17);
    case 1: return row(kSquare, 2, 0.22);
    case 2: return lines({{-0.3, 0}, {0.3, 0.02}}).spread(3, {0, 0.07, 0});
    case 3: return lines(arc({}, 0.085, 0, 360, 7), 0.03).spread(2, {0.26, 0, 0});
    case 4: return lines({{-0.04, 0.09}, {0.05, 0}, {-0.04, -0.09}}).spread(4, {0.15, 0, 0});
    case 5: return lines({{-0.3, 0.08}, {0.28, 0.1}, {0.28, -0.08}, {-0.12, -0.08}}, 0.045);
    case 6: return row(kStar, 3, 0.18);
    case 7: return row(kSquare, 6, 0.075).spread(2, {0, 0.1, 0});
    case 8: return lines({{-0.03, -0.1}, {0.03, 0.1}}, 0.06).spread(4, {0.15, 0, 0});
    case 9: return row(kHeart, 2, 0.2);
    case 10: return row(kHexagon, 4, 0.13);
    case 11: return lines({{-0.3, 0.08}, {-0.15, -0.08}, {0, 0.08}, {0.15, -0.08}, {0.3, 0.08}});
    case 12: return row(kOval, 1, 0.32);
    case 13: return row(kTriangle, 3, 0.18);
    case 14: return lines({{-0.1, -0.09}, {0.1, 0.09}}).mirror_x().spread(2, {0.3, 0, 0});
    case 15: return row(kDiamond, 3, 0.17);
    case 16: return lines({{-0.32, 0}, {0.16, 0}}, 0.05) + lines({{0.28, 0.1}, {0.16, 0}, {0.28, -0.1}}, 0.05);
    case 17: return row(kRound, 2, 0.22);
    default: return patch({{-0.34, -0.08}, {0.3, -0.06}, {0.3, 0.12}}, 0, 0, kLens);
  }
}

/// A flat model is drawn for the right-hand lamp, with x running outwards.
Fitting on_headlamps(const Model& flat) {
  return Fitting().pair(wrapped(flipped(flat), kFromFront, on_front(1, anchor(Anchor::kHeadlamp).y)));
}

Fitting on_tail_lamps(const Model& flat) {
  return Fitting().pair(wrapped(flat, kFromBehind, on_rear(1, anchor(Anchor::kTailLamp).y - 0.06)));
}

Fitting lamp_pods(LensShape shape, int count, double size, Tint light) {
  Model pods;
  for (int i = 0; i < count; ++i)
    // Its housing stands on the lamp's glass rather than in it, where it would show through.
    pods.add(lamp_unit(shape, size, light, chrome(), 0.2),
             on_front(1.13 - i * size * 1.05, anchor(Anchor::kHeadlamp).y) + kForward * 0.2);
  return Fitting().pair(pods);
}

/// Slot 24 is the stock lamp. 21 to 23 are the housing, corner and edge of the first twelve, 20 the housing of the next
/// seven, and 25 the blank in which 26 and 27 sit.
Fitting headlamps(int slot) {
  const Outline housing{{-0.4, -0.11}, {0.28, -0.13}, {0.46, 0.01}, {0.46, 0.19}, {-0.28, 0.11}};
  const auto instead = [](Fitting fitting) { return fitting.replacing("Headlamps"); };
  switch (slot) {
    case 20: return instead(on_headlamps({patch(housing), glossy(0x2a3f66, 1, 0.4)}));
    case 21: return instead(on_headlamps({patch(housing), dark_glass(0x0c0e12)}));
    case 22: return on_headlamps({stroke({-0.36, -0.135}, {0.3, -0.155}, 0.035, kLens), lamp(kAmber)});
    case 23: return on_headlamps({lines({housing[0], housing[4], housing[3]}, 0.035), gold()});
    case 24: return {};
    case 25: return instead(on_headlamps({patch(rounded_rect(0.74, 0.2, 0.08, 1), -0.03), plastic(0x4a4d54)}));
    case 26: return lamp_pods(LensShape::kRound, 2, 0.29, 0xfff0c0);
    case 27: return lamp_pods(LensShape::kSquare, 2, 0.3, kIce);
    case 28: return instead(lamp_pods(LensShape::kRound, 1, 0.5, 0xffe27a));
    case 29: return instead(lamp_pods(LensShape::kOblong, 1, 0.48, kIce));
    case 30: return instead(lamp_pods(LensShape::kHexagon, 3, 0.22, 0x7fdcff));
    default: return on_headlamps({lens_figure(slot - 1), lamp(nth(slot, {0xffe27au, kIce, 0x7fdcffu, kIce}))});
  }
}

/// Slot 2 is the stock lamp; the other even ones up to 20, and 25 and 27, are housings for the figures.
Fitting tail_lamps(int slot) {
  if (slot == 2) return {};
  const bool is_housing = slot <= 20 ? slot % 2 == 0 : slot == 25 || slot == 27;
  if (is_housing) {
    const Outline housing = nth<Outline>(slot / 2, {rectangle(0.86, 0.3),
                                                    rounded_rect(0.88, 0.32, 0.15, 2),
                                                    {{-0.34, -0.14}, {0.45, -0.17}, {0.45, 0.16}, {-0.48, 0.14}}});
    return on_tail_lamps({patch(housing), dark_glass(nth(slot / 2, {0x0c0e12u, 0x38070cu, 0x0c0e12u, 0xc9cdd3u}))})
        .replacing("Tail lamps");
  }
  const bool on_stock = slot == 1 || slot == 23 || slot == 28;
  const Shape figure = lens_figure(slot < 20 ? slot / 2 : slot - 11);
  return on_tail_lamps({figure, on_stock ? plastic() : lamp(slot % 5 == 0 ? kAmber : kRuby, 0.8)});
}

Fitting tail_lamp_brows(int slot) {
  if (slot == 1) return {};
  return on_tail_lamps({patch({{-0.48, 0.02}, {0.46, 0.11}, {0.46, 0.2}, {-0.48, 0.18}}, 0, 0, 6), paint(kCoal)});
}

}  // namespace

void register_lamp_changers() {
  set_slot_builder("FrontlightChenchers", headlamps);
  set_slot_builder("BacklightChenchers", tail_lamps);
  set_slot_builder("Abroidaa", tail_lamp_brows);
}

}  // namespace content
