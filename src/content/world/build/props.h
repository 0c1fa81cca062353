#pragma once

#include "content/world/build/scenery.h"
#include "content/world/plan/regions.h"

// Props stand on y = 0 and face −z; those that hang on a wall have it at z = 0.
namespace content {

const Prop& plant(Plant kind);
/// Whether a tree's crown, or a roof, would hang at a walker's head on its uphill side, standing on a steep hillside.
bool hangs_in_the_way(const Prop& prop, Vec2 point, double scale = 1);

const Prop& awning();
const Prop& balcony();
const Prop& air_cooler();
const Prop& stair_head();
const Prop& water_tank();
const Prop& wind_catcher();
const Prop& mud_dome();
const Prop& tiled_dome();

/// Its arm reaches out over the road, towards −z.
const Prop& street_lamp();
const Prop& traffic_signal();
/// A string of pennants and bulbs across a side street, along its own z.
const Prop& bunting();
const Prop& park_lamp();
const Prop& floodlight();
const Prop& bench();
const Prop& litter_bin();
const Prop& alms_box();
const Prop& bus_shelter();
const Prop& news_kiosk();
const Prop& marker_post();
const Prop& power_pole();
const Prop& flag_pole();

/// Lies on the ground and fades outwards, in seven triangles.
Shape fading_patch(double radius);
/// A box that stands on y = 0.
inline Shape slab(double width, double height, double depth) { return box(width, height, depth).at(0, height / 2, 0); }
/// An upright round bar that stands on y = 0, open at both ends.
inline Shape post(double radius, double height, int sides = 6) {
  return lathe({{radius, 0}, {radius, height}}, sides, 100);
}

}  // namespace content
