/*
 * Holds constant particle styles for vehicles, fire, water and weather, and declares the functions
 * that put a style on a new child object. A preset names just the fields that differ from
 * ParticleStyle's defaults, and the initialisers must stay in the order in which that struct
 * declares them, or they don't compile. Gravity is positive where particles fall and negative
 * where they rise. add_fire reads kFlames and kBlackSmoke, so a change to either also changes the
 * fires built with it.
 */
#pragma once

#include <string_view>

#include "content/content.h"
#include "engine/render/particle_system.h"

// Particle presets, sized for a car. Copy one and change what differs.
namespace content {

// Rate times lifetime, 24 × 0.9, comes to about 22 puffs alive at once. Raising either one raises
// the number of translucent layers that overlap.
inline constexpr ParticleStyle kExhaustSmoke{.rate = 24,
                                             .lifetime = 0.9,
                                             .speed = 3,
                                             .size = 0.35,
                                             .spread = 10,
                                             .color = rgb(0xc8ccd2, 0.35),
                                             .growth = 4,
                                             .gravity = -0.12,
                                             .drag = 1.5};
// 22 × 1.3 is about 29 live puffs, which leaves room under the cap of 40. At this lifetime a copy
// meets the cap at a rate of about 31.
inline constexpr ParticleStyle kTyreSmoke{.rate = 22,
                                          .max_particles = 40,
                                          .lifetime = 1.3,
                                          .speed = 2,
                                          .size = 1.2,
                                          .spread = 70,
                                          .color = rgb(0xf0f0f0, 0.45),
                                          .growth = 3.5,
                                          .gravity = -0.14,
                                          .drag = 1};
// Gravity of -0.05 against the tyre smoke's -0.14 lifts it less, and the stronger drag slows it
// sooner. 18 × 1.3 is about 23 live puffs, again under the cap.
inline constexpr ParticleStyle kDust{.rate = 18,
                                     .max_particles = 40,
                                     .lifetime = 1.3,
                                     .speed = 2.5,
                                     .size = 1.3,
                                     .spread = 60,
                                     .color = rgb(0xc4a578, 0.45),
                                     .growth = 3,
                                     .gravity = -0.05,
                                     .drag = 1.2};
/// What a wheel throws up from snow, or from any loose ground that snow lies on.
inline constexpr Color kSnowSpray = rgb(0xf4f8ff, 0.55);
// add_fire scales this by half its `size`, so these numbers hold for a fire of size 2. The wind is
// left out of that scaling, so it counts for less beside the higher speed of a large column.
inline constexpr ParticleStyle kBlackSmoke{.rate = 9,
                                           .lifetime = 3.5,
                                           .speed = 4.5,
                                           .size = 2.2,
                                           .spread = 12,
                                           .color = rgb(0x38363a, 0.8),
                                           .growth = 3.2,
                                           .drag = 0.2,
                                           .wind = {0.8, 0, 0.3}};
// Written for a fire of size 2, the default of add_fire, which multiplies speed, size, area and
// gravity by `size` / 2. The strong negative gravity draws the flames upwards.
inline constexpr ParticleStyle kFlames{.additive = true,
                                       .rate = 40,
                                       .lifetime = 0.8,
                                       .speed = 3,
                                       .size = 2.2,
                                       .spread = 12,
                                       .area = {1.4, 1.4, 0.2},
                                       .color = rgb(0xff9a30, 0.85),
                                       .end_tint = rgb(0xff3000),
                                       .growth = 0.4,
                                       .gravity = -0.5};
// Speed and lifetime together set the length: 12 × 0.2 gives a flame about 2.4 units long. Rate
// 140 over that life leaves about 28 particles to fill it, so a longer flame needs more of them to
// stay as dense.
inline constexpr ParticleStyle kJetFlame{.sprite = Sprite::kGlow,
                                         .additive = true,
                                         .rate = 140,
                                         .lifetime = 0.2,
                                         .speed = 12,
                                         .size = 0.9,
                                         .spread = 4,
                                         .color = rgb(0x60a0ff),
                                         .end_tint = rgb(0xff70c0),
                                         .growth = 0.3,
                                         .streak = 0.02,
                                         .local = true};
// A spark covers roughly 11 × 0.6 = 6.6 units, bent down by gravity. The explosion has sparks of
// its own in its table, so changes here don't reach it.
inline constexpr ParticleStyle kSparks{.sprite = Sprite::kDot,
                                       .additive = true,
                                       .rate = 90,
                                       .lifetime = 0.6,
                                       .speed = 11,
                                       .size = 0.09,
                                       .variety = 0.6,
                                       .spread = 55,
                                       .color = rgb(0xffd070),
                                       .end_tint = rgb(0xff6020),
                                       .gravity = 1.6,
                                       .streak = 0.04};
// Covers roughly 26 × 1.5 = 39 units along its path while gravity bends it into an arc. The narrow
// spread and small variety hold the 105 or so live particles together as one stream.
inline constexpr ParticleStyle kWaterJet{.rate = 70,
                                         .lifetime = 1.5,
                                         .speed = 26,
                                         .size = 0.5,
                                         .variety = 0.1,
                                         .spread = 2.5,
                                         .color = rgb(0xcfe8ff, 0.6),
                                         .growth = 5,
                                         .gravity = 1.4,
                                         .streak = 0.04};
// Neither rate nor lifetime is set, unlike in the presets above, so the cap and the area are the
// numbers to balance: 1100 in 60 × 36 × 60 is about one drop in 118 cubic units. A larger area
// needs a higher cap to look as dense.
inline constexpr ParticleStyle kRainfall{.sprite = Sprite::kDot,
                                         .max_particles = 1100,
                                         .speed = 55,
                                         .size = 0.06,
                                         .spread = 1.5,
                                         .area = {60, 36, 60},
                                         .color = rgb(0xd8e4f4, 0.45),
                                         .wind = {5, 0, 0},
                                         .streak = 0.035,
                                         .weather = true};
// Wind counts for more here than in rain: 1.2 against a speed of 4.5, where rain has 5 against 55.
// 2000 in this smaller box is about one flake in 32 cubic units, over three times as dense as the
// rain.
inline constexpr ParticleStyle kSnowfall{.sprite = Sprite::kDot,
                                         .max_particles = 2000,
                                         .speed = 4.5,
                                         .size = 0.15,
                                         .variety = 0.5,
                                         .spread = 22,
                                         .area = {48, 28, 48},
                                         .color = rgb(0xffffff, 0.9),
                                         .wind = {1.2, 0, 0},
                                         .weather = true};

/// A new child that gives off particles in that direction.
ParticleSystem& add_particles(Object& parent, std::string_view name, const ParticleStyle& style, Vec3 position = {},
                              Vec3 direction = kUp);
/// Flames under a column of smoke; `size` is their width. The system that it returns plays and stops both.
ParticleSystem& add_fire(Object& parent, double size = 2, Vec3 position = {});
/// A flash, a fireball, sparks, debris and smoke, over in about three seconds. It goes off whenever it is enabled, and
/// at `play` on the system that it returns.
ParticleSystem& add_explosion(Object& parent, double radius = 8, Vec3 position = {});

}  // namespace content
