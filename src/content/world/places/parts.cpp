/*
 * Turns a few measurements, such as a foot, a width and a height, into finished pieces of scenery:
 * domes, portals, walls, signs, halls, pools and roads. Line-shaped pieces go through
 * for_each_stretch, which hands over a middle, a length and a yaw for each stretch, while viaducts
 * follow a Path such as graded makes. Finishes come from the small helpers at the top, so a change
 * there alters many places at once. What is drawn and what is solid are often added separately and
 * must be kept in step when sizes change.
 */
#include "content/world/places/parts.h"

#include "content/vehicles/models/car_model.h"

namespace content {
namespace {

constexpr Tint kNiche = 0x4a3828;

/// Calls `visit` with the middle, the length and the yaw that lays local x along each stretch.
void for_each_stretch(const Outline& line, auto&& visit) {
  // The line is not closed: no stretch joins the last point to the first, which is what keeps the
  // gap of an enclosure open. Fewer than two points give no calls.
  for (std::size_t i = 1; i < line.size(); ++i)
    visit(flat_at((line[i - 1] + line[i]) / 2), distance(line[i - 1], line[i]), yaw_along(line[i] - line[i - 1]) - 90);
}

}  // namespace

// The night colour is the surface colour under a warm light that keeps red whole and cuts blue
// most, then shaded down.
Finish floodlit(Tint color) { return night_lamp(color, (color * rgb(0xffe0b0)).shaded(0.42)); }

Finish floodlit(const MaterialPtr& pattern) {
  Finish finish = pattern;
  // Set on the local Finish, so the glow belongs to this use of the pattern.
  finish.glow = rgb(0x70604a, 0);
  return finish;
}

Finish water() { return glossy(0x2c9cc8, 0.9); }

Scenery& add_bricks(Scenery& scenery, const Shape& block, Tint color) {
  return scenery.block(block.uv_tiled(7, 7).colored(color), floodlit(brickwork()));
}

Scenery& add_tiles(Scenery& scenery, const Shape& shape, double tile) {
  return scenery.add(shape.uv_tiled(tile, tile), floodlit(tilework()));
}

Scenery& add_paint(Scenery& scenery, const Shape& shape, Tint color, int layer) {
  return scenery.add(shape, marking(color, layer), Sight::kMiddle);
}

Scenery& add_asphalt(Scenery& scenery, const Shape& shape) {
  return scenery.floor(shape.uv_tiled(kCoatTile, kCoatTile).colored(kAsphaltGrey), coat_material(Coat::kAsphalt));
}

// Proportions are in units of the radius: the drum is 0.7 high and the dome 1.5, so radius 10
// gives a drum of 7 and a tip at 22.
void add_dome(Scenery& scenery, Vec3 foot, double radius, Tint color) {
  const Outline profile = curve({{0.92, 0}, {1.03, 0.3}, {0.92, 0.72}, {0.55, 1.12}, {0.14, 1.38}, {0, 1.5}}, 2);
  const double drum = radius * 0.7;
  const auto pattern = [&](Vec3 center, Vec3) {
    // Adding band and gore makes stripes that climb diagonally, one face in four. There are 24
    // gores of 15 degrees, a multiple of 4, so the pattern meets itself at the seam. At height 0.5
    // and yaw 32, band 2 and gore 14 add up to 16, a light face.
    const int band = static_cast<int>(center.y / 0.17), gore = static_cast<int>((yaw_of(center) + 180) / 15);
    return center.y < 0.16                          ? rgb(0x1c4ca0)
           : (band + gore) % 4 == 0 && center.y < 1 ? lerp(color, kWhite, 0.45)
                                                    : Color(color);
  };
  // Colouring comes before scaling because the pattern reads heights in radius units; the other
  // way round, the bands would depend on the dome's size.
  scenery.shell(lathe(profile, 24).faces_colored_by(pattern).scaled(radius).at(foot + kUp * drum),
                night_lamp(kWhite, 0x808070));
  scenery.add(post(radius * 0.93, drum, 24).uv_rect({}, {12, 1}).at(foot), floodlit(tilework()));
  const Shape finial =
      cone(0.03, 0.5, 5).at(0, 1.7, 0) + sphere(0.07, 6).at(0, 1.56, 0) + sphere(0.045, 6).at(0, 1.7, 0);
  scenery.add(finial.scaled(radius).at(foot + kUp * drum), floodlit(0xf0c040));
}

void add_minaret(Scenery& scenery, Vec3 foot, double height) {
  // The shaft ends at 0.78 of the height and the cap reaches 6.1 radii above that. Height 52 gives
  // radius 2, a gallery at 40.56 and a tip at 52.76, slightly above the nominal height.
  const double radius = height / 26, gallery = height * 0.78;
  scenery.block(lathe({{radius * 1.2, 0}, {radius * 0.85, gallery}}, 10).uv_rect({}, {3, 12}).at(foot),
                floodlit(tilework()));
  // Starts 1.6 radii below the gallery at 0.85, the width of the shaft's top, so it seems to grow
  // out of the shaft.
  const Shape crown =
      lathe({{0.85, -1.6}, {1.7, 0}, {1.7, 0.9}, {0.7, 0.9}, {0.7, 2.6}, {1.9, 2.6}, {0.6, 3.3}, {0.6, 4.4}}, 10);
  scenery.add(crown.scaled(radius).at(foot + kUp * gallery), night_lamp(kSandstone, 0x30b060));
  scenery.add(lathe({{0.6, 4.4}, {0.75, 4.9}, {0.4, 5.5}, {0, 6.1}}, 10).scaled(radius).at(foot + kUp * gallery),
              floodlit(kTurquoise));
}

void add_portal(Scenery& scenery, Vec3 foot, double width, double height, std::string_view inscription) {
  const double depth = width * 0.16, half = width / 2;
  Outline arch = pointed_arch(width * 0.6, height * 0.76, 6);
  // Keeps the whole arch for the lit sheet at the back, since the next steps cut `arch` down to
  // its right half.
  const Outline opening = arch;
  // The frame is the rectangle less the arch, in two halves.
  std::erase_if(arch, [](Vec2 point) { return point.x < -1e-6; });
  // Sorting by height makes the half run from its foot to the apex, so the frame's outer corners
  // can follow on as one outline. The small tolerance above keeps an apex that rounding has put
  // just left of zero.
  std::ranges::sort(arch, {}, &Vec2::y);
  add_tiles(scenery,
            extrude(joined({arch, {{0, height}, {half, height}, {half, 0}}}), depth)
                .mirror_x()
                .at(foot + kForward * (depth / 2)),
            width / 7);
  // The tiled frame either side of the opening is solid up to where the arch bends in.
  for (const double side : {-1, 1}) {
    // Each box covers 0.3 to 0.5 of the width from the middle, exactly the frame beside an opening
    // 0.6 wide, so the recess can be entered.
    scenery.solid_box(foot + Vec3{side * width * 0.4, height * 0.25, depth / 2}, {width * 0.2, height * 0.5, depth});
  }
  // Begins where the frame ends, one depth behind the face, and closes the back of the recess.
  add_bricks(scenery, slab(width + 2, height + 1, depth * 2).at(foot + kForward * (depth * 2)));
  for (const double side : {-1, 1})
    add_bricks(scenery, slab(1.6, height + 1, depth + 0.4).at(foot + Vec3{side * (half + 0.2), 0, depth / 2 - 0.2}));
  const Vec3 back = foot + kForward * depth;
  // Held 0.15 in front of the bricks so the two surfaces do not share a plane. The door below is
  // 0.8 thick about that plane and so stands out past the sheet.
  scenery.add(sheet(opening).gradient(0xb89060, 0x183c80).at(back - kForward * 0.15), night_lamp(kWhite, 0xd0b070));
  scenery.add(extrude(pointed_arch(width * 0.22, height * 0.3), 0.8).at(back), wood(0x5a341c));
  if (!inscription.empty())
    add_name(scenery, foot + kUp * (height * 0.88), {width * 0.8, height * 0.13}, inscription,
             {.background = 0x16388c});
}

void add_arcade(Scenery& scenery, Vec2 from, Vec2 to, double height, double depth, Tint color) {
  for_each_stretch({from, to}, [&](Vec3 middle, double length, double yaw) {
    const Pose pose{middle, euler(0, yaw, 0)};
    // Picks the whole number of bays that brings their width nearest 0.72 of the height, with at
    // least one. Length 63 at height 17 gives 63 / 12.24, about 5.1, hence 5 bays of 12.6.
    const int count = std::max(1, round_to_int(length / (height * 0.72)));
    const double bay = length / count;
    const auto on_each_bay = [&](const Shape& shape, double proud) {
      // The mirroring must come before the pose, while the wall still lies along local x; it then
      // copies the arches to the other face.
      return shape.at(0, 0, -depth / 2 - proud).spread(count, {bay, 0, 0}).mirror_z().posed(pose);
    };
    scenery.solid_box(middle + kUp * (height / 2), {length, height, depth}, yaw);
    scenery.cast_shadow(Area::strip(from, to, depth), height);
    scenery.add(slab(length, height, depth).uv_tiled(7, 7).colored(color).posed(pose), floodlit(brickwork()));
    scenery.add(on_each_bay(sheet(pointed_arch(bay * 0.78, height * 0.82, 3)), 0), marking(kTurquoise.shaded(0.8)),
                Sight::kMiddle);
    // The niche lies in the same plane as the wider turquoise arch, so layer 2 is what shows it on
    // top, leaving a turquoise border.
    Finish niche = marking(kWhite, 2);
    niche.glow = rgb(0xffd890, 0);
    scenery.add(on_each_bay(sheet(pointed_arch(bay * 0.66, height * 0.75, 3)).gradient(color.shaded(0.62), kNiche), 0),
                niche);
  });
}

void add_wall(Scenery& scenery, const Outline& line, double height, double thickness, Tint color) {
  for_each_stretch(line, [&](Vec3 middle, double length, double yaw) {
    // The box is placed by its centre and the slab by its base, hence the lift of half the height.
    // The extra thickness carries it half a thickness past each end, which fills right-angled
    // corners.
    scenery.solid_box(middle + kUp * (height / 2), {length + thickness, height, thickness}, yaw);
    scenery.add(
        slab(length + thickness * 0.98, height, thickness).uv_tiled(7, 7).colored(color).turned(0, yaw, 0).at(middle),
        brickwork());
  });
}

void add_fence(Scenery& scenery, const Outline& line, double height, Tint color) {
  for_each_stretch(line, [&](Vec3 middle, double length, double yaw) {
    const Pose pose{middle, euler(0, yaw, 0)};
    // Spans are fitted to about 14, and one more post than spans closes the far end: length 50
    // gives 4 spans of 12.5 and 5 posts.
    const int spans = std::max(1, round_to_int(length / 14));
    scenery.solid_box(middle + kUp * (height / 2), {length, height, 0.6}, yaw);
    const Shape rails = quad(length, 0.3).two_sided().at(0, height * 0.3, 0).repeat(3, kUp * (height * 0.3));
    scenery.add((rails + post(0.3, height, 3).spread(spans + 1, {length / spans, 0, 0})).posed(pose), Color(color),
                Sight::kMiddle);
  });
}

Outline enclosure(Vec2 size, double gap) {
  const Vec2 half = size / 2;
  // Runs from the right end of the gap round the back to its left end. Points 1 to 4 are the
  // corners and points 0 and 5 the gap ends; callers depend on this order.
  return {{gap / 2, -half.y}, {half.x, -half.y}, half, {-half.x, half.y}, -half, {-gap / 2, -half.y}};
}

void add_gateway(Scenery& scenery, Vec2 middle, double width, std::string_view text, SignStyle style, double yaw) {
  constexpr double kHeadroom = 17, kBoard = 7;
  // Each pillar is 2 thick and centred 1 beyond the half width, so the clear way between them is
  // exactly `width`.
  for (const double side : {-1, 1})
    scenery.block(
        slab(2, kHeadroom + kBoard + 1, 2).at(flat_at(middle + right_of(heading(yaw)) * (side * (width / 2 + 1)))),
        Color(kConcrete));
  // Replaces the depth the caller gave, because the boards' offset of 0.6 is fixed to suit this
  // thickness.
  style.depth = 0.5;

  // Two boards back to back, each moved 0.6 to its own side, so the text reads from both
  // directions.
  for (const double turn : {0, 180})
    scenery.add(sign_board(text, width, kBoard, style),
                at_level(middle - heading(yaw + turn) * 0.6, kHeadroom + kBoard / 2), yaw + turn);
}

void add_name(Scenery& scenery, Vec3 middle, Vec2 size, std::string_view text, SignStyle style) {
  // The same depth sets how far the board is moved off the wall, so a caller's value is overridden
  // here.
  style.depth = 0.6;

  scenery.add(sign_board(text, size.x, size.y, style), middle - kForward * style.depth);
}

void add_hall(Scenery& scenery, Vec2 center, Vec3 size, Vec2 doorway, Tint walls, Tint roof) {
  const Vec3 middle = flat_at(center), half = size / 2;
  const auto wall = [&](const Shape& shape) {
    scenery.block(shape.at(middle).gradient(walls.shaded(0.85), walls), floodlit(kWhite));
  };
  wall(slab(size.x, size.y, 1).at(0, 0, half.z - 0.5));
  // The lintel over the doorway. With the two front pieces in the loop it leaves the opening free,
  // which a single front block would fill.
  wall(box_between({-doorway.x / 2, doorway.y, -half.z}, {doorway.x / 2, size.y, 1 - half.z}));
  for (const double side : {-1, 1}) {
    // Two shorter than the hall, to fit between the front and back walls, each 1 thick.
    wall(slab(1, size.y, size.z - 2).at(side * (half.x - 0.5), 0, 0));
    wall(box_between({side * doorway.x / 2, 0, -half.z}, {side * half.x, size.y, 1 - half.z}));
  }
  scenery.block(slab(size.x + 2, 1.2, size.z + 2).at(middle + kUp * size.y), Color(roof));
  scenery.cast_shadow(Area::rectangle(center, on_map(size)), size.y);
}

void add_pool(Scenery& scenery, Vec2 center, const Outline& outline) {
  // Laid flat about its own middle, the rim is raised by half its height of 1.5 to rest on the
  // ground; the water at 1 sits 0.5 below its top.
  scenery.shell(rim(outline, 1.4, 1.5).turned(90, 0, 0).at(at_level(center, 0.75)), Color(kMarble));
  scenery.add(sheet(inset(outline, 1)).turned(90, 0, 0).at(at_level(center, 1)), water());
}

void add_parking_bays(Scenery& scenery, Vec2 center, int count, double yaw) {
  // Bays are 6.5 wide and need one more line than their number: 12 bays take 13 lines across 78.
  add_paint(scenery, plane(0.35, 11).spread(count + 1, {6.5, 0, 0}).turned(0, yaw, 0).at(flat_at(center)), kRoadWhite);
}

void add_parked_car(Scenery& scenery, Vec3 position, double yaw, Random& random) {
  // Built on the first call and shared by later ones. The choice draws from the caller's
  // generator, so it depends on the draws made before it.
  static const std::vector<Prop> cars = [] {
    std::vector<Prop> made;
    using enum CarKind;
    for (const auto& [kind, color] : {std::pair{kSaloon, 0xf0f0f0},
                                      {kHatchback, 0xc02820},
                                      {kCoupe, 0xf0b820},
                                      {kSaloon, 0x203860},
                                      {kPickup, 0x2860b8}})
      made.push_back(solid_as_drawn({simple_car_model(kind, rgb(color)), 380}));
    return made;
  }();
  scenery.put(random.pick(cars), position, yaw);
}

void add_row(Scenery& scenery, const Prop& prop, Vec2 from, Vec2 to, int count, double yaw, double scale) {
  for (int i = 0; i < count; ++i)
    scenery.put(prop, flat_at(lerp(from, to, i / std::max(count - 1.0, 1.0))), yaw, scale);
}

Shape boulder(Vec3 size, int seed) {
  // The sphere is 1 across, so `size` gives the full extents, give or take the roughness, and the
  // bumps stretch with it.
  return sphere(0.5, 8).roughened(0.08, seed).scaled(size.x, size.y, size.z).faceted();
}

Path graded(const Outline& line, double from_height, double to_height, double easing) {
  constexpr double kStep = 10;
  double total = 0, done = 0;
  // The whole length is needed first, because height follows the share of the entire line covered,
  // not of one stretch.
  for (std::size_t i = 1; i < line.size(); ++i) total += distance(line[i - 1], line[i]);
  Path path{at_level(line[0], from_height)};
  for (std::size_t i = 1; i < line.size(); ++i) {
    // Cuts each stretch into equal steps of at most 10: length 25 becomes 3 steps of about 8.33.
    // The last step lands on the corner itself, and a stretch of no length adds no point.
    const double length = distance(line[i - 1], line[i]), steps = std::ceil(length / kStep);
    for (double step = 1; step <= steps; ++step) {
      const double share = eased((done + length * step / steps) / total, easing);
      path.push_back(at_level(lerp(line[i - 1], line[i], step / steps), lerp(from_height, to_height, share)));
    }
    done += length;
  }
  return path;
}

// Expects the path in the scenery's space. Dashes, lamps and piers are spaced by counting its
// points, so a path cut more finely brings them closer together.
void add_viaduct(Scenery& scenery, const Path& path, double width) {
  const double half = width / 2;
  add_asphalt(scenery, ribbon(path, width));
  scenery.add(sweep({{-half - 1, -0.2}, {-half + 4, -2.6}, {half - 4, -2.6}, {half + 1, -0.2}}, path),
              Color(kConcrete));
  for (const double side : {-1, 1})
    scenery.shell(sweep(moved(rectangle(1, 2.6), {side * (half + 0.5), 1}), path), Color(kMarble));
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec3 point = path[i], way = normalized(flat(point - path[i - 1]));
    if (i % 2) add_paint(scenery, ribbon({path[i - 1], point}, 0.45), kRoadWhite);
    if (i % 9 == 4) scenery.put(street_lamp(), point + cross(kUp, way) * (half + 0.6), yaw_of(way) + 90);
    // A pier is considered at each sixth point, and dropped where the deck is under 6 high or
    // asphalt lies near. The road test works in world coordinates, hence the conversion. Anything
    // added below this line would be skipped along with the pier.
    if (i % 6 != 0 || point.y < 6 || !is_off_the_asphalt(on_map(scenery.root().to_world(point)), 7)) continue;
    // The head widens to meet the deck's underside, 2.6 below the road. The floor of 0.1 keeps the
    // column above the ground for low decks: at height 6 it would otherwise end at −2.
    scenery.block(lathe({{2.6, 0}, {2.6, std::max(point.y - 8, 0.1)}, {5, point.y - 2.6}}, 8).at(flat(point)),
                  Color(kConcrete));
  }
}

}  // namespace content
