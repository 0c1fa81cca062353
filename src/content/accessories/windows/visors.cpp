/*
 * Makes shades for three places: above the windscreen, over the side windows and over the rear
 * window. The first two compute a root path on the body and an edge path pushed away from it by
 * reach_of, and visor() stretches a sheet between them and adds a trim. The rear louvres build
 * their own surfaces, and one of their designs borrows reach_of. kSteps ties this together,
 * because the paths, the sheet and the zigzag cut rely on the same sample points.
 */
#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"
#include "content/vehicles/models/car_parts.h"

namespace content {
namespace {

constexpr int kCuts = 7;
constexpr int kSteps = 12;

/// How far a visor of that cut reaches at a share `u` of its length; about 1 at the most.
double reach_of(int cut, double u) {
  // 0 in the middle and 1 at either end.
  const double off_middle = std::abs(2 * u - 1);
  switch (cut) {
    case 0: return 0.42;
    case 1: return 1 - 0.35 * std::pow(off_middle, 4);
    case 2: return 0.45 + 0.5 * std::abs(std::sin(u * 3 * kPi));
    // At u = i / kSteps the cosine is +1 and -1 in turn, so the reach alternates between 1.0 and
    // 0.4 and makes teeth. Sampling at another count would change their shape.
    case 3: return 0.7 + 0.3 * std::cos(u * kSteps * kPi);
    case 4: return 1.15 - 0.9 * off_middle;
    case 5: return 0.3 + 0.9 * off_middle * off_middle;
    // Three long tabs with two gaps: of the 13 points, 0, 1, 5 to 7, 11 and 12 reach 1.
    default: return off_middle < 0.3 || off_middle > 0.7 ? 1 : 0.35;
  }
}

/// A sheet from `root` to `edge`, with one of five trims along the edge.
Model visor(const Path& root, const Path& edge, int trim, Color color) {
  const auto point = [&](double u, double v) { return lerp(point_along(root, u), point_along(edge, u), v); };
  Model model(surface(kSteps, 1, point).two_sided(), paint(color));
  switch (trim) {
    case 1: return model.add(tube(edge, 0.022, 3), paint(ink_on(color)));
    case 2: return model.add(dotted_along(edge, bead(0.045), 6), lamp(0xffb030));
    case 3: return model.add(dotted_along(edge, tassel(0.15), 8), gold());
    case 4:
      // Ribs index the paths directly, so both need at least kSteps points; the builders here give
      // kSteps + 1.
      for (int rib = 1; rib < kSteps; rib += 2) model.add(rod(root[rib], edge[rib], 0.03, 3), paint(ink_on(color)));
      return model;
    default: return model;
  }
}

Fitting sun_visor(int slot) {
  if (slot == 1) return {};
  const int index = slot - 2;
  Path root, edge;
  for (int i = 0; i <= kSteps; ++i) {
    const double u = 1.0 * i / kSteps, across = 2 * u - 1;
    // The squared term sets the ends 0.1 behind the middle, so the root bows across the roof.
    root.push_back(on_top(across, anchor(Anchor::kRoofFront).z - 0.1 * across * across) + kUp * 0.02);
    edge.push_back(root.back() + Vec3{across * 0.08, -0.24, 0.6} * reach_of(index % kCuts, u));
  }
  // The first seven are bare cuts. Then the trim cycles through 1 to 4 while the cut repeats every
  // seven: index 7 is cut 0 with trim 4.
  return visor(root, edge, index < kCuts ? 0 : 1 + index % 4, index == 0 ? rgb(kCoal) : bright(index % 8));
}

/// y of the side windows' upper edge.
double window_top(double z) {
  // The outline's x is z along the car, and its heights count from the road. Any edge that spans
  // or touches z is a candidate and the highest wins: crossings at 0.4 and 0.9 give 0.9. Where z
  // misses the glass, the result is just kRoadLevel.
  const Outline& glass = car_parts(CarKind::kSaloon).shells.side_glass;
  double top = 0;
  for (std::size_t i = 0; i < glass.size(); ++i) {
    const Vec2 a = glass[i], b = glass[(i + 1) % glass.size()];
    if ((a.x - z) * (b.x - z) <= 0) top = std::max(top, lerp(a.y, b.y, inverse_lerp(a.x, b.x, z)));
  }
  return top + kRoadLevel;
}

/// Seven cuts and five trims, over the front windows alone and then over all four.
Fitting window_visors(int slot) {
  if (slot == 1) return {};
  const int index = slot - 2;
  const auto over = [&](double from_z, double to_z) {
    Path root, edge;
    for (int i = 0; i <= kSteps; ++i) {
      const double u = 1.0 * i / kSteps, z = lerp(from_z, to_z, u);
      root.push_back(on_side(z, window_top(z) + 0.03) + kRight * 0.015);
      edge.push_back(root.back() + Vec3{0.17, -0.27, 0} * reach_of(index % kCuts, u));
    }
    // The trim moves on after a full run of cuts: index 9 is cut 2 with trim 1.
    return visor(root, edge, index / kCuts % 5, index == 0 ? rgb(0x3a3f48) : bright(index % 8));
  };
  Model visors = over(0.14, 1.3);
  if (index < kCuts * 5) visors.add(over(-1.2, 0.06));
  return Fitting().pair(visors, Mount::kRoof);
}

/// Slats and shades over the rear window.
Fitting rear_louvres(int slot) {
  const int index = slot - 2, design = index % 5, size = index / 5;
  const Finish finish = index == 0 ? plastic() : paint(bright(index % 8));
  const Bounds glass = saloon_window(CarWindow::kRear).bounds();
  const auto at = [&](double x, double down) { return on_top(x, lerp(glass.max.z + 0.05, glass.min.z, down)); };
  const auto slat = [&](double from_x, double to_x, double down, double depth, int cut) {
    // A negative cut means a straight edge, for which four segments do; a shaped one needs kSteps
    // to sample reach_of properly.
    return surface(cut < 0 ? 4 : kSteps, 1,
                   [&](double u, double v) {
                     return at(lerp(from_x, to_x, u), down) +
                            Vec3{0, 0.02, -depth * v * (cut < 0 ? 1 : reach_of(cut, u))};
                   })
        .two_sided();
  };
  // 3, 5 or 7 for sizes 0 to 2, so `count - 1` below is not zero. Slats get shallower as their
  // number grows.
  const int count = 3 + size * 2;
  Shape shape;
  for (int i = 0; i < count; ++i) {
    const double down = 1.0 * i / count, x = lerp(-0.85, 0.85, i / (count - 1.0));
    if (design == 0) shape += slat(-0.95, 0.95, down, 0.6 / count, -1);
    if (design == 1) shape += slat(0.4, 0.95, down, 0.6 / count, -1).mirror_x();
    if (design == 2) shape += beam(at(x, 0), at(x, 1), 0.06, 0.14);
    if (design == 3) shape += beam(at(x - 0.12, 0), at(x + 0.12, 1), 0.04, 0.06).mirror_x();
  }
  if (design == 4) shape = slat(-0.98, 0.98, 0, 0.45, nth(size, {1, 3, 5}));
  return {{shape, finish}, Mount::kRearGlass};
}

}  // namespace

void register_visors() {
  set_slot_builder("Frontwindos", sun_visor);
  set_slot_builder("Winohood", window_visors);
  set_slot_builder("Abrks", rear_louvres);
}

}  // namespace content
