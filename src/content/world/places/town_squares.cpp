/*
 * Builds the town's squares, parks, mosques and bazaar, with the fountain, the tower and the tiled
 * medallion that adorn them. The builders at the end put their places together from the helpers
 * above, mirroring most parts by a loop over side = -1 and 1. A mosque is scaled from its width
 * alone, and the fountain's jets are worked out from gravity, so that the drops land where the
 * splashes and rings are drawn. Sizes that must fit between parts, such as spout and bowl or
 * portal and arcades, are agreed by numbers and not checked.
 */
#include "content/world/build/surfaces.h"
#include "content/world/places/builders.h"
#include "content/world/places/parts.h"
#include "engine/core/clock.h"
#include "engine/render/particle_system.h"

namespace content {
namespace {

/// Two arcades to either side of a portal with its minarets, and a dome behind.
void add_mosque(Scenery& scenery, double front, double width, std::string_view name) {
  // The portal sets the scale for the rest. A width of 112 gives a portal of 33.6, a height of
  // 38.6 and minarets of about 75; a width of 190 gives 57, 65.6 and about 128.
  const double portal = width * 0.3, height = portal * 1.15;
  add_portal(scenery, {0, 0, front}, portal, height, name);
  // The dome rests on this block: both use the same middle and 0.85 of the height, so they have to
  // be changed together.
  add_bricks(scenery, slab(portal * 1.4, height * 0.85, portal * 1.4).at(0, 0, front + portal * 1.15));
  add_dome(scenery, {0, height * 0.85, front + portal * 1.15}, portal * 0.64);
  for (const double side : {-1, 1}) {
    add_minaret(scenery, {side * portal * 0.58, 0, front + portal * 0.12}, height * 1.95);
    add_arcade(scenery, {side * portal * 0.52, front + 14}, {side * width / 2, front + 14}, 10 + width / 22, 20);
  }
}

void add_flower_bed(Scenery& scenery, Vec2 center, Vec2 size, Tint flowers) {
  // The colour is drawn from a seed made of the face's position in the bed, before the bed is
  // moved to its place. The pattern is thus the same on each build and in beds of equal size. The
  // 1e5 keeps the seed above zero for points left of or before the middle.
  const auto blooms = [&](Vec3 point, Vec3) {
    return Random(point.x * 91 + point.z * 57 + 1e5).chance(0.55) ? Color(flowers) : rgb(0x3c8034);
  };
  const Shape bed = plane(size.x, size.y, size.x, size.y).roughened(0.15).faces_colored_by(blooms).at(0, 0.4, 0);
  scenery.add(bed.at(flat_at(center)), {}, Sight::kNear);
  // Its kerb is lower than a pavement's: a car rolls up onto it and over the flowers.
  scenery.floor(slab(size.x + 1, 0.2, size.y + 1).at(flat_at(center)), Color(0x2c6030), kGrass);
}

constexpr int kJets = 10;

/// How drops leave a spout at 0.8 of `height` to top out at `height` and come down `radius` out, on the pool.
struct JetThrow {
  double speed, pitch, flight;  ///< units/s; degrees above level; seconds
};

// The drop climbs the last 0.2 of height, then falls from height to the pool at 1; the two times
// add up to the flight. The level speed is radius over flight, the upward speed what gravity takes
// away during the climb. For height 13 it rises 2.6 and falls 12, so about a third of the flight
// is spent rising. height must be above 1 for the second root to exist.
JetThrow jet_throw(double radius, double height) {
  const double rising = std::sqrt(2 * height * 0.2 / kGravity), falling = std::sqrt(2 * (height - 1) / kGravity);
  const double across = radius / (rising + falling), up = kGravity * rising;
  return {std::hypot(across, up), degrees(std::atan2(up, across)), rising + falling};
}

/// The water of the jets is all in flight: a close stream of drops from each spout, which spreads as it flies, a
/// plume from the top, a splash where each comes down and the rings that spread from there on the pool.
void add_fountain_spray(Scenery& scenery, Vec3 center, double radius, double height) {
  const JetThrow thrown = jet_throw(radius, height);
  // Shared by all fountains, so it holds just what does not depend on their size. Flight time and
  // speed are set on the copies below; gravity must stay 1, as jet_throw reckons with the full
  // kGravity.
  static const ParticleStyle water{.sprite = Sprite::kDot,
                                   .rate = 45,
                                   .max_particles = 110,
                                   .size = 0.38,
                                   .variety = 0.05,
                                   .spread = 1.4,
                                   .color = rgb(0xf4faff, 0.9),
                                   .gravity = 1,
                                   .streak = 0.05};
  ParticleStyle drops = water;
  drops.lifetime = thrown.flight;
  drops.speed = thrown.speed;
  ParticleStyle plume = water;
  plume.speed = 11;
  // The time a drop thrown straight up at this speed takes to come back to where it started.
  plume.lifetime = 2 * plume.speed / kGravity;
  plume.rate = 40;
  plume.spread = 3;
  plume.max_particles = 100;
  static const ParticleStyle splash{.sprite = Sprite::kPuff,
                                    .rate = 10,
                                    .max_particles = 10,
                                    .lifetime = 0.7,
                                    .speed = 2.4,
                                    .size = 0.9,
                                    .spread = 35,
                                    .area = {1, 1, 0},
                                    .color = rgb(0xf4faff, 0.45),
                                    .growth = 2.2,
                                    .gravity = 0.5};
  const Vec3 spout = center + kUp * (height * 0.8);
  scenery.root().add_child("Fountain plume", spout + kUp * 0.4, {-90, 0, 0}).add<ParticleSystem>(plume);
  Shape ripples;
  for (int jet = 0; jet < kJets; ++jet) {
    // Ten jets, 36 degrees apart. The landing point is taken from the same yaw as the spray, which
    // is what brings the splash under its own jet. It lies at 1.05, just over the water level of 1
    // that jet_throw falls to.
    const double yaw = 90 + 360.0 * jet / kJets;
    const Vec3 landing = center + Vec3{sin_degrees(yaw), 0, cos_degrees(yaw)} * radius + kUp * 1.05;
    scenery.root().add_child("Fountain drops", spout, {-thrown.pitch, yaw, 0}).add<ParticleSystem>(drops);
    scenery.root().add_child("Fountain splash", landing, {-90, 0, 0}).add<ParticleSystem>(splash);
    // Two flat rings round each landing, gathered into one shape and added once after the loop.
    for (const double ring : {1.1, 2.0})
      ripples += ribbon(at_height(arc({}, ring, 0, 360, 14), 0), 0.12).at(landing + kUp * 0.02);
  }
  Finish foam = glass(0xf4faff, 0.45);
  scenery.add(ripples, foam, Sight::kNear);
}

void add_clock_tower(Scenery& scenery, Vec2 center) {
  const Vec3 foot = flat_at(center);
  add_bricks(scenery, slab(11, 46, 11).at(foot));
  // The tiled block fills 46 to 59 on top of the shaft. The marble slabs are 1 thick and overhang
  // it by 1: the lower one covers the seam at 46, the upper one runs from 59 to 60, where the dome
  // begins.
  add_tiles(scenery, slab(13, 13, 13).at(foot + kUp * 46), 6.5);
  scenery.add((slab(15, 1, 15) + slab(15, 1, 15).at(0, 13.5, 0)).at(foot + kUp * 45.5), floodlit(kMarble));
  add_dome(scenery, foot + kUp * 60, 5.5);
}

/// Glazed tiles set into the paving, in the colour of their shape.
const MaterialPtr& glazed_tiles() {
  // Made at the first call and kept, so all medallion bands share one material.
  static const MaterialPtr material =
      make_material({.name = "glazed tiles", .texture = glazed_tiles_texture(), .decal = 1});
  return material;
}

/// Tiled paving: a rosette of eight-pointed stars within a ring. Its bands lie side by side, none over another.
void add_medallion(Scenery& scenery, Vec3 center) {
  constexpr unsigned kCream = 0xc4baa0, kTeal = 0x3c858a, kLapis = 0x304c78, kGold = 0xb89450;
  // Fills the space between two outlines with four-cornered sheets, joining points of the same
  // index; the last one wraps round to the first. Both outlines need the same number of points, as
  // the inner one is read with the outer one's indices. The sheets are made upright and then
  // turned flat.
  const auto add_band = [&](const Outline& outer, const Outline& inner, Tint color) {
    Shape band;
    for (std::size_t i = 0; i < outer.size(); ++i) {
      const std::size_t next = (i + 1) % outer.size();
      band += sheet({outer[i], outer[next], inner[next], inner[i]});
    }
    constexpr double kTiles = 2.4;  // units to the four tiles of the picture
    scenery.add(band.turned(90, 0, 0).at(center).uv_tiled(kTiles, kTiles).colored(color), glazed_tiles(),
                Sight::kMiddle);
  };
  const auto rosette = [](double radius) { return star(8, radius, radius * 0.765); };
  add_band(circle(31, 32), circle(30, 32), kCream);
  add_band(circle(30, 32), circle(28.6, 32), kTeal);
  // Each entry gives a band's outer radius and colour, and the next entry's radius is its inner
  // edge. Nine entries make eight bands; the last one just ends the innermost. Between the ring at
  // 28.6 and the star's tips at 27 the paving shows.
  const std::pair<double, unsigned> bands[] = {{27, kCream},     {25.5, kTeal}, {22, kLapis},
                                               {20.5, 0x948c78}, {12, kLapis},  {10.8, kTeal},
                                               {6, kCream},      {5, kGold},    {0.01, kGold}};
  for (std::size_t i = 0; i + 1 < std::size(bands); ++i)
    add_band(rosette(bands[i].first), rosette(bands[i + 1].first), bands[i].second);
}

}  // namespace

void build_start_square(Scenery& scenery) {
  add_parking_bays(scenery, {10, 78}, 24);
  add_parking_bays(scenery, {10, -78}, 24);
  add_parking_bays(scenery, {92, 0}, 18, 90);
  add_row(scenery, street_lamp(), {-75, 84}, {85, 84}, 4);
  add_row(scenery, street_lamp(), {-75, -84}, {85, -84}, 3, 180);
  add_medallion(scenery, {-4, 0, 10});
  scenery.add(light_pool(70, 0xffd8a0, 0.22), {0, 0, 10});
}

void build_start_pad(Scenery& scenery) {
  for (const double z : {-42, 42})
    add_paint(scenery, ribbon(at_height(arc({0, z}, 28, 0, 360, 28), 0), 1.2), kSignalYellow);
  add_row(scenery, park_lamp(), {44, -80}, {44, 80}, 4);
}

void build_fountain_park(Scenery& scenery) {
  constexpr Vec2 kFountain{0, -42};
  scenery.add((plane(14, 190) + plane(156, 12).at(flat_at(kFountain)) + disc(32, 20).facing(kUp).at(flat_at(kFountain)))
                  .uv_tiled(kCoatTile, kCoatTile)
                  .colored(kPavingBeige),
              coat_material(Coat::kPaving));
  add_pool(scenery, kFountain, star(8, 21, 17));
  // The top bowl's rim is at 9.6, below the spouts at 0.8 * 13 = 10.4. The jets come down 12 out,
  // within the pool's inner corners at 17, so a change to the pool or the spray has to keep both.
  const Shape bowls = lathe({{3, 0}, {1.4, 2}, {1.2, 4}, {7, 5.6}, {1, 5.4}, {0.8, 8.5}, {3.6, 9.6}, {0, 9.4}}, 12);
  scenery.block(bowls.at(flat_at(kFountain)), floodlit(kMarble));
  // In the frost the fountain is shut off, and its pool freezes over.
  if (!is_snowed_over() && scenery.drawn()) add_fountain_spray(scenery, flat_at(kFountain), 12, 13);
  for (const double side : {-1, 1}) {
    add_row(scenery, plant(Plant::kCypress), {side * 24, 5}, {side * 24, 85}, 5);
    add_row(scenery, plant(Plant::kPlane), {side * 62, -15}, {side * 62, 80}, 4, 40, 1.25);
    add_row(scenery, plant(Plant::kBlossom), {side * 64, -72}, {}, 1);
    add_row(scenery, park_lamp(), {side * 9, -88}, {side * 9, 80}, 3);
    add_row(scenery, bench(), {side * 40, -34}, {side * 68, -34}, 3);
    add_flower_bed(scenery, {side * 34, -86}, {44, 7}, side < 0 ? 0xe83850 : 0xf8c828);
  }
  add_row(scenery, flag_pole(), {-72, -92}, {72, -92}, 2);
}

void build_old_mosque(Scenery& scenery) {
  add_mosque(scenery, -8, 112, "مسجد فیروزه");
  add_pool(scenery, {0, -55}, rectangle(24, 40));
  for (const double side : {-1, 1}) {
    add_row(scenery, plant(Plant::kCypress), {side * 44, -85}, {side * 44, -25}, 4);
    add_row(scenery, park_lamp(), {side * 20, -85}, {side * 20, -25}, 2);
  }
}

void build_grand_mosque(Scenery& scenery) {
  add_mosque(scenery, 15, 190, "مسجد جامع");
  // The pool and the cypresses lie in the court before the front, with the long arcades at x =
  // -105 and 105 closing it at the sides. These stand 10 beyond the mosque's own, which end at 95.
  add_pool(scenery, {0, -35}, rectangle(60, 34));
  for (const double side : {-1, 1}) {
    add_arcade(scenery, {side * 105, -70}, {side * 105, 39}, 18.6, 20);
    add_row(scenery, plant(Plant::kCypress), {side * 70, -65}, {side * 70, 0}, 4, 0, 1.2);
    add_row(scenery, park_lamp(), {side * 42, -65}, {side * 42, 0}, 3);
  }
}

void build_bazaar(Scenery& scenery) {
  add_clock_tower(scenery, {22, -74});
  // The portal is 36 wide around x = -12, from -30 to 6. The arcades stop at -31 and start again
  // at 7, which leaves 1 on either side of it.
  add_portal(scenery, {-12, 0, -22}, 36, 36, "بازار بزرگ");
  add_arcade(scenery, {-98, -6}, {-31, -6}, 16, 24);
  add_arcade(scenery, {7, -6}, {98, -6}, 16, 24);
  add_bricks(scenery, slab(190, 15, 100).at(0, 0, 56));
  // Twenty-one small domes, 7 by 3, stand on the flat roof. Their 15 is the height of the brick
  // block above.
  const Shape vault = lathe({{11, 0}, {9, 5}, {4.5, 8.4}, {1.2, 9}, {1.2, 10.4}, {0, 11}}, 10);
  scenery.add(vault.at(0, 15, 56).spread(7, {26, 0, 0}).spread(3, {0, 0, 30}), Color(kMudBrick));
  constexpr Tint kWares[] = {0xc83028, 0xf0b020, 0x58a038, 0xe87020, 0x8c3c90};
  for (int i = 0; i < 9; ++i) {
    // Four stalls run from x = -90 to -42 and five from 22 to 86, 16 apart. The 64 between the
    // groups keeps the way to the portal clear.
    const Vec3 stall{i < 4 ? -90 + i * 16 : -42 + i * 16, 0, -28};
    scenery.block(slab(11, 2, 4).at(stall), wood(), Sight::kNear);
    // Four heaps 2.6 apart are centred on the stall. Adding heap to i gives a stall four different
    // colours and makes the next stall start one colour further on.
    for (int heap = 0; heap < 4; ++heap)
      scenery.block(cone(1.2, 1.4, 6).at(stall + Vec3{heap * 2.6 - 3.9, 2.7, 0}), Color(kWares[(i + heap) % 5]),
                    Sight::kNear);
    for (const double side : {-1, 1})
      scenery.block(post(0.15, 7, 3).at(stall + Vec3{side * 6, 0, 2}), Color(kDarkSteel), Sight::kNear);
    scenery.put(awning(), stall + Vec3{0, 7, 2}, 0, 1, kWares[i % 5]);
  }
  add_row(scenery, park_lamp(), {-85, -50}, {85, -50}, 4);
}

void build_provincial_shrine(Scenery& scenery) {
  add_mosque(scenery, -10, 130, "شهرستان");
  add_pool(scenery, {0, -50}, regular_polygon(8, 16));
  for (const double side : {-1, 1}) {
    add_row(scenery, plant(Plant::kPalm), {side * 50, -75}, {side * 50, -25}, 3);
    // The towers stand at y = 16 and z = 4, the line of the mosque's arcades, which add_mosque
    // puts 14 behind the front at -10. If front or width changes, move them too.
    scenery.put(wind_catcher(), {side * 55, 16, 4}, 0, 1.6);
  }
}

void build_blossom_garden(Scenery& scenery) {
  add_gateway(scenery, {0, -140}, 34, "باغ شکوفه", {.background = 0xc04880, .icon = "flower"});
  scenery.add(plane(40, 250).at(0, 0, -30).uv_tiled(kCoatTile, kCoatTile).colored(kPavingBeige),
              coat_material(Coat::kPaving));
  add_pool(scenery, {0, 0}, rectangle(12, 150));
  add_portal(scenery, {0, 0, 100}, 30, 32);
  for (const double side : {-1, 1}) {
    add_arcade(scenery, {side * 16, 114}, {side * 62, 114}, 20, 22, kMarble);
    // Three rows of eight trees on either side, 48 in all. The nearest, at 32, stays clear of the
    // paving, which reaches 20 from the middle.
    for (const double x : {32, 58, 84})
      add_row(scenery, plant(Plant::kBlossom), {side * x, -115}, {side * x, 80}, 8, x, 1.1);
    add_row(scenery, park_lamp(), {side * 18, -100}, {side * 18, 80}, 5);
  }
}

}  // namespace content
