/*
 * Builds a closed ring of distant slopes as one mesh part per 30 degrees of bearing. Each part is
 * a grid whose points come from the bearing and the share of the way up, so neighbours agree along
 * their common edge. Colour and opacity are then taken from the finished height, which makes the
 * feet, sunk just below zero, fully transparent.
 */
#include "content/world/build/mountains.h"

#include "content/world/plan/area.h"
#include "engine/core/noise.h"

namespace content {
namespace {

constexpr int kSectors = 12, kColumns = 20, kRows = 8;

Vec3 on_the_range(double bearing, double share) {
  const Vec2 way = heading(bearing);
  const auto ridged = [&](double fineness, int seed) {
    return 1 - std::abs(2 * noise(way * fineness + share * 1.7, seed) - 1);
  };
  const double volcano = std::max(0.0, 1 - std::abs(delta_angle(bearing, 28)) / 13) * 0.075;
  const double crest = (0.075 + 0.035 * way.y) * (0.35 + 0.55 * ridged(3.5, 1) + 0.3 * ridged(11, 2)) + volcano;
  // This noise runs on the bearing itself, so it has to close on itself: 360 * 0.45 = 162, the
  // last argument. Change both together.
  const double gullies = (noise({bearing * 0.45, share * 4}, 3, 162) - 0.5) * 0.07;
  return at_level(way * (0.75 + 0.25 * share + gullies), crest * share - 0.004);
}

Color color_at(Vec3 point) {
  const double snow_line = 0.078 + 0.03 * noise(on_map(point) * 40, 5);
  return lerp(rgb(0x6c7ca4), kWhite, smooth_step(snow_line - 0.01, snow_line + 0.004, point.y))
      .with_alpha(smooth_step(0, 0.055, point.y));
}

}  // namespace

MeshParts far_mountains() {
  // As a decal it is drawn before glass and smoke.
  const MaterialPtr rock = make_material({.name = "mountains", .blend = Blend::kAlpha, .fog = 0.45, .decal = 1});
  MeshParts sectors;
  for (int i = 0; i < kSectors; ++i) {
    const Shape slope =
        surface(kColumns, kRows, [&](double u, double v) { return on_the_range((i + u) * 360 / kSectors, 1 - v); });
    sectors.push_back(Model(slope.faceted().colored_by(color_at), rock).parts()[0]);
  }
  return sectors;
}

}  // namespace content
