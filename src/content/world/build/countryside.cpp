/*
 * Covers one cell of land with fields, a few farmhouses and plants. The fields come first and
 * report the land they took; then a grid of shifted points is walked, and a plant goes in wherever
 * chance, fields, plots, routes and houses leave room. One generator, seeded by the cell's corner,
 * makes the choices, so a cell grows the same way each time and a change in the order of draws
 * alters what comes after.
 */
#include "content/world/build/buildings.h"
#include "content/world/build/props.h"
#include "content/world/build/roadside.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"

namespace content {
namespace {

constexpr int kFieldsToASide = 3, kPlantsToASide = 13;

bool is_open_land(const Area& area) {
  // Land without plots counts as open. A plot that belongs to no place does not.
  return std::ranges::all_of(plots_in(area),
                             [](const Plot* plot) { return plot->place && plot->place->cover == Cover::kPark; });
}

void sow(CellGround& ground, Vec2 center, Vec2 size, Random& random) {
  constexpr Tint kCrops[] = {0xdcc060, 0xc8b458, 0x5c9c3c, 0x84b444, 0x94704c, 0xe0cc40};
  const Color crop = random.pick(kCrops);
  constexpr int kStrips = 6;
  // Either 0 or 90 degrees. The strips turn about the middle, so they fill the same land both ways
  // only if the size is square.
  const double yaw = 90 * random.whole(0, 2);
  for (int i = 0; i < kStrips; ++i) {
    const Vec2 middle = center + heading(yaw) * (size.y * ((i + 0.5) / kStrips - 0.5));
    ground.spread(Area::rectangle(middle, {size.x, size.y / kStrips}, yaw).corners(), Coat::kField,
                  crop.shaded(i % 2 ? 0.92 : 1));
  }
}

/// Gives the land that they took.
std::vector<Area> lay_fields(Scenery& scenery, CellGround& ground, Random& random) {
  std::vector<Area> fields;
  constexpr double kSide = kCellSize / kFieldsToASide;
  for (int i = 0; i < kFieldsToASide * kFieldsToASide; ++i) {
    const Vec2 center = ground.square().low() + (Vec2{i % kFieldsToASide, i / kFieldsToASide} + 0.5) * kSide;
    // 30 wider than the field's own square, so the ground is checked for 15 beyond it on each
    // side.
    const Area field = Area::rectangle(center, Vec2(kSide + 30));
    const auto is_low = [](Vec2 corner) { return ground_height(corner) < kGroundLevel + 14; };
    // The noise changes slowly, over some 450 units, so fields lie together in stretches instead
    // of being scattered singly.
    if (!region_at(center).farmed || noise(center / 450, 4) < 0.42 || !std::ranges::all_of(field.corners(), is_low))
      continue;
    if (is_in_a_town(field) || !plots_in(field).empty()) continue;
    const bool farm = random.chance(0.1);
    // A field claims 2 units more on each side than is sown, which keeps plants off its edge.
    fields.push_back(Area::rectangle(center, Vec2(farm ? 50 : kSide - 10)));
    if (!farm) sow(ground, center, Vec2(kSide - 14), random);
    if (!farm) continue;
    // Sunk by one unit, so that uneven ground does not show a gap under the walls.
    add_house(scenery, {.position = scenery.on_ground(center) - kUp,
                        .size = {26, 18},
                        .storeys = 1,
                        .yaw = random.real(0, 360),
                        .roof = Roof::kPitched,
                        .roof_color = 0xb85038});
  }
  return fields;
}

}  // namespace

void grow_countryside(Scenery& scenery, CellGround& ground) {
  const Vec2 corner = ground.square().low();
  Random random(static_cast<std::int64_t>(corner.x * 7919 + corner.y * 15485863));
  const std::vector<Area> fields = lay_fields(scenery, ground, random);
  const bool town = is_in_a_town(ground.square());
  for (int i = 0; i < kPlantsToASide * kPlantsToASide; ++i) {
    // The shift stays between 0.1 and 0.9 of a square, so points in neighbouring columns are at
    // least a fifth of a square apart.
    const Vec2 point =
        corner + Vec2{i % kPlantsToASide + random.real(0.1, 0.9), i / kPlantsToASide + random.real(0.1, 0.9)} *
                     (kCellSize / kPlantsToASide);
    // Outside towns the share peaks at twice the region's plants over 169 points: 30 to a cell
    // gives 0.36 in the heart of a grove, and the noise brings it down to 0 between groves.
    const Region& region = region_at(point);
    // Plants gather in groves, and towns water theirs.
    const double share = town ? 0.4
                              : 2.0 * region.plants_to_a_cell / (kPlantsToASide * kPlantsToASide) *
                                    smooth_step(0.2, 0.8, noise(point / 230, 6));
    if (!random.chance(share) || std::ranges::any_of(fields, [&](const Area& field) { return field.contains(point); }))
      continue;
    const Area spot = Area::rectangle(point, Vec2(town ? 12 : 26));
    if (!is_open_land(spot) || is_on_a_route(spot) || (town && touches_a_house(spot))) continue;
    const Plant kind = random.pick(region.plants);
    const double yaw = random.real(0, 360), scale = random.real(0.75, town ? 1.05 : 1.45), shade = random.real(0.85, 1);
    const Color tint{shade, random.real(0.92, 1), shade};
    // This waits for the kind and the scale, since both decide how far the plant reaches.
    if (hangs_in_the_way(plant(kind), point, scale)) continue;
    scenery.put(plant(kind), scenery.on_ground(point), yaw, scale, tint);
  }
}

}  // namespace content
