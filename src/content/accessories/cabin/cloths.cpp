#include <fmt/format.h>

#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

// Curtains and covers: patterned cloth, cut to a shape and edged with braid.
namespace content {
namespace {

/// How far inside the cloth a point lies, in heights; negative outside it. `x` runs from the middle (0) to either
/// side (1), and `y` from the top (0) to the bottom (1).
using Cut = double (*)(double x, double y);

double scallops(double x, double count) { return std::abs(std::sin(x * count * kPi)); }

double whole(double, double) { return 1; }
double scalloped_valance(double x, double y) { return 0.17 + 0.15 * scallops(x, 3) - y; }
double pointed_valance(double x, double y) { return 0.17 + 0.36 * ping_pong(x * 4, 0.5) - y; }
double swags(double x, double y) { return 0.12 + 0.26 * scallops(x, 1) - y; }
double tied_back(double x, double y) { return x - (y < 0.65 ? 0.75 * std::sqrt(y / 0.65) : 0.75 - (y - 0.65) * 0.3); }
double lower_half(double x, double y) { return y - 0.4 - 0.08 * scallops(x, 2); }
double stage_drapes(double x, double y) {
  return std::max(0.1 + 0.1 * scallops(x, 4) - y, (x - 0.55 - 0.35 * std::sqrt(y)) * 1.5);
}
double oval_opening(double x, double y) {
  return (std::pow(std::pow(x / 0.88, 3) + std::pow(std::abs(y - 0.56) / 0.36, 3), 1 / 3.0) - 1) * 0.5;
}
double two_openings(double x, double y) {
  return (std::pow(std::pow(std::abs(x - 0.47) / 0.42, 4) + std::pow(std::abs(y - 0.56) / 0.34, 4), 0.25) - 1) * 0.5;
}
double frown(double x, double y) { return 0.44 - 0.3 * x - y; }
double two_bands(double, double y) { return std::abs(y - 0.53) - 0.27; }
double arch_opening(double x, double y) { return 0.14 + 0.2 * x + 0.5 * std::pow(x, 4) - y; }

/// The top of the windscreen is near the driver's eyes, so a little cloth hides much.
template <Cut cut>
double shortened(double x, double y) {
  return cut(x, y * 1.6);
}

struct Cloth {
  int design;
  Cut cut;
  double pleats = 0;  ///< across it
};

void paint_cloth(Painter& painter, const Cloth& cloth) {
  const auto [x, y, width, height] = painter.whole();
  const Color ground = bright(cloth.design).shaded(cloth.design % 4 == 3 ? 0.55 : 1);
  const Color braid = rgb(cloth.design % 9 == 2 ? kRed : cloth.design % 2 ? kIvory : kYellow);
  Painter print(width, height / 3 + 1, ground);
  paint_pattern(print, pattern(cloth.design), ink_on(ground), bright(cloth.design + 2));
  painter.fill(Brush([&, width = width, height = height](Vec2 at) {
    const double inside = cloth.cut(std::abs(at.x / width * 2 - 1), at.y / height);
    if (inside < 0.05) return braid.with_alpha(inside >= 0);
    const Rgba ink = print.image().at(std::min<int>(at.x, width - 1), static_cast<int>(at.y) % print.image().height);
    return to_color(ink).shaded(0.86 + 0.14 * std::cos(at.x / width * cloth.pleats * 2 * kPi));
  }));
}

/// The cloth on a surface, as seen along a direction.
Model draped(std::string_view name, const Cloth& cloth, const Shape& surface, Vec3 direction) {
  const Quat facing = look_rotation(direction);
  const Model flat =
      painted_panel(fmt::format("{} {}", name, cloth.design), surface.turned(inverse(facing)),
                    [cloth](Painter& painter) { paint_cloth(painter, cloth); }, {.pixels = 120, .cut_out = true});
  return Model().add(flat, Pose{{}, facing});
}

Fitting side_curtains(int slot) {
  const Cloth cloth{slot - 1, nth<Cut>(slot - 1, {tied_back, scalloped_valance, whole, lower_half, arch_opening}), 12};
  Fitting fitting;
  for (const auto& [window, mount] :
       {std::pair(CarWindow::kFrontRight, Mount::kFrontDoor), {CarWindow::kBackRight, Mount::kBackDoor}}) {
    fitting.pair(draped("side curtain", cloth, saloon_window(window).inflated(-0.02).two_sided(), -kRight), mount);
  }
  return fitting;
}

Fitting front_curtain(int slot) {
  const Cloth cloth{
      slot + 3,
      nth<Cut>(slot - 1, {shortened<scalloped_valance>, stage_drapes, shortened<pointed_valance>, shortened<swags>}),
      24};
  const Shape glass = saloon_window(CarWindow::kWindscreen).inflated(-0.03);
  Model curtain = draped("front curtain", cloth, glass.two_sided(), kForward);
  for (int i = -4; i <= 4 && slot % 3 != 0; ++i) {
    const Bounds extent = glass.bounds();
    const double x = i * 0.22, hem = cloth.cut(std::abs(x) / extent.max.x, 0);
    const Vec3 at = on_front(x, extent.max.y - std::min(hem, 0.3) / 1.6 * extent.size().y) - kForward * 0.07;
    curtain.add(tassel(0.08).at(at), bright(slot + 5));
  }
  return curtain;
}

/// It lies on the outside and has no back, so the driver still sees the road. It stops short of the wipers, which
/// rest on the glass's foot.
Fitting windscreen_cover(int slot) {
  const Cloth cloth{slot - 1, nth<Cut>(slot - 1, {oval_opening, scalloped_valance, two_openings, frown, arch_opening,
                                                  two_bands, stage_drapes})};
  const Shape& glass = saloon_window(CarWindow::kWindscreen);
  const Shape above_the_wipers = Region().above(anchor(Anchor::kCowl).y + 0.12).of(glass);
  return Fitting(draped("windscreen cover", cloth, above_the_wipers.inflated(0.008), kOntoWindscreen.direction))
      .pictured_with({glass, dark_glass(0x50657a)});
}

/// Twelve hues, deep and pale, five neutrals, and then fringed prints.
Fitting dashboard_cover(int slot) {
  const int design = slot - 2;
  const Shape top = saloon_dashboard().inflated(0.008);
  if (design < 24) return Model(top, design < 12 ? hsv(design / 12.0, 0.92, 0.85) : hsv(design / 12.0, 0.42, 1));
  if (design < 29)
    return Model(top, nth<Finish>(design, {cloth(kIvory), wood(0x6b3f1d), gold(), metal(), cloth(kOlive)}));
  const Vec3 edge = anchor(Anchor::kDashboard) + Vec3{0.7, -0.15, -0.235};
  // The cloth lies on the dashboard as a cover of one colour does; the fringe hangs from it on a piece of its own.
  return Fitting(draped("dashboard cover", {design, whole}, top, {0, -0.6, 0.8}))
      .part("Fringe", {},
            {tassel(0.07).at(edge).spread(design % 3 * 3 + 5, kRight * (0.85 / (design % 3 * 3 + 5))),
             bright(design + 2)});
}

}  // namespace

void register_cloths() {
  set_slot_builder("Curtainaside", side_curtains);
  set_slot_builder("Tcurtainafront", front_curtain);
  set_slot_builder("Rokshishe", windscreen_cover);
  set_slot_builder("Dashbordcolor", dashboard_cover);
}

}  // namespace content
