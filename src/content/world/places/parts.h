#pragma once

#include "content/kit/signs.h"
#include "content/world/build/buildings.h"
#include "content/world/build/ground.h"
#include "content/world/build/props.h"
#include "engine/core/random.h"

// What places are built from. Positions are in the scenery's own space; a `Vec2` is (x, z) on its ground.
namespace content {

inline constexpr Tint kConcrete = 0xc4c2bc, kSandstone = 0xe4c898, kMudBrick = 0xd2ae7c, kMarble = 0xf4f0e6;
inline constexpr Tint kTurquoise = 0x28b4c4, kSignalRed = 0xd03028, kSignalYellow = 0xf0c020, kDarkSteel = 0x3c424a;
inline constexpr std::array<bool, 4> kFrontOnly{true};

inline Vec3 flat_at(Vec2 point) { return at_level(point, 0); }

/// Lit by floodlights after dark.
Finish floodlit(Tint color);
Finish floodlit(const MaterialPtr& pattern);
Finish water();

Scenery& add_bricks(Scenery& scenery, const Shape& block, Tint color = kSandstone);
Scenery& add_tiles(Scenery& scenery, const Shape& shape, double tile = 8);
/// Something flat on the ground. Of two that overlap, the higher layer shows.
Scenery& add_paint(Scenery& scenery, const Shape& shape, Tint color, int layer = 1);
Scenery& add_asphalt(Scenery& scenery, const Shape& shape);

/// A pointed dome on a drum that stands on y = 0.
void add_dome(Scenery& scenery, Vec3 foot, double radius, Tint color = kTurquoise);
void add_minaret(Scenery& scenery, Vec3 foot, double height);
/// A tall tiled frame round a deep pointed arch; `foot` is the middle of its face.
void add_portal(Scenery& scenery, Vec3 foot, double width, double height, std::string_view inscription = {});
/// A solid brick range with pointed arches along its front and back.
void add_arcade(Scenery& scenery, Vec2 from, Vec2 to, double height, double depth, Tint color = kSandstone);

void add_wall(Scenery& scenery, const Outline& line, double height, double thickness, Tint color);
/// Bars between posts.
void add_fence(Scenery& scenery, const Outline& line, double height = 6, Tint color = kDarkSteel);
/// Three sides of a rectangle about the origin, and the front but for a gap in its middle.
Outline enclosure(Vec2 size, double gap);
/// Two pillars that carry a board across the way.
void add_gateway(Scenery& scenery, Vec2 middle, double width, std::string_view text, SignStyle style = {},
                 double yaw = 0);
/// A board on a wall that faces −z.
void add_name(Scenery& scenery, Vec3 middle, Vec2 size, std::string_view text, SignStyle style = {});
/// Walls and a roof with a doorway in the front, to walk or drive into.
void add_hall(Scenery& scenery, Vec2 center, Vec3 size, Vec2 doorway, Tint walls, Tint roof);
void add_pool(Scenery& scenery, Vec2 center, const Outline& outline);
void add_parking_bays(Scenery& scenery, Vec2 center, int count, double yaw = 0);
void add_parked_car(Scenery& scenery, Vec3 position, double yaw, Random& random);
void add_row(Scenery& scenery, const Prop& prop, Vec2 from, Vec2 to, int count, double yaw = 0, double scale = 1);
Shape boulder(Vec3 size, int seed);

/// A line from one height to another, level at both ends; `easing` is the share of it over which each end bends.
Path graded(const Outline& line, double from_height, double to_height, double easing = 0.3);
/// A road in the air along a finely divided path, with parapets, and piers wherever no road passes below.
void add_viaduct(Scenery& scenery, const Path& path, double width);

}  // namespace content
