/*
 * Places rows of lamps and lines of neon along a Rail, which is a path with a rough outward
 * direction. For lamps, a layout gives shares of the rail's length, Rail::at turns each share into
 * a pose, and a lamp is built and set there. Neon is drawn flat first and then bent onto the rail
 * through the same poses. One design number picks lens, layout and colour by separate remainders,
 * so the three vary independently.
 */
#include "content/accessories/families/lamp_lines.h"

#include <algorithm>

namespace content {
namespace {

// The two counts have no common factor, so a pair of lens and layout returns only after 13 * 8 =
// 104 designs. Designs 0 and 13 share a lens, but have layouts 0 and 5.
constexpr int kLenses = 13, kLayouts = 8;

/// Flat, one unit across.
Shape lens(int design) {
  // Kinds 0 to 8 are cast straight to LensShape, so they depend on the order of that enum; the
  // others are drawn here.
  switch (const int kind = design % kLenses) {
    case 9: return polyline(arc({}, 0.4, 0, 360, 6), 0.22);
    case 10: return polyline({{-0.42, 0.3}, {0, -0.25}, {0.42, 0.3}}, 0.28);
    case 11: return quad(1, 0.32) + quad(0.32, 1);
    case 12: return quad(0.28, 1).spread(2, {0.48, 0, 0});
    default: return sheet(lens_outline(static_cast<LensShape>(kind), 1));
  }
}

/// The shares of one half of a rail, from its middle (0) to its end (1), that a layout leaves lit.
std::vector<double> half_layout(int layout, int count) {
  std::vector<double> shares;
  for (int i = 0; i < count; ++i) {
    const double share = (i + 0.5) / count;
    // At least one share survives for any count from 1 up. With layout 2 and a count of 4, index 1
    // is dropped, which leaves 0.125, 0.625 and 0.875.
    const bool gap =
        (layout == 2 && i % 3 == count % 3) || (layout == 3 && share < 0.4) || (layout == 6 && share > 0.65);
    if (!gap) shares.push_back(share);
  }
  return shares;
}

/// One stretch of a neon figure, over x in 0..1 and y in −0.5..0.5.
std::vector<Outline> neon_stretch(int figure) {
  switch (figure % kNeonFigures) {
    case 0: return {{{0, 0}, {1, 0}}};
    case 1: return {{{0, -0.3}, {1, -0.3}}, {{0, 0.3}, {1, 0.3}}};
    case 2: return {{{0, 0.4}, {0.25, -0.25}, {0.5, -0.45}, {0.75, -0.25}, {1, 0.4}}};
    case 3: return {{{0, -0.45}, {0.5, 0.45}, {1, -0.45}}};
    case 4: return {{{0, -0.35}, {0.5, -0.35}, {0.5, 0.35}, {1, 0.35}, {1, -0.35}}};
    case 5: return {{{0.2, 0}, {0.8, 0}}};
    default: return {{{0.25, 0.45}, {0.75, 0}, {0.25, -0.45}}};
  }
}

}  // namespace

Pose Rail::at(double share) const {
  const Vec3 along = normalized(point_along(path, share + 0.02) - point_along(path, share - 0.02));
  // The outward direction is made square to the rail, so it must not run along it, or nothing
  // would be left to normalize.
  const Vec3 shine = normalized(project_on_plane(outward, along)), up = cross(shine, along);
  // Flipping a downward `up` keeps lamps upright whichever way the path was drawn.
  return {point_along(path, share), look_rotation(shine, up.y < 0 ? -up : up)};
}

double Rail::span() const {
  double sum = 0;
  for (std::size_t i = 1; i < path.size(); ++i) sum += distance(path[i - 1], path[i]);
  return sum;
}

Color lamp_color(int design, int place) {
  switch (design % 11) {
    case 0: return rgb(kAmberLight);
    case 1: return rgb(kBlueLight);
    case 2: return rgb(nth(place, {kRedLight, kYellow}));
    case 3: return rgb(kGreenLight);
    case 4: return hsv(place * 0.17, 0.9, 1);
    case 5: return rgb(kRedLight);
    case 6: return rgb(nth(place, {kGreenLight, kWhiteLight, kRedLight}));
    case 7: return rgb(0xff4fc3);
    case 8: return rgb(nth(place, {kBlueLight, kAmberLight}));
    case 9: return rgb(0x2ee6e0);
    // The suffix gives both numbers the same unsigned type, without which nth could not deduce its
    // T.
    default: return rgb(nth(place, {0xa64dffu, kYellow}));
  }
}

Model night_glow(double radius, Tint light) {
  // The material is made once and shared by all glows; colour and fading are carried by the shape.
  static const MaterialPtr haze = halo(1).parts().front().material;
  // Only the centre of the fan lies within half the radius. It gets 0.6 and the rim 0, and the
  // haze fades in between.
  const auto fading = [&](Vec3 at) { return light.with_alpha(length(at) < radius / 2 ? 0.6 : 0); };
  const Shape fan = facet({{}, {radius * 0.87, -radius / 2, 0}, {radius * 0.87, radius / 2, 0}}).ring(6, kForward);
  return {fan.colored_by(fading).at(0, 0, 0.015), haze};
}

Model marker_lamp(int design, double size, Tint light) {
  const Shape face = lens(design).scaled(size).facing(kForward);
  // Kinds 9 to 12 are made of strokes or bars, so a plain disc backs them instead of an enlarged
  // copy of the lens.
  const Shape bezel = design % kLenses < 9 ? face.scaled(1.12) : disc(size * 0.66, 6).facing(kForward);
  return Model(bezel + cone(size * 0.42, size * 0.7, 4).bottomless().standing().along(-kForward), kCoal)
      .add(face.scaled(0.88).at(0, 0, 0.006), lamp(light))
      .add(night_glow(size * 1.25, light));
}

std::vector<LampPlace> lamp_layout(int design, double room) {
  const int layout = design % kLayouts;
  const double spacing = nth(layout, {1.35, 2.8, 1.15, 1.25, 1.5, 1.2, 1.25, 1.7});
  // Lamps are counted for one half. A room of 10 with a spacing of 1.35 gives 3.7, so 4 a side and
  // 8 in all.
  const int count = std::clamp(round_to_int(room / spacing / 2), 1, 7);
  std::vector<LampPlace> places;
  for (int place = 0; const double share : half_layout(layout, count)) {
    const double size = layout == 1   ? 1.35
                        : layout == 4 ? lerp(1.45, 0.65, share)
                        : layout == 7 ? nth(place, {0.7, 1.3})
                        : layout == 5 ? 0.8
                                      : 1;
    const double rise = layout == 5 ? nth(place, {0.35, -0.35}) : 0;
    // Both halves get the same place number, which makes colours and sizes symmetrical about the
    // middle.
    for (const double side : {-0.5, 0.5}) places.push_back({0.5 + share * side, size, rise, place});
    ++place;
  }
  return places;
}

Model lamps_along(const Rail& rail, int design, double size) {
  Model lamps;
  for (const LampPlace& each : lamp_layout(design, rail.span() / size)) {
    Pose pose = rail.at(each.share);
    // The lift follows the lamp's own up direction, so it stays square to the rail on a sloping
    // one.
    pose.position += pose.rotation * kUp * (each.rise * size);
    lamps.add(marker_lamp(design, size * each.size, lamp_color(design, each.place)), pose);
  }
  return lamps;
}

Shape neon_along(const Rail& rail, int figure, double height) {
  const double span = rail.span();
  const int stretches = std::clamp(round_to_int(span / height / 1.8), 2, 14);
  Shape flat;
  for (const Outline& line : neon_stretch(figure)) {
    // Figures that start at y = 0 are the single straight lines and dashes, which are drawn
    // thicker.
    flat += polyline(stretched(line, {span / stretches, height}), height * (line.front().y == 0 ? 0.45 : 0.27));
  }
  const auto on_rail = [&](Vec3 p) {
    const Pose pose = rail.at(p.x / span);
    return pose.position + pose.rotation * Vec3{0, p.y, 0.008};
  };
  // The stretches are repeated while flat, so that x runs over the whole span before on_rail
  // divides by it.
  return flat.repeat(stretches, kRight * (span / stretches)).deform(on_rail).two_sided();
}

Model lit_neon(const Rail& rail, int figure, double height, Tint light) {
  Model neon(neon_along(rail, figure, height), lamp(light, 1.1));
  const int glows = std::clamp(round_to_int(rail.span() / 0.35), 1, 8);
  for (int i = 0; i < glows; ++i) {
    // A glow of radius 1 is stretched to its share of the rail. A span of 1.4 gets four, the first
    // at share 0.125.
    neon.add(night_glow(1, light.shaded(0.6)), rail.at((i + 0.5) / glows), {rail.span() / glows, height * 1.5, 1});
  }
  return neon;
}

}  // namespace content
