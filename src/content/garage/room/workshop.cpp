/*
 * Builds the indoor workshop and its separate roof. One bare wall is made and copied four times;
 * each copy is furnished in its own flat coordinates, with x along the wall and −z into the room,
 * and then turned into place. Columns, lamps and the painted lamplight share one bay width, so
 * they line up, and most furniture is placed with those bays in mind. The roof is a model of its
 * own, so that it can be shown or hidden apart from the walls.
 */
#include "content/garage/room/backdrops.h"
#include "content/garage/room/furniture.h"
#include "content/kit/signs.h"

namespace content {
namespace {

// The wall is 44 wide, exactly four bays of 11. Another bay width would need other counts of
// columns and lamps.
constexpr double kWidth = 2 * kRoomReach, kHeight = 13, kDado = 2.6, kBay = 11;
constexpr std::uint32_t kAmber = 0xffb020, kGirder = 0x2b313a;

/// Brick over a painted dado, with a pool of lamplight in each bay between its steel columns.
Model wall() {
  static const MaterialPtr brick = textured(painted_texture(
      128, 128, [](Painter& face) { face.fill(Brush::bricks(0xb0644a, 0xb9a898, {32, 16}, 2)); }, {.repeat = true}));
  const auto lamplight = [](Vec3 place) {
    // `across` is the distance from the bay's middle, from 0 to 0.5 bays. `below` is negative
    // above the lamp's height of 8.5.
    const double across = std::abs(repeat(place.x, kBay) - kBay / 2) / kBay, below = (8.5 - place.y) / 9;
    // Light fades faster upwards than downwards. In a bay's middle, y = 4 gives 0.5 × 0.6 × 1.7 =
    // 0.51, about half dark, while y = 13 gives 0.5 × 1.3 × 1.7, over 1.
    return lerp(rgb(0xfff0d8), rgb(0x585866), 1.7 * std::hypot(across, below < 0 ? below * 1.3 : below * 0.6));
  };
  const Shape face =
      surface(24, 7, [](double u, double v) { return Vec3{(u - 0.5) * kWidth, lerp(kHeight, kDado, v), 0}; });
  Model wall(face.uv_tiled(3.6, 3).colored_by(lamplight), brick);
  wall.add(quad(kWidth, kDado).at(0, kDado / 2, 0).gradient(0x151c24, 0x2c4150));
  wall.add(box(kWidth, 0.22, 0.1).at(0, kDado, 0), kAmber);
  wall.add(
      box(0.8, kHeight, 0.7).at(0, kHeight / 2, 0).spread(5, {kBay, 0, 0}) + box(kWidth, 0.7, 0.8).at(0, kHeight, 0),
      kGirder);
  wall.add(cylinder(0.14, kWidth, 6).along_x().at(0, 10.4, -0.5), 0xb8342c);
  // Four copies 11 apart fall at ±5.5 and ±16.5, the middles of the bays, where the painted light
  // is brightest.
  const auto in_each_bay = [](const Shape& shape) { return shape.at(0, 9.3, -0.7).spread(4, {kBay, 0, 0}); };
  wall.add(in_each_bay(frustum(0.6, 0.15, 0.45, 8) + box(0.1, 0.1, 0.8).at(0, 0.25, 0.35)), 0x1b2a2c);
  return wall.add(in_each_bay(sphere(0.26, 6).at(0, -0.25, 0)), lamp(0xfff0c8, 1.1));
}

Model neon_sign(std::string_view text, double width, Tint color) {
  Model sign(extrude(rounded_rect(width, 2.5, 0.5), 0.2), 0x12151b);
  sign.add(rim(rounded_rect(width, 2.5, 0.5), 0.09, 0.3), lamp(color, 0.8));
  return sign.add(
      sign_board(text, width - 0.8, 1.9, {.background = 0x12151b, .ink = color, .border = false, .pixels = 96}),
      {0, 0, -0.13});
}

Model roller_door() {
  // Slats 0.42 high at steps of 0.48 leave gaps of 0.06, through which the dark sheet behind them
  // shows.
  Model door(box(9.4, 0.42, 0.16).at(0, 0.25, -0.1).repeat(15, {0, 0.48, 0}), 0x9aa5b1);
  door.add(quad(9.4, 7.3).at(0, 3.65, -0.06), 0x3a414b).add(box(10.2, 0.9, 0.9).at(0, 7.7, -0.4), kGirder);
  door.add(box(1.3, 0.6, 0.1).spread(5, {1.75, 0, 0}).at(0, 4.6, -0.2), lamp(0xbfe2ff));
  return door.add(box(0.4, 7.4, 0.4).at(4.85, 3.7, -0.2).mirror_x(), kAmber);
}

Model factory_window() {
  Model window(quad(7, 3.6).gradient(0xffffff, 0x86bdf5).at(0, 0, -0.05), lamp(0xe6f2ff));
  // Six uprights 1.4 apart span 7 and four crossbars 1.2 apart span 3.6, so the outermost bars
  // frame the pane.
  return window.add(box(0.12, 3.7, 0.2).spread(6, {1.4, 0, 0}) + box(7.1, 0.12, 0.2).spread(4, {0, 1.2, 0}), kGirder);
}

Model poster(std::string_view text, std::string icon, Tint color) {
  return painted_panel(
      text, quad(2.4, 3.2),
      [text = std::string(text), icon, color](Painter& paper) {
        // The text and the icon were captured as strings of their own, so painting does not depend
        // on the caller's text.
        const Patch all = paper.whole();
        paper.fill(Brush::linear({}, color, {0, all.height}, color.shaded(0.5))).frame(all, 4, 0xf2efe6);
        paper.icon(icon, {all.width / 2, all.height * 0.38}, all.width * 0.7, kWhite);
        paper.text(text, {8, all.height * 0.68, all.width - 16, all.height * 0.24}, kWhite);
      },
      {.pixels = 96});
}

Model floor() {
  Model floor(flagged_floor(kRoomReach, 20, 0x9aa0aa, 0x848a95, 0.42), kWhite);
  floor.add(floor_ring(0, 5.6).colored_by([](Vec3 p) { return lerp(rgb(0x6a707c), rgb(0x363b45), length(p) / 5.6); }),
            marking(kWhite));
  floor.add(floor_ring(5.6, 6.1), marking(0x1b1e24)).add(floor_ring(4.5, 4.56), marking(0x7c8490, 2));
  // Starts as a lamp and swaps in a marking's material, which keeps the lamp's other settings
  // while the ring is drawn as a mark on the floor. It lies within the dark ring from 5.6 to 6.1.
  Finish glowing = lamp(kAmber, 0.75);
  glowing.material = marking(kWhite, 2).material;
  floor.add(floor_ring(5.75, 5.9), glowing);
  // A strip 34 long set 16.9 from the middle, so the four copies meet at the corners, 17 out, as a
  // square.
  return floor.add(plane(2 * kRoomReach - 10, 0.25).at(0, 0.01, kRoomReach - 5.1).ring(4), marking(0xb8891e));
}

}  // namespace

Model workshop_model() {
  // Columns stand at x = 0, ±11 and ±22 on every copy. Wide pieces go in a bay's middle: a
  // workbench 8 wide at 5.5 covers 1.5 to 9.5.
  const Model bare = wall();
  Model room = floor(), behind = bare, left = bare, ahead = bare, right = bare;

  behind.add(workbench(), {5.5, 0, 0}).add(neon_sign("گاراژ ولمورا", 8, kAmber), {16.5, 6.6, -0.3});
  behind.add(tool_chest(0xc8302c), {13.2, 0, 0}).add(air_compressor(), {-2.4, 0, 0});
  behind.add(tool_chest(0xc8302c), {15.8, 0, 0})
      .add(oil_drum(0x1f62b8), {18.6, 0, 0})
      .add(oil_drum(0xe8862a), {20, 0, -0.5});
  behind.add(tyre_rack(), {-7.4, 0, 0}).add(stock_shelves(3), {-14, 0, 0}).add(stock_shelves(5), {-18.8, 0, 0});

  left.add(tea_corner(), {-17.4, 0, 0}).add(potted_plant(), {-10.2, 0, -0.4}).add(car_lift(), {-5.2, 0, 0});
  left.add(factory_window(), {5.5, 6, 0}).add(tyre_stack(5), {2, 0, 0}).add(tyre_stack(3), {3.4, 0, -0.3});
  left.add(tool_chest(0x1f62b8), {7.5, 0, 0}).add(rim_display(), {16.5, 0.8, 0});
  behind.add(poster("سرعت", "speedometer", 0xd8352f), {-6, 7.4, -0.1});

  // The door's housing is 10.2 wide, so at ±5.5 it just fits between two columns.
  ahead.add(roller_door(), {-5.5, 0, 0}).add(roller_door(), {5.5, 0, 0}).add(tyre_rack(), {-15, 0, 0});
  ahead.add(oil_drum(0x27a567), {-19.6, 0, 0}).add(neon_sign("خوش آمدید", 7, 0x56d8ff), {-16.5, 7, -0.3});
  ahead.add(poster("رینگ", "disk", 0x1f7fd0), {14, 5, -0.1})
      .add(poster("مسابقه", "flag-checkered", 0xe8862a), {18, 5, -0.1});
  ahead.add(potted_plant(), {12.4, 0, 0}).add(tyre_stack(4), {17, 0, 0});

  right.add(factory_window(), {-16.5, 6, 0}).add(factory_window(), {16.5, 6, 0}).add(workbench(), {5.5, 0, 0});
  right.add(stock_shelves(1), {-3, 0, 0})
      .add(stock_shelves(2), {-7.8, 0, 0})
      .add(neon_sign("رنگ و صافکاری", 8, 0xff6a8a), {-5.5, 7.2, -0.3});
  right.add(tool_chest(0xf2b01e), {14, 0, 0}).add(oil_drum(0xc8302c), {-15, 0, 0}).add(air_compressor(), {18, 0, 0});

  // The furnished walls take their places here; offsets above are along the wall, not in the room,
  // so moving a piece means changing x whichever side it is on.
  line_wall(room, Wall::kAhead, ahead);
  line_wall(room, Wall::kRight, right);
  line_wall(room, Wall::kBehind, behind);
  line_wall(room, Wall::kLeft, left);
  return room;
}

Model workshop_roof_model() {
  // Turned inside out to be seen from below, and 0.3 above the girders' centre line, which puts it
  // on top of them.
  Model roof(plane(kWidth, kWidth).inside_out().at(0, kHeight + 0.3, 0), 0x3a404b);
  roof.add(box(kWidth, 0.6, 0.5).at(0, kHeight, 0).spread(3, {0, 0, kBay}), kGirder);
  // Hexagons of radius 2.6 are 2.6 × √3, about 4.5, across their flats. At that spacing the six
  // outer cells share their edges with the middle one, so changing the radius means changing the
  // 4.5 too.
  const Shape cell = rim(regular_polygon(6, 2.6), 0.16, 0.1).turned(90, 0, 0);
  return roof.add((cell + cell.at(4.5, 0, 0).ring(6)).at(0, kHeight - 0.5, 0), lamp(0xf4f8ff, 1.1));
}

}  // namespace content
