/*
 * Builds the table of plants and rocks from a few parametric shapes, each standing with its foot
 * at height zero and its wood sunk below that, so that sloping ground does not bare the ends. A
 * prop joins what is drawn with its solid box, its shadow and the height at which its crown
 * begins. That last height also decides whether a tree fits a slope, so it must follow the crown
 * when a shape changes.
 */
#include "content/world/build/props.h"
#include "content/world/plan/relief.h"
#include "engine/core/noise.h"

namespace content {
namespace {

constexpr Tint kBark = 0x6e5640;
// Both the solid width of broadleaf trees and the slope test in hangs_in_the_way depend on this.
constexpr double kWalkerHeight = 3.25;

/// A ball of twenty triangles.
Shape ball() {
  // Points 0 to 9 zigzag between an upper and a lower ring, 10 is the top and 11 the bottom. Since
  // 0.894² + 0.447² is about 1, all lie on the unit sphere and each position serves as its own
  // normal.
  Geometry result;
  for (int i = 0; i < 12; ++i) {
    const Vec3 point = i > 9 ? kUp * (i == 10 ? 1 : -1)
                             : Vec3{sin_degrees(i * 36) * 0.894, i % 2 ? -0.447 : 0.447, cos_degrees(i * 36) * 0.894};
    result.add_point(point, point);
  }
  for (std::uint32_t i = 0; i < 10; ++i) {
    const std::uint32_t next = (i + 1) % 10, after = (i + 2) % 10;
    // Even points are on the upper ring and odd ones on the lower, so the winding flips with each
    // step to keep the faces outward. Each step adds one triangle of the belt and one of a cap, 10
    // * 2 = 20.
    i % 2 ? result.add_triangle(i, after, next) : result.add_triangle(i, next, after);
    i % 2 ? result.add_triangle(11, after, i) : result.add_triangle(10, i, after);
  }
  return Shape(std::move(result));
}

Model dapple(double radius) { return {fading_patch(radius).colored(rgb(0x05070f, 0.5)), shadow_material()}; }

Shape far_trunk(double radius, double height) { return lathe({{radius, -2}, {0, height}}, 3, 180); }

// The table in plant() fills these by position, so a new field belongs at the end, and an entry
// that sets `lobes` must also give `bark`.
struct Broadleaf {
  double height, spread, trunk;  ///< `trunk` is the share of the height that is bare
  Tint shade, light, bark = kBark;
  int lobes = 5;
};

Prop broadleaf(const Broadleaf& tree) {
  // A height of 25 with a trunk share of 0.34 gives a foot of 8.5 and a half of 8.25, so the crown
  // is centred at 16.75.
  const double foot = tree.height * tree.trunk, half = (tree.height - foot) / 2, radius = tree.spread / 2,
               girth = 0.25 + tree.height / 70;
  // The gradient reads heights in the tree's own space, so a crown must be scaled and moved into
  // place before it is passed in.
  const auto leafy = [&](const Shape& crown) {
    return crown.colored_by(
        [&](Vec3 point) { return lerp(tree.shade, tree.light, inverse_lerp(foot, tree.height, point.y)); });
  };
  // A crown that hangs lower than a walker's head is in the way as a whole.
  const double width = foot < kWalkerHeight ? tree.spread : girth * 2;
  // With a height of 24 and a share of 0.05 the crown starts at 1.2 and blocks its full spread of
  // 6; with 38 and 0.12 it starts at 4.56 and only the trunk blocks.
  Prop prop{.model = dapple(radius * 1.5),
            .reach = 340,
            .solid = {width, foot + half, width},
            .shadow = {tree.spread * 0.8, tree.height, tree.spread * 0.8},
            .shadow_lift = foot};
  prop.core.add(leafy(ball().scaled(radius * 0.92, half, radius * 0.92).at(0, foot + half, 0)));
  prop.core.add(far_trunk(girth * 1.3, tree.height * 0.8), Color(tree.bark));
  prop.model.add(lathe({{girth * 1.5, -2}, {girth, foot * 0.4}, {girth * 0.7, foot + half}}, 5, 180), Color(tree.bark));
  for (int i = 0; i < tree.lobes; ++i) {
    // Steps of 0.4 wrapped at 1 give 0, 0.4, 0.8, 0.2 and 0.6, so neighbouring lobes sit at
    // clearly different heights instead of climbing in a spiral.
    const double size = 0.5 + 0.06 * (i % 3), y = foot + half * (0.55 + 0.85 * repeat(i * 0.4, 1));
    const Vec3 middle = at_level(heading(i * 360.0 / tree.lobes) * (radius * 0.56), y);
    const Shape lobe =
        ball().turned(i * 40, i * 70, 0).scaled(radius * size, half * size * 0.9, radius * size).at(middle);
    prop.model.add(leafy(lobe).colored(kWhite.shaded(1 + 0.07 * (i % 3 - 1))));
  }
  return prop;
}

Prop conifer(Tint shade, Tint light) {
  // The shadow lift equals the height of the lowest tier below; keep the two in step.
  Prop prop{.model = dapple(12), .reach = 380, .solid = {1.5, 20, 1.5}, .shadow = {12, 30, 12}, .shadow_lift = 7.5};
  prop.core.add(lathe({{7.4, 8.1}, {0, 35}}, 5, 180).gradient(shade, lerp(shade, light, 0.8)))
      .add(far_trunk(1, 20), Color(kBark));
  prop.model.add(post(0.75, 9, 5).at(0, -2, 0), Color(kBark));
  // The lowest boughs clear a walker's head under the smallest of them.
  for (int tier = 0; tier < 4; ++tier) {
    // Tiers start at 7.5, 13.4, 19.3 and 25.2, and each is 12.5 tall, so every one overlaps the
    // next and hides the trunk between them.
    const double y = 7.5 + tier * 5.9, radius = 9.6 - tier * 1.9;
    prop.model.add(
        lathe({{0, y + 0.4}, {radius, y}, {0, y + 12.5}}, 7, 60).turned(0, tier * 25, 0).gradient(shade, light));
  }
  return prop;
}

Prop palm() {
  Prop prop{.model = dapple(10), .reach = 900, .solid = {1.4, 20, 1.4}, .shadow = {16, 28, 16}, .shadow_lift = 24};
  const Vec3 top{1.5, 26, 0};
  // Two triangles share an edge: the frond rises to 2.4 and then droops to -2 at its tip.
  const Shape frond =
      facet({{0, 0, 0}, {-1.5, 2.4, 5}, {1.5, 2.4, 5}}) + facet({{-1.5, 2.4, 5}, {0, -2, 11.5}, {1.5, 2.4, 5}});
  prop.model.add(tapered_tube({{0, -2, 0}, {0.3, 13, 0}, top}, 0.95, 0.6, 5), 0x8a6c48);
  // The fronds have no thickness, so they need both sides to be seen from below as well.
  prop.model.add((frond.ring(6) + frond.turned(-30, 30, 0).ring(5)).two_sided().at(top), 0x4c8c34);
  return prop;
}

Prop cactus() {
  // Runs sideways out of the trunk at `height`, then bends up to `tip`. A negative reach puts the
  // limb on the other side.
  const auto limb = [](double height, double reach, double tip) {
    return tube({{0, height, 0}, {reach * 0.8, height + 0.4, 0}, {reach, height + 2, 0}, {reach, tip, 0}}, 0.8, 5) +
           cone(0.8, 0.8, 5).at(reach, tip + 0.4, 0);
  };
  const Shape trunk = lathe({{1.2, -1}, {1.25, 15}, {0, 16.4}}, 6, 70);
  Prop prop{.model = dapple(5), .reach = 600, .solid = {2.2, 14, 2.2}};
  prop.model.add((trunk + limb(5.5, 3.6, 12) + limb(8, -3.3, 13.5)).gradient(0x3c7840, 0x68a850));
  prop.core.add(far_trunk(1.2, 16), 0x4c8c44);
  return prop;
}

/// Each face of a rock split a little differently; lichen on the tops that the rain reaches, earth at the foot.
Color weathered_stone(Vec3 center, Vec3 normal) {
  const Color stone = rgb(0x9a9084).shaded(0.84 + 0.3 * noise(Vec2{center.x + center.y, center.z} * 0.9, 12));
  // Lichen is tested first, so a face that gets it keeps it even near the foot.
  if (normal.y > 0.55 && noise(Vec2{center.x, center.z} * 0.7, 13) > 0.55) return lerp(stone, rgb(0xa8a860), 0.55);
  return center.y < 0.5 ? lerp(stone, rgb(0x6a5a48), 0.4) : stone;
}

Prop dead_tree() {
  Shape wood = tapered_tube({{0, -2, 0}, {0.4, 9, 0}, {-0.6, 19, 0.5}}, 1, 0.15, 4);
  for (int i = 0; i < 5; ++i)
    wood += tapered_tube({{0, 6 + i * 1.8, 0}, {4, 9 + i * 1.8, 0}, {5.5, 14 + i * 1.5, 1}}, 0.45, 0.05, 3)
                .turned(0, i * 137, 0);
  return {.model = {wood, 0x54483e}, .reach = 800, .solid = {1.6, 10, 1.6}};
}

}  // namespace

// Compares the ground at eight points round the crown with that at the trunk. A conifer at scale 1
// is tested 12 * 0.8 = 9.6 out and is in the way where the ground rises more than 7.5 - 3.25 =
// 4.25. A crown that starts below a walker's head has a negative clearance, so even level ground
// counts.
bool hangs_in_the_way(const Prop& tree, Vec2 point, double scale) {
  // Zero marks a prop without a raised crown.
  if (tree.shadow_lift == 0) return false;
  // The crown reaches out past the shadow that the sun throws straight down.
  const double reach = tree.shadow.x * 0.8 * scale, clearance = tree.shadow_lift * scale - kWalkerHeight;
  const double foot = ground_height(point);
  return std::ranges::any_of(std::array{0.0, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 315.0}, [&](double yaw) {
    return ground_height(point + heading(yaw) * reach) - foot > clearance;
  });
}

const Prop& plant(Plant kind) {
  // Built once, on the first call, so the references stay valid. The entries are looked up by the
  // value of Plant and must keep its order.
  static const Prop all[kPlantCount] = {
      broadleaf({25, 15, 0.34, 0x2f6a2c, 0x84b844, 0xa89878}),
      broadleaf({38, 9, 0.12, 0x3c7832, 0x98c04c, 0xc8c4b0, 4}),
      broadleaf({24, 6, 0.05, 0x1c4828, 0x3c7840, kBark, 3}),
      broadleaf({29, 27, 0.24, 0x285a28, 0x68a03c}),
      conifer(0x1e4a30, 0x48844c),
      conifer(0x6c9c88, 0xffffff),
      broadleaf({28, 24, 0.25, 0xa02c14, 0xf08428}),
      broadleaf({31, 18, 0.3, 0xc88818, 0xf8d848, 0xe4e0d4}),
      broadleaf({18, 20, 0.28, 0xe078a4, 0xffe0ec, 0x584038}),
      palm(),
      cactus(),
      dead_tree(),
      {.model = {(ball().scaled(3.4, 2.6, 3.4) + ball().scaled(2.4, 2, 2.4).at(2.8, 0, 1))
                     .at(0, 1, 0)
                     .gradient(0x3a6030, 0x88a448),
                 {}},
       .reach = 600,
       .shadow = {8, 3.6, 6}},
      solid_as_drawn(
          {.model =
               {ball().roughened(0.22, 4).scaled(5.5, 3.8, 4.4).faceted().faces_colored_by(weathered_stone).at(0, 1, 0),
                {}},
           .reach = 900}),
  };
  return all[static_cast<int>(kind)];
}

}  // namespace content
