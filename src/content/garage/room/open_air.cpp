/*
 * Builds the three backdrops under the open sky, a courtyard, a city rooftop and a desert, and the
 * canopy that goes with the rooftop. The courtyard and the rooftop draw one stretch of wall and
 * line all four sides with it, then place scenery beyond; the desert has no walls and gets its
 * ground from a height function. Bays, trees and towers are local helpers, some used by more than
 * one place. Scenery with random sizes takes its numbers from a generator with a fixed seed that
 * is passed along, so adding a draw changes whatever is drawn after it.
 */
#include "content/garage/room/backdrops.h"
#include "content/garage/room/furniture.h"
#include "content/kit/signs.h"
#include "engine/core/random.h"

namespace content {
namespace {

constexpr double kWidth = 2 * kRoomReach;
constexpr std::uint32_t kClay = 0xd9b27c, kTurquoise = 0x25b0b8, kLapis = 0x1c4796;
constexpr Wall kWalls[] = {Wall::kAhead, Wall::kRight, Wall::kBehind, Wall::kLeft};

/// A tiled arch round a shaded recess with a stained-glass door.
Model arched_bay(double width, double height) {
  Model bay(rim(pointed_arch(width, height), width * 0.08, 0.4), kTurquoise);
  // The recess, the door and the panes lie at −0.05, −0.1 and −0.15, each nearer to the viewer
  // than the one before, so that none hides the next.
  bay.add(sheet(pointed_arch(width, height)).gradient(0xa88454, 0x6e5232).at(0, 0, -0.05));
  bay.add(sheet(pointed_arch(width * 0.5, height * 0.68)).at(0, 0, -0.1), wood(0x4e2c18));
  constexpr std::uint32_t kPanes[] = {0xe23c3c, 0xf2c02e, 0x2f7fe0, 0x35b060};
  for (int pane = 0; pane < 8; ++pane) {
    const Vec3 place{(pane % 2 - 0.5) * width * 0.22, height * (0.15 + 0.1 * (pane / 2)), -0.15};
    // Two panes to a row, four rows. Adding `pane / 2` shifts the colours by one more per row: the
    // rows use entries 0 1, 3 0, 2 3 and 1 2, so a colour never stands above itself.
    bay.add(sheet(regular_polygon(4, width * 0.085)).at(place), lamp(kPanes[(pane + pane / 2) % 4], 0.8));
  }
  return bay;
}

Model cypress() {
  Model tree(
      lathe({{0, 0.5}, {0.8, 1.2}, {1, 2.8}, {0.65, 5.4}, {0, 8}}, 7, 80).roughened(0.1).gradient(0x1e4a28, 0x3f8040),
      kWhite);
  return tree.add(frustum(0.6, 0.85, 0.8, 8).at(0, 0.4, 0), kLapis);
}

Model wind_tower() {
  Model tower(box(3, 15, 3).at(0, 7.5, 0) + box(3.5, 0.4, 3.5).at(0, 15, 0), kClay);
  // The slots lie 0.03 in front of the tower's face at −1.5, and the ring of four repeats them on
  // all sides.
  return tower.add(quad(0.42, 3.4).spread(4, {0.68, 0, 0}).at(0, 12.6, -1.53).ring(4), 0x4e3a24);
}

Model tiled_dome() {
  const Outline onion{{5, 0}, {5.7, 2}, {5.3, 4.4}, {3.2, 6.8}, {0.7, 8.4}, {0, 9.4}};
  // The onion starts with radius 5 at height 11, exactly where the drum below it ends.
  Model dome(lathe(curve(onion, 2), 18, 80).at(0, 11, 0), kTurquoise);
  return dome.add(cylinder(5, 11, 18).at(0, 5.5, 0), kClay).add(cylinder(5.1, 1.2, 18).at(0, 10.4, 0), kLapis);
}

Model arcade() {
  constexpr double kHeight = 7;
  Model wall(box(kWidth + 2, kHeight, 1).at(0, kHeight / 2, 0.5).gradient(0xc79e68, kClay), kWhite);
  wall.add(box(kWidth, 0.7, 0.2).at(0, kHeight - 0.6, 0) + box(9, 0.9, 0.2).at(0, 10, -0.6), kLapis);
  // 44 stars, one apart, fill the frieze, which is as wide as the room: 2 × 22.
  wall.add(sheet(star(8, 0.28, 0.17)).spread(44, {1, 0, 0}).at(0, kHeight - 0.6, -0.13), 0xf4e6b8);
  wall.add(box(9, 11, 2).at(0, 5.5, 0.4), kClay).add(arched_bay(6.4, 9), {0, 0, -0.6});
  // Drawn for one side and mirrored at the end. The middle bay goes straight on the wall, as
  // mirroring would double it.
  Model wing;
  for (const double x : {7.6, 13.2, 18.8}) wing.add(arched_bay(4.2, 5.6), {x, 0, 0});
  wing.add(cypress(), {10.4, 0, -1.4}).add(potted_plant(), {16, 0, 0}).add(potted_plant(), {5, 0, -0.8});
  return wall.add(wing.mirror_x());
}

Model tower_block(Random& random) {
  // Made on the first call and shared by all the towers. Its own generator keeps the windows from
  // using up numbers of the caller's, which would depend on which tower came first.
  static const MaterialPtr facade = [] {
    const MaterialPtr material =
        textured(painted_texture(128, 128,
                                 [](Painter& face) {
                                   Random lit(4);
                                   face.fill(0x3a4260);
                                   for (int i = 0; i < 64; ++i) {
                                     // Cells of 16 pixels, eight by eight, with the window inset
                                     // in its cell. Window 9 is in column 1 of row 1, at 19, 20.
                                     const Patch window{i % 8 * 16.0 + 3, i / 8 * 16.0 + 4, 10, 8};
                                     face.rect(window, 0x1a2034);
                                     if (lit.chance(0.45)) face.lit_at_night(window, lit.real(0.5, 1));
                                   }
                                 },
                                 {.repeat = true}));
    material->window_light = rgb(0xffd48a);
    return material;
  }();
  const double width = random.real(16, 28), top = random.real(-4, 34);
  // The foot is at −60 whatever the height, so that towers whose top is below the roof's floor
  // still read as tall buildings.
  Model block(box_between({-width / 2, -60, -width / 2}, {width / 2, top, width / 2}).uv_tiled(20, 26), facade);
  block.add(box(width + 0.4, 0.5, width + 0.4).at(0, top, 0),
            random.chance(0.4) ? lamp(hsv(random.real(0.5, 0.95), 0.7, 1)) : matte(0x22263a));
  return block;
}

Model date_palm(Random& random) {
  const Vec3 crown{random.real(-1.5, 1.5), random.real(8, 12), 0};
  Model palm(tapered_tube(spline({{}, {crown.x * 0.2, crown.y / 2, 0}, crown}, 3), 0.45, 0.28, 6), wood(0x7a5634));
  const Shape frond = surface(5, 2, [](double u, double v) {
                        // `u` runs from the crown to the tip and `v` across. The width reaches
                        // zero at the tip, where the sine's argument is π.
                        const double half = std::sin(kPi * (0.1 + 0.9 * u)) * 0.6;
                        // The rib rises to 0.64 at u = 0.4 and droops to −0.8 at the tip; the
                        // edges hang below it by up to half of `half`.
                        return Vec3{4.6 * u, 3.2 * u - 4 * u * u - std::abs(v - 0.5) * half, (2 * v - 1) * half};
                      }).two_sided();
  return palm.add((frond.ring(8) + frond.turned(0, 20, 32).ring(6)).at(crown), 0x4a8a3a);
}

}  // namespace

Model courtyard_model() {
  Model yard(flagged_floor(kRoomReach, 22, 0xd8c29c, 0xc9ae84, 0.8), kWhite);
  const auto inlay = [](const Outline& outline) { return sheet(outline).turned(90, 0, 0).at(0, 0.01, 0); };
  // The stars and the disc after them share the height 0.01, so height cannot settle which one
  // shows; what differs is the number given to `marking`.
  yard.add(inlay(star(16, 8, 6.6)), marking(kLapis)).add(inlay(star(16, 7.3, 6.1)), marking(kTurquoise, 2));
  yard.add(floor_ring(0, 5.7), marking(0xe6d6b4, 3));
  const Model wall = arcade();
  for (const Wall side : kWalls) line_wall(yard, side, wall);
  yard.add(tiled_dome(), {-30, -3, -42}).add(tiled_dome(), {-14, -3, 44});
  return yard.add(wind_tower(), {-14, -3, -30}).add(wind_tower(), {-34, -3, -12}).add(wind_tower(), {30, -3, 14});
}

Model rooftop_model() {
  Model roof(flagged_floor(kRoomReach, 11, 0x7c8090, 0x727686, 0.5), kWhite);
  roof.add(floor_ring(5.9, 6.05).at(0, 0.02, 0), lamp(0x40e0ff))
      .add(floor_ring(6.5, 6.56).at(0, 0.02, 0), lamp(0xff4fc8));
  roof.add(light_pool(9, 0x8fa8ff, 0.22));
  Model parapet(box(kWidth + 1, 1.5, 0.6).at(0, 0.75, 0.3), 0x555a6c);
  parapet.add(box(kWidth, 0.1, 0.1).at(0, 1.35, -0.05), lamp(0xff4fc8));
  for (const double x : {-14, 0, 14}) {
    parapet.add(cylinder(0.1, 6, 5).at(x, 3, 0), 0x22252e).add(sphere(0.4, 8).at(x, 6.2, 0), lamp(0xffe2b0, 1.1));
    parapet.add(halo(1.8), {x, 6.2, 0}).add(light_pool(4.5, 0xffc878, 0.3), {x, 0, -4});
  }
  for (const Wall side : kWalls) line_wall(roof, side, parapet);
  Random random(12);
  for (int i = 0; i < 44; ++i)
    roof.add(tower_block(random),
             euler(0, i * 360.0 / 44, 0) * kForward * (i % 2 ? random.real(130, 170) : random.real(210, 290)),
             random.real(0, 90));
  return roof;
}

Model rooftop_canopy_model() {
  constexpr double kHeight = 13, kSpan = kRoomReach - 1;
  // One corner post and one beam, turned to all four sides. The span is one less than the room's
  // reach, which keeps the posts inside the parapet.
  Model canopy(
      (box(0.4, kHeight, 0.4).at(kSpan, kHeight / 2, kSpan) + box(2 * kSpan, 0.4, 0.4).at(0, kHeight, kSpan)).ring(4),
      0x2a2e3c);
  // Turned inside out because it is seen from below.
  canopy.add(plane(2 * kSpan, 2 * kSpan).inside_out().at(0, kHeight + 0.2, 0), 0x2a2e3c);
  return canopy.add(box(2 * kSpan, 0.08, 0.2).spread(7, {0, 0, 6}).at(0, kHeight, 0), lamp(0x9fdcff));
}

Model oasis_model() {
  // Zero up to 34 from the middle, so the car, the palms' inner ring and the ground between stay
  // level, then full height from 150 on. A crest there is 2 + 6 + 6.75 = 14.75 high, which is why
  // the colours below are spread over 14.
  const auto height = [](Vec3 place) {
    const double away = length(flat(place));
    const double ridges = 1 - std::abs(std::sin(place.x * 0.021 + 1.7 * std::sin(place.z * 0.017)));
    return smooth_step(34, 150, away) * (2 + ridges * (6 + away * 0.045));
  };
  const Shape dunes = surface(64, 26, [&](double u, double v) {
    // `v` runs inwards, from 620 to 9. The power crowds the rows towards the middle, where detail
    // is seen: halfway, v = 0.5, is already at about 125.
    const Vec3 place = euler(0, 360 * u, 0) * kForward * lerp(9, 620, std::pow(1 - v, 2.4));
    return place + kUp * height(place);
  });
  Model desert(dunes.colored_by([](Vec3 p) { return lerp(rgb(0xdca868), rgb(0xf0b870), p.y / 14); }), kWhite);
  // Closes the hole of radius 9 that the dunes leave, with 0.3 of overlap.
  desert.add(floor_ring(0, 9.3), 0xc9b090);
  for (const double radius : {3.0, 6.0, 8.8}) desert.add(floor_ring(radius, radius + 0.14), marking(0x94785a));
  // A strip 5.8 long centred at 5.9 reaches from 3 to 8.8, joining the inner ring to the outer
  // one.
  desert.add(plane(0.12, 5.8).at(0, 0.01, 5.9).ring(20), marking(0x94785a));

  Model inn(box(26, 6, 8).at(0, 3, 4) + box(8, 9, 3).at(0, 4.5, 1) +
                frustum(2.4, 1.9, 9, 10).at(13, 4.5, 1).mirror_x() + dome(3, 10).at(7, 6, 4).mirror_x() +
                box(0.9, 0.7, 0.5).spread(14, {1.7, 0, 0}).at(0, 6.3, 0.25),
            0xc8925c);
  inn.add(arched_bay(5, 7.4), {0, 0, -0.5}).add(arched_bay(3, 4.4), {7.4, 0, 0}).add(arched_bay(3, 4.4), {-7.4, 0, 0});
  desert.add(inn, {-22, 0, -44}, 205).add(wind_tower(), {-34, -2, -48}, 25);
  Random random(5);
  for (int i = 0; i < 16; ++i) {
    // Palms are 22.5 degrees apart and stray by 8 at most, so neighbours keep at least 6.5 degrees
    // between them. The stone beside one is 9 degrees round and a fifth nearer.
    const Vec3 place = euler(0, i * 22.5 + random.real(-8, 8), 0) * kForward * random.real(29, 38);
    desert.add(date_palm(random), place, random.real(0, 360));
    desert.add(sphere(random.real(0.5, 1.1), 6).roughened(0.25, i).faceted().at(euler(0, 9, 0) * place * 0.8),
               0x9a7654);
  }
  return desert;
}

}  // namespace content
