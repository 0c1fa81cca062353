/*
 * Lays out the countryside as overlapping discs and answers, for a point, which region prevails,
 * how high hills may rise and what colour the soil has. The three public functions read one static
 * table through share_of(), so borders fall in the same places for plants, relief and colour.
 * Table order matters: later entries cover earlier ones.
 */
#include "content/world/plan/regions.h"

#include "engine/core/noise.h"

namespace content {
namespace {

/// Each lies over those before it.
const std::vector<Region>& regions() {
  using enum Plant;
  // clang-format off
  static const std::vector<Region> all{
      {"steppe", {}, 1e9, 0xa9a565, 0x7f9c52, kGrass, 230, 34, {kOak, kBush, kBush, kPoplar, kRock}},
      {"farmland", {-700, -500}, 7500, 0x7fa650, 0xa8ad62, kGrass, 130, 42, {kPlane, kPoplar, kPoplar, kOak, kBush, kCypress}, true},
      {"badlands", {38000, -1200}, 11000, 0xb89468, 0x9a7856, kDirt, 260, 16, {kDeadTree, kRock, kRock, kBush}},
      {"highlands", {24500, -4200}, 3200, 0xa08e68, 0x8a9058, kDirt, 330, 36, {kRock, kRock, kPine, kBush}},
      {"cactus desert", {4900, -1400}, 2500, 0xe6c488, 0xd4a868, kSand, 70, 90, {kCactus, kCactus, kCactus, kRock}},
      {"dry hills", {11700, -500}, 1500, 0xb08c5c, 0x9c9458, kDirt, 170, 30, {kRock, kBush}},
      {"eastern forest", {10000, 2300}, 1700, 0x4f7f3e, 0x3f6c38, kGrass, 150, 150, {kPine, kPine, kOak}},
      {"snowfields", {8300, 5600}, 2500, 0xf2f6fa, 0xd8e4f2, kSnow, 230, 55, {kSnowyPine}},
      {"northern desert", {6000, 11500}, 3400, 0xcdb080, 0xb89a6c, kSand, 260, 14, {kRock, kBush}},
      {"wasteland", {-4200, 10900}, 1700, 0x8c7c6a, 0x6f665c, kDirt, 150, 34, {kDeadTree, kDeadTree, kRock}},
      {"dunes", {-7200, 7500}, 2700, 0xe2c48e, 0xd2ac74, kSand, 70, 5, {kRock, kBush}},
      {"salt flat", {-7700, 6900}, 1200, 0xf6f3ec, 0xe6dfd0, kSand, 0, 0, {kRock}},
      {"autumn forest", {-7400, -6200}, 1800, 0xb0843e, 0x96632e, kGrass, 110, 150, {kMaple, kMaple, kBirch}},
      {"orchards", {-3200, -8500}, 1100, 0x86b858, 0xa4c46c, kGrass, 50, 170, {kBlossom}},
      {"oasis", {-7200, -12800}, 1900, 0xd8bc88, 0xc0ac70, kSand, 90, 36, {kPalm, kPalm, kBush}},
      {"forest", {5600, -9600}, 2100, 0x4c8440, 0x3c7038, kGrass, 190, 150, {kOak, kOak, kPlane, kPine}},
      {"snowy pass", {19500, -13000}, 4800, 0xf2f6fa, 0xd4e0f0, kSnow, 360, 60, {kSnowyPine}},
  };
  // clang-format on
  return all;
}

double share_of(const Region& region, Vec2 point) {
  // Distance as a fraction of the radius: 1 is the nominal edge. The steppe's radius of 1e9 keeps
  // this near 0, so its share stays full across the map.
  const double apart = distance(point, region.center) / region.radius;
  // Noise makes the border ragged. Without it the share is one half at 0.95 of the radius, so the
  // dunes (2700) would give way at about 2565.
  return apart > 1.3 ? 0 : smooth_step(1.1, 0.8, apart + (noise(point / 600, 5) - 0.5) * 0.3);
}

}  // namespace

const Region& region_at(Vec2 point) {
  // Searches from the last entry back, so the salt flat wins over the dunes around it. The steppe
  // at the front guarantees a match, without which end would be dereferenced.
  return *std::find_if(regions().rbegin(), regions().rend(),
                       [&](const Region& region) { return share_of(region, point) > 0.5; });
}

double hill_height_at(Vec2 point) {
  double height = 0;
  // Fully inside the dunes 230 becomes 70; where the salt flat then has half a share, 70 becomes
  // 35.
  for (const Region& region : regions()) height = lerp(height, region.hills, share_of(region, point));
  return height;
}

Color soil_color_at(Vec2 point) {
  // Computed once for the point, so patches run on unbroken across a border while their colours
  // change.
  const double patch = smooth_step(0.35, 0.65, layered_noise(point / 420, 3, 9));
  Color color;
  for (const Region& region : regions()) {
    if (const double share = share_of(region, point); share > 0)
      color = lerp(color, lerp(region.soil, region.patches, patch), share);
  }
  return color;
}

}  // namespace content
