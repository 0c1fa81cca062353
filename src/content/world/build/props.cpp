/*
 * Builds the props in code on the first call for each and keeps them in function-local statics, so
 * later calls hand out a reference to what is already built. Models are put together from coloured
 * shapes through made_of, and the boxes that block the way are written by hand or taken from the
 * drawn bounds by blocked_as_drawn. A block is given as its size and then the middle of its base,
 * so its y is where it starts. Where a prop also has a solid, the blocks begin about where that
 * ends.
 */
#include "content/world/build/props.h"

#include <utility>

#include "content/kit/signs.h"

namespace content {
namespace {

constexpr Tint kSteel = 0x8a9098, kIron = 0x30363c, kMud = 0xd4b080;

Model made_of(std::initializer_list<std::pair<Shape, Finish>> parts) {
  Model model;
  for (const auto& [shape, finish] : parts) model.add(shape, finish);
  return model;
}

/// Solid as the box round it, for what stands or hangs above a walker's head, on a wall or a tower, and throws no
/// shadow of its own.
Prop blocked_as_drawn(Prop prop) {
  // Measured round the whole model: the awning gets a box 14 wide, 1.4 high and 3.2 deep, with its
  // base at y −1.4 and its middle at z −1.6. One part that sticks out widens the box over its full
  // height.
  const Bounds bounds = prop.model.bounds();
  prop.blocks.push_back({bounds.size(), {bounds.center().x, bounds.min.y, bounds.center().z}});
  return prop;
}

// Leaves out the faces that point towards +z, which on a prop hung on a wall lie against it; sides
// and top have a normal z of 0 and stay.
Shape without_back(const Shape& shape) {
  return shape.where([](Vec3, Vec3 normal) { return normal.z < 0.5; });
}

}  // namespace

Shape fading_patch(double radius) {
  Geometry patch;
  // Point 0 is the middle and points 1 to 7 are the rim, whose alpha of 0 makes the colour run
  // out. The 0.03 keeps the patch out of the ground's own plane.
  patch.add_point(kUp * 0.03, kUp);
  for (std::uint32_t i = 1; i <= 7; ++i) {
    patch.points.push_back(
        {.position = at_level(heading(i * 360.0 / 7) * radius, 0.03), .normal = kUp, .color = kWhite.with_alpha(0)});
    // The remainder closes the fan: point 3 pairs with 4, and point 7 with 1 again.
    patch.indices.insert(patch.indices.end(), {0, i, i % 7 + 1});
  }
  return Shape(std::move(patch));
}

const Prop& awning() {
  static const Prop prop = [] {
    Model model;
    for (int i = 0; i < 7; ++i) {
      // Seven strips of width 2 run from −7 to 7. Each slopes down to −0.9, just where the top
      // edge of its hanging flap is, at −1.15 + 0.25.
      const double left = i * 2 - 7, right = left + 2;
      const Shape strip = facet({{left, 0, 0}, {right, 0, 0}, {right, -0.9, -3.2}, {left, -0.9, -3.2}}).two_sided() +
                          quad(2, 0.5).at(left + 1, -1.15, -3.2);
      model.add(strip, kWhite.shaded(i % 2 ? 0.7 : 1));
    }
    return blocked_as_drawn({model, 260});
  }();
  return prop;
}

const Prop& balcony() {
  // The uprights start at y 0.3, inside the floor, which ends at 0.6, so no gap shows under them.
  const auto rail = [] {
    return quad(6.8, 0.22).at(0, 2.2, -2.3) + quad(0.16, 1.9).at(0, 1.25, -2.3).spread(6, {1.32, 0, 0});
  };
  static const Prop prop{
      made_of({{without_back(slab(7, 0.9, 2.4)).at(0, -0.3, -1.2), 0xf0e8d8},
               {rail() + quad(2.3, 0.22).facing(kRight).at(3.35, 2.2, -1.15).two_sided().mirror_x(), Color(kIron)}}),
      230};
  return prop;
}

const Prop& air_cooler() {
  static const Prop prop{
      made_of({{slab(2.4, 2.3, 2.4), 0x6ab0d8}, {quad(1.8, 1.6).at(0, 1.15, -1.23).ring(4), 0xe4e8e8}}), 200};
  return prop;
}

const Prop& stair_head() {
  static const Prop prop{made_of({{slab(7, 5, 9).bottomless().gradient(0xc0b8a8, 0xe4dccc), {}}}), 620};
  return prop;
}

const Prop& water_tank() {
  static const Prop prop{made_of({{lathe({{1.7, 0}, {1.7, 4}, {0, 4.8}}, 7), 0xe8eef4}}), 300};
  return prop;
}

const Prop& wind_catcher() {
  // The cap is half a unit wider than the shaft on each side, and the block takes its width: 7 by
  // 14.8 by 7, down to the base.
  static const Prop prop =
      blocked_as_drawn({made_of({{slab(6, 14, 6).bottomless() + slab(7, 0.8, 7).at(0, 14, 0), Color(kMud)},
                                 {quad(0.9, 6).at(0, 10, -3.06).spread(3, {1.7, 0, 0}).ring(4), 0x4a3420}}),
                        900});
  return prop;
}

const Prop& mud_dome() {
  static const Prop prop{made_of({{lathe({{8, 0}, {6.6, 3.6}, {3.4, 5.8}, {0, 6.4}}, 8, 90), Color(kMud)}}), 800};
  return prop;
}

const Prop& tiled_dome() {
  const auto spire = [] {
    return lathe({{1.2, 0}, {1, 24}, {2, 25.5}, {2, 27}, {0.9, 27}, {0.9, 31}, {0, 33}}, 6).at(13, 0, -10).mirror_x();
  };
  static const Prop prop = [&] {
    const Shape dome = lathe({{9, 5}, {10.2, 8}, {9, 12.5}, {5, 16.5}, {0, 20}}, 10, 90),
                rest = post(9, 5, 10) + spire();
    // The same two shapes serve the model, with finishes, and the shell, without, so the shell
    // cannot drift from what is drawn.
    return Prop{.model = made_of({{dome, night_lamp(0x28b4c4, 0x107060)}, {rest, night_lamp(0xe4c898, 0x308848)}}),
                .reach = 2000,
                .shell = dome + rest};
  }();
  return prop;
}

const Prop& traffic_signal() {
  // Like most in town, it only ever shows amber.
  const auto lens = [](double y) { return disc(0.55, 6).facing(kRight).at(0.62, y, -12); };
  // The lenses sit at x 0.62, just proud of the housing's side at 0.6. The arm climbs from 15 to
  // 16.5 over 12 units, so between z −4 and −8 it is at 15.5 to 16, and the block there spans 15.2
  // to 16.3.
  static const Prop prop{.model = made_of({{tube({{}, {0, 15, 0}, {0, 16.5, -12}}, 0.25, 4), 0xe0b020},
                                           {box(1.2, 4.2, 1.6).at(0, 15.2, -12), Color(kIron)},
                                           {lens(16.5), 0x601814},
                                           {lens(15.2), lamp(0xffb020)},
                                           {lens(13.9), 0x144c28}}),
                         .reach = 330,
                         .solid = {0.6, 14, 0.6},
                         // The arm, in steps as it rises, and the lights at its end.
                         .blocks = {{{0.6, 1.8, 4.3}, {0, 14, -1.85}},
                                    {{0.6, 1.1, 4}, {0, 15.2, -6}},
                                    {{0.6, 1.1, 3.2}, {0, 15.7, -9.6}},
                                    {{1.4, 4.4, 1.8}, {0, 13, -12}}}};
  return prop;
}

const Prop& bunting() {
  static const Prop prop = [] {
    constexpr int kPennants = 22;
    // The line hangs in a parabola, 16 high at i = 0 and 22 and 13.5 at i = 11. The number is a
    // double so that i / kPennants keeps its fraction and a tip can hang at a half step.
    const auto on_the_line = [](double i) {
      return Vec3{0, 13.5 + 2.5 * std::pow(2 * i / kPennants - 1, 2), (i / kPennants - 0.5) * 52};
    };
    Model model;
    for (int i = 0; i < kPennants; ++i) {
      const Color color = hsv(i * 0.17, 0.8, 1);
      model.add(facet({on_the_line(i), on_the_line(i + 1), on_the_line(i + 0.5) - kUp * 1.7}).two_sided(),
                night_lamp(color, color.shaded(0.7)));
    }
    return Prop{model, 300};
  }();
  return prop;
}

const Prop& street_lamp() {
  // Builds a whole lamp; glare changes nothing but the pool on the ground. That pool is a
  // fading_patch with a material borrowed from light_pool, and goes into core, apart from the
  // model.
  const auto lamp = [](double glare) {
    const Vec3 head{0, 19.6, -7.5};
    Model model = made_of({{tapered_tube({{}, {0, 16.5, 0}, {0, 19, -2}, head}, 0.36, 0.16, 4), Color(kSteel)},
                           {box(1.2, 0.45, 3).at(head + Vec3{0, 0, -1}), night_lamp(0xd0d4d8, 0xffe0a0)}});
    model.add(halo(4), head + Vec3{0, -0.4, -1});
    // From the air at night, these pools are what shows of the streets.
    const Model pool(fading_patch(30).at(0, 0, -11).colored(rgb(0xffb860, glare)), light_pool(1).parts()[0].material);
    // The bend, in steps, and the arm with the head at its end.
    return Prop{.model = model,
                .reach = 520,
                .core = pool,
                .solid = {0.7, 16, 0.7},
                .blocks = {{{0.5, 2, 1.6}, {0, 16, -0.6}},
                           {{0.5, 1.7, 1.4}, {0, 17.8, -1.6}},
                           {{1.3, 1, 8.2}, head + Vec3{0, -0.7, 1.5}}}};
  };
  // A wet street throws back more of the lamp's light.
  static const Prop dry = lamp(0.48), wet = lamp(0.85);
  // Both lamps are built on the first call whatever the weather, but the choice is made on each
  // call, so a kept reference does not follow a change.
  return is_rained_on() ? wet : dry;
}

const Prop& park_lamp() {
  static const Prop prop{
      .model = made_of({{lathe({{0.5, 0}, {0.18, 1.6}, {0.14, 8}}, 5), Color(kIron)},
                        {lathe({{0, 7.8}, {0.75, 8.4}, {0.75, 9.1}, {0, 9.7}}, 6, 90), night_lamp(0xf4f4ec, 0xfff0c8)}})
                   .add(light_pool(17, 0xffe0b0, 0.36))
                   .add(halo(3), {0, 8.8, 0}),
      .reach = 420,
      .solid = {1, 8, 1},
      .blocks = {{{1.6, 2, 1.6}, {0, 7.8, 0}}}};
  return prop;
}

const Prop& floodlight() {
  // The four lamps of a row take up 3 * 2.1 + 1.6 = 7.9 of the board's 9 units and stand 0.1 in
  // front of it. Each block starts 0.1 below the top of the box under it, which leaves no gap.
  static const Prop prop{
      .model = made_of({{lathe({{0.8, 0}, {0.4, 44}}, 5) + box(9, 5, 0.6).at(0, 45, 0), Color(kSteel)},
                        {quad(1.6, 1.6).at(0, 45, -0.4).spread(4, {2.1, 0, 0}).spread(2, {0, 2.2, 0}),
                         night_lamp(0xf0f4f8, kWhite)}})
                   .add(light_pool(60, 0xe8f0ff, 0.3), {0, 0, -40})
                   .add(halo(9, 0xe8f0ff), {0, 45, -1}),
      .reach = 1300,
      .solid = {1.5, 40, 1.5},
      // The top of the mast, and the board of lamps on it.
      .blocks = {{{1.2, 2.6, 1.2}, {0, 39.9, 0}}, {{9.2, 5.2, 1.2}, {0, 42.4, -0.1}}}};
  return prop;
}

const Prop& bench() {
  // bus_shelter draws this model too, so a change of size here must still fit under its roof.
  static const Prop prop = solid_as_drawn(
      {.model = made_of({{box(5, 0.2, 1.3).at(0, 1, 0) + box(5, 0.9, 0.18).at(0, 1.75, 0.7), wood(0xb07840)},
                         {slab(0.25, 1, 1.3).at(2.1, 0, 0.1).mirror_x(), Color(kIron)}}),
       .reach = 200,
       .shadow = {5, 2.2, 1.4}});
  return prop;
}

const Prop& litter_bin() {
  static const Prop prop =
      solid_as_drawn({.model = made_of({{slab(2.6, 2.1, 1.8).tapered(1.15, 1.15).at(0, 0.2, 0), 0xa8b0b4},
                                        {slab(3.1, 0.25, 2.2).at(0, 2.3, 0), 0x2c7848}}),
                      .reach = 200,
                      .shadow = {2.8, 2.5, 2}});
  return prop;
}

const Prop& alms_box() {
  static const Prop prop =
      solid_as_drawn({.model = made_of({{post(0.14, 1.8, 4) + cone(0.85, 0.45, 6).at(0, 3.1, 0), 0xf0c020},
                                        {cylinder(0.7, 1.1, 6).at(0, 2.3, 0), 0x2060c0}}),
                      .reach = 160,
                      .shadow = {1.2, 3.5, 1.2}});
  return prop;
}

const Prop& bus_shelter() {
  // The solid is 1.9 deep about z 0.6, so its front is at −0.35, while the roof reaches out to
  // −2.2: that leaves 1.85 units to wait in.
  static const Prop prop{
      .model = made_of({{slab(0.3, 5.6, 0.3).at(6, 0, 1.4).mirror_x() + slab(13, 0.4, 4.4).at(0, 5.6, 0), 0xc03830},
                        {quad(12, 3.8).at(0, 3.1, 1.4).two_sided(), glass(0xb8d8e4, 0.18)},
                        {box(12.2, 0.2, 0.2).at(0, 1.2, 1.4) + box(12.2, 0.2, 0.2).at(0, 5, 1.4), Color(kSteel)}})
                   .add(bench().model, {0, 0, 0.3})
                   .add(sign_board("ایستگاه اتوبوس", 9, 1.5, {.background = 0xc03830, .icon = "bus", .depth = 0.2}),
                        {0, 6.7, -2.1}),
      .reach = 320,
      // Its back and its bench, with room to wait under the roof before them.
      .solid = {12.3, 5.6, 1.9},
      .solid_offset = {0, 0, 0.6},
      .shadow = {13, 6, 4.4},
      .shadow_lift = 5.2,
      // Its roof, over the room to wait under it, and the board on the roof.
      .blocks = {{{13, 0.4, 4.4}, {0, 5.6, 0}}, {{9.4, 1.8, 0.8}, {0, 5.8, -2.1}}}};
  return prop;
}

const Prop& news_kiosk() {
  static const Prop prop = [] {
    // The body loses its front face, and four panels round the window replace it. The pane ends at
    // 2.7 + 1.8 = 4.5, which leaves 0.7 above it and a strip 1 wide on each side. Keep kSill +
    // kPane below kHeight and kPaneWidth below kWidth, or a panel gets a negative size.
    constexpr double kWidth = 7, kHeight = 5.2, kDepth = 4, kSill = 2.7, kPane = 1.8, kPaneWidth = 5;
    constexpr double kFront = -kDepth / 2;
    // Hollow, so that the seller's shelves show through its window.
    Model model = made_of(
        {{slab(kWidth, kHeight, kDepth).where([](Vec3, Vec3 normal) { return normal.z > -0.5; }), 0xe8c030},
         {quad(kWidth, kSill).at(0, kSill / 2, kFront) +
              quad(kWidth, kHeight - kSill - kPane).at(0, (kHeight + kSill + kPane) / 2, kFront) +
              quad((kWidth - kPaneWidth) / 2, kPane)
                  .at((kWidth + kPaneWidth) / 4, kSill + kPane / 2, kFront)
                  .mirror_x(),
          0xe8c030},
         {slab(kWidth - 0.2, kHeight - 0.2, kDepth - 0.2).at(0, 0.1, 0).inside_out(), night_lamp(0xf0e6cc, 0xffe0a0)},
         {slab(kWidth - 1, 1.2, 1.2).at(0, 0, kFront + 1.4), 0x8a5a30},
         {slab(8.4, 0.5, 5.4).at(0, 5.2, 0), 0x30684c},
         {quad(kPaneWidth, kPane).at(0, kSill + kPane / 2, kFront - 0.02), glass(0xc8dce8, 0.2)}});
    // Papers and magazines on the shelves inside, and on the rack below the window.
    for (int i = 0; i < 18; ++i)
      model.add(quad(0.8, 0.95).at(i % 6 * 1.05 - 2.6, 1.7 + i / 6 * 1.1, kDepth / 2 - 0.2), hsv(i * 0.29, 0.55, 0.95));
    // i % 6 is the column and i / 6 the row, divided as ints before 1.15 comes in, so papers 6 to
    // 11 all stand at 1.95, below the sill.
    for (int i = 0; i < 12; ++i)
      model.add(quad(0.85, 1).at(i % 6 - 2.5, 0.8 + i / 6 * 1.15, kFront - 0.06), hsv(i * 0.37, 0.5, 0.95));
    model.add(sign_board("مطبوعات", 6, 1.4, {.background = 0x30684c, .icon = "newspaper", .depth = 0.2}), {0, 6.4, -2});
    // Its roof, wider than its walls, and the board on it.
    return Prop{.model = model,
                .reach = 320,
                .solid = {7, 5.2, 4},
                .blocks = {{{8.4, 0.5, 5.4}, {0, 5.2, 0}}, {{6.2, 1.6, 0.6}, {0, 5.6, -2}}}};
  }();
  return prop;
}

const Prop& marker_post() {
  static const Prop prop{.model = made_of({{post(0.28, 1.7, 4), 0xf4f4f0},
                                           {post(0.28, 0.6, 4).at(0, 1.7, 0), night_lamp(0xe03020, 0xc02010)}}),
                         .reach = 380,
                         .shadow = {0.6, 2.3, 0.6}};
  return prop;
}

const Prop& power_pole() {
  // The pole starts at y −1, so that its foot stays in the ground on a slope.
  static const Prop prop{
      .model = made_of({{lathe({{0.55, -1}, {0.3, 24}}, 4) + box(0.35, 0.35, 7).at(0, 22, 0), 0xa8a49c},
                        {post(0.2, 0.9, 3).at(0, 22.1, 3.1).mirror_z(), 0x704830}}),
      .reach = 1000,
      .solid = {1, 22, 1},
      // The cross-arm with its insulators, and the top of the pole over it.
      .blocks = {{{0.8, 1.5, 7.2}, {0, 21.7, 0}}, {{0.8, 1, 0.8}, {0, 23.1, 0}}}};
  return prop;
}

const Prop& flag_pole() {
  static const Prop prop = [] {
    Model model(post(0.22, 26), 0xe4e8ec);
    // u runs out from the pole and v down the cloth. Droop and ripple are both 0 at u = 0, which
    // holds that edge straight against the pole; at u = 1 the cloth hangs 1 lower.
    const auto fly = [](double u, double v) { return Vec3{u * 10, -v * 1.9 - u * u, std::sin(u * 7) * 0.7 * u}; };
    double y = 25.6;
    // std::exchange hands over the old height and lowers y for the next strip: 25.6, 23.7, 21.8.
    // The step has to equal the 1.9 in fly, or the strips part or overlap.
    for (const std::uint32_t color : {0x239f40, 0xffffff, 0xda0000})
      model.add(surface(6, 1, fly).two_sided().at(0, std::exchange(y, y - 1.9), 0), color);
    // Its top, which the flags fly from; they are cloth, and give.
    return Prop{.model = model, .reach = 900, .solid = {0.5, 24, 0.5}, .blocks = {{{0.5, 2.2, 0.5}, {0, 23.9, 0}}}};
  }();
  return prop;
}

}  // namespace content
