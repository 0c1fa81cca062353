/*
 * Models the workshop's furniture from simple shapes, with positions worked out so that parts rest
 * on one another. Pieces are drawn with their backs at z = 0 and grow towards −z, which lets a
 * caller stand them against a wall with just an offset along it. The local helpers carry the
 * shared arithmetic: one sets a block on a height, another builds racks whose shelf heights the
 * tyre rack and stock shelves repeat in their own numbers. Two painters supply the pictures for
 * the tool board and the carpet.
 */
#include "content/garage/room/furniture.h"

#include "content/kit/signs.h"
#include "content/vehicles/models/car_model.h"
#include "engine/core/random.h"

namespace content {
namespace {

constexpr std::uint32_t kSteel = 0x394049, kBright = 0xc9ced6, kRed = 0xc8302c;
constexpr std::uint32_t kPaints[] = {0xd8352f, 0xf2b01e, 0x1f7fd0, 0x27a567, 0xf1f1ec, 0x8a46c4, 0xf0742a};

/// A block that stands on `y`, against the wall.
Shape block(double width, double height, double depth, double y = 0) {
  // Half the height lifts the base to `y`, and half the depth brings the back to z = 0. The bench
  // top, 0.22 high on 1.6, therefore ends at 1.82, which is where the vice starts.
  return box(width, height, depth).at(0, y + height / 2, -depth / 2);
}

Shape tyre() {
  return lathe({{0.36, -0.17}, {0.55, -0.21}, {0.62, -0.13}, {0.62, 0.13}, {0.55, 0.21}, {0.36, 0.17}, {0.36, -0.17}},
               10);
}

Model racking(double width, double depth, int shelves, double pitch, Tint color) {
  // The second pair of posts is moved by the depth less one post's thickness, so its front ends
  // flush with the shelves at −depth.
  Model rack(block(0.16, shelves * pitch, 0.16).at(width / 2, 0, 0).repeat(2, {0, 0, 0.16 - depth}).mirror_x(), kSteel);
  // Shelves start at 0.2 and are 0.14 thick, so the tops are at 0.34 plus a multiple of the pitch.
  // Whatever is put on a rack relies on that 0.34.
  return rack.add(block(width, 0.14, depth, 0.2).repeat(shelves, {0, pitch, 0}), matte(color));
}

void paint_tools(Painter& board) {
  const Patch all = board.whole();
  board.fill(0x2c3a44).frame(all, 4, 0xffb020);
  const char* tools[] = {"wrench", "screwdriver",  "gavel", "ruler",  "content-cut", "flashlight", "brush",
                         "oil",    "math-compass", "spray", "wrench", "box-cutter",  "gauge",      "screwdriver"};
  for (int i = 0; i < std::ssize(tools); ++i) {
    // Seven tools to a row: `i % 7` is the column and `i / 7` the row. Columns run from 0.75 /
    // 7.5, a tenth of the width, to 6.75 / 7.5, nine tenths, which leaves equal margins.
    board.icon(tools[i], {all.width * (i % 7 + 0.75) / 7.5, all.height * (i / 7 ? 0.71 : 0.29)}, all.height * 0.36,
               i % 3 == 1 ? 0xf06a4a : 0xdfe4ea);
  }
}

void paint_carpet(Painter& carpet) {
  const Patch all = carpet.whole();
  carpet.fill(0x8e1c22).frame(all, 16, 0x1b2a52).frame(all.shrunk(6), 4, Brush::checks(0xe8d3a0, 0x1b2a52, 4));
  // The stars are stretched by 1.5 to suit a carpet of 5.4 by 3.4.
  carpet.frame(all.shrunk(16), 2, 0xe8d3a0).figure(stretched(star(12, 34, 25), {1.5, 1}), all.center(), 0x1b2a52);
  carpet.figure(stretched(star(8, 20, 12), {1.5, 1}), all.center(), 0xe8d3a0).circle(all.center(), 6, 0x8e1c22);
}

}  // namespace

Model workbench() {
  Model bench(block(8, 0.22, 1.7, 1.6), wood(0xb9834a));
  bench.add(block(2.4, 1.6, 1.5).at(2.7, 0, 0).mirror_x(), 0x27566e);
  bench.add(block(1.6, 0.07, 1.58, 0.4).repeat(3, {0, 0.45, 0}).at(2.7, 0, 0).mirror_x(), kBright);
  bench.add((block(0.5, 0.3, 0.5, 1.82) + block(0.9, 0.3, 0.3, 2.1).at(0, 0, -0.1)).at(-3, 0, -1), 0x2f6fc0);
  bench.add(bevel_box(1.3, 0.55, 0.6, 0.08).at(1.4, 2.1, -0.8), kRed);
  bench.add(cylinder(0.16, 0.55, 6).spread(3, {0.45, 0, 0}).at(3.1, 2.1, -0.6), 0xf2b01e);
  bench.add(block(7, 0.14, 0.5, 5.5), lamp(0xfff3d8));
  return bench.add(painted_panel("tool board", quad(7.6, 3), paint_tools, {.pixels = 128}), {0, 3.8, -0.1});
}

Model tool_chest(Tint color) {
  Model chest(bevel_box(2.4, 2.5, 1.3, 0.08).at(0, 1.55, -0.7), matte(color));
  // The depths 1.37 here and 1.43 for the handles exceed the chest's front at 1.35, so that the
  // dark gaps and then the bright handles stand proud of it.
  chest.add(block(2.45, 0.1, 1.4, 2.8) + block(2.2, 0.03, 1.37, 0.72).repeat(5, {0, 0.41, 0}), 0x1b1d22);
  chest.add(block(1.7, 0.07, 1.43, 0.55).repeat(6, {0, 0.41, 0}), kBright);
  return chest.add(cylinder(0.16, 0.14, 8).along_x().at(0.95, 0.16, -1.15).mirror_x(), rubber());
}

Model tyre_rack() {
  Model rack = racking(5.6, 1.5, 3, 1.7, 0xe8862a);
  // A tyre's radius is 0.62, and 0.34 + 0.62 = 0.96 rests the lowest row on its shelf. The step of
  // 1.7 must stay equal to the rack's pitch.
  return rack.add(tyre().along_x().spread(7, {0.72, 0, 0}).at(0, 0.96, -0.8).repeat(3, {0, 1.7, 0}), rubber(0x303136));
}

// A tyre is 0.42 thick, so the first centre is at 0.21 and a step of 0.43 keeps the next one just
// clear. The 0.02 sideways makes the stack lean a little.
Model tyre_stack(int count) { return {tyre().at(0, 0.21, -0.8).repeat(count, {0.02, 0.43, 0}), rubber(0x303136)}; }

Model rim_display() {
  Model board(block(5.6, 3.9, 0.12, 2.2), 0x171a20);
  board.add(rim(rectangle(5.7, 4), 0.07, 0.16).at(0, 4.15, -0.1), lamp(0x56d8ff));
  constexpr std::uint32_t kAlloys[] = {0xd9dde3, 0xe8b63c, 0xd9dde3, 0xd8352f, 0xd9dde3, 0x4aa0e0};
  for (int i = 0; i < 6; ++i) {
    // Spokes get thinner as their number grows: the first rim has 5 that are 0.175 wide, the last
    // 10 that are 0.07 / 0.9, about 0.078.
    const Shape spokes = box(0.7 / (4 + i), 0.62, 0.08).at(0, 0.31, 0).ring(5 + i, kForward);
    board.add((spokes + rim(circle(0.7, 14), 0.1, 0.3) + disc(0.17, 8).at(0, 0, -0.06))
                  .at((i % 3 - 1) * 1.75, 3.25 + i / 3 * 1.8, -0.3),
              kAlloys[i]);
  }
  return board;
}

Model stock_shelves(int seed) {
  Model shelves = racking(4.4, 1.3, 4, 1.3, 0x8d96a3);
  Random random(seed);
  for (int level = 0; level < 4; ++level) {
    // The top of this shelf, from the rack's 0.34 and its pitch of 1.3. Change one and the goods
    // float or sink.
    const double y = 0.34 + level * 1.3;
    // `level % 3` is zero for the lowest and the highest shelf, which take boxes 1.15 apart; the
    // two between take tins 0.68 apart.
    for (double x = -1.7; x < 1.8; x += level % 3 ? 0.68 : 1.15) {
      if (level % 3) {
        shelves.add(cylinder(0.26, 0.62, 7).at(x, y + 0.31, -0.8), kBright);
        // A slightly wider and shorter cylinder round the tin shows as its coloured label.
        shelves.add(cylinder(0.275, 0.38, 7).at(x, y + 0.3, -0.8), random.pick(kPaints));
      } else {
        shelves.add(block(0.95, random.real(0.55, 1), 1.1, y).at(x + 0.1, 0, 0),
                    rgb(0xc49a62).shaded(random.real(0.8, 1)));
      }
    }
  }
  return shelves;
}

Model oil_drum(Tint color) {
  Model drum(cylinder(0.6, 1.7, 10).at(0, 0.85, -0.8), matte(color));
  return drum.add(cylinder(0.63, 0.07, 10).at(0, 0.55, -0.8).repeat(3, {0, 0.57, 0}), color.shaded(0.65));
}

Model air_compressor() {
  Model machine(capsule(0.55, 2.5, 8).along_x().at(0, 0.85, -0.9), 0x1f7fd0);
  machine.add(box(1, 0.6, 0.6).at(-0.2, 1.65, -0.9) + cylinder(0.3, 1.2, 8).along_z().at(0.7, 0.3, -0.9), 0x22252b);
  machine.add(box(0.12, 0.5, 0.8).at(-0.8, 0.25, -0.9) + disc(0.18, 8).at(0.6, 1.6, -1.2), kBright);
  return machine.add(torus(0.6, 0.06, 12, 4).along_z().repeat(3, {0.04, -0.06, -0.08}).at(0, 3.6, -0.15), 0xf2b01e);
}

Model car_lift() {
  // Shared by the arms and the car, so that both move together when the height changes.
  constexpr double kLift = 3.3;
  // The posts end up at z = −0.4 and −4.4. Their midpoint, −2.4, is where the crossbeam, the arms
  // and the car are centred.
  Model lift((box(0.7, 7, 0.5).at(0, 3.5, 0) + box(1.3, 0.12, 0.9)).repeat(2, {0, 0, -4}).at(0, 0, -0.4), 0x1f62b8);
  lift.add(box(0.5, 0.3, 4).at(0, 6.9, -2.4), 0x1f62b8);
  lift.add(beam({0, kLift + 0.2, -2}, {1.8, kLift + 0.2, -1}, 0.3, 0.2).mirror_x().mirror_z().at(0, 0, -2.4), 0xf2b01e);
  return lift.add(simple_car_model(CarKind::kCoupe, rgb(0xe8b020)), {0, kLift, -2.4}, 90);
}

Model tea_corner() {
  Model corner(rounded_box(4.6, 0.8, 1.7, 0.2, 1).at(0, 0.55, -1) +
                   rounded_box(4.6, 1.3, 0.5, 0.2, 1).at(0, 1.35, -0.35) +
                   rounded_box(0.5, 1.3, 1.8, 0.2, 1).at(2.4, 0.75, -1).mirror_x(),
               cloth(0x8a4a2a));
  corner.add(rounded_box(0.9, 0.8, 0.3, 0.12, 1).turned(15, 0, 0).at(1.5, 1.35, -0.8).mirror_x(), cloth(0x1f8f96));
  corner.add(block(1.5, 0.12, 1.4, 1.2).at(3.8, 0, 0) + cylinder(0.12, 1.2, 6).at(3.8, 0.6, -0.7), wood());
  const Outline samovar{{0.3, 0}, {0.12, 0.2}, {0.42, 0.45}, {0.44, 0.95}, {0.15, 1.1}, {0.15, 1.2}, {0, 1.2}};
  // The table's top is at 1.2 + 0.12 = 1.32, the samovar's foot. It ends at 2.52, and the pot of
  // radius 0.22 at 2.68 sinks 0.06 into it.
  corner.add(lathe(samovar, 10).at(3.8, 1.32, -0.7), gold());
  corner.add(sphere(0.22, 8).at(3.8, 2.68, -0.7) + rod({3.65, 2.65, -0.7}, {3.42, 2.85, -0.7}, 0.04, 4), 0xf4f4f0);
  const Model carpet = painted_panel("carpet", quad(5.4, 3.4), paint_carpet, {.pixels = 128});
  // One panel serves twice, laid flat just above the floor and hung on the wall over the couch.
  return corner.add(carpet, {{0, 0.03, -3.4}, euler(90, 0, 0)}).add(carpet, {0, 4.3, -0.1}, 0, 0.85);
}

Model potted_plant() {
  Model plant(frustum(0.4, 0.58, 1, 8).at(0, 0.5, -0.9), 0x1f9aa6);
  // The leaf is raised by half its length before it is tilted, so it leans from its foot and not
  // about its middle.
  const Shape leaf = ellipsoid(0.42, 2.2, 0.1, 5).at(0, 1.1, 0);
  return plant.add((leaf.turned(32, 0, 0).ring(6) + leaf.turned(12, 30, 0).ring(3).at(0, 0.3, 0)).at(0, 0.8, -0.9),
                   0x3a8f45);
}

}  // namespace content
