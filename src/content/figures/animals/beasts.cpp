/*
 * Describes eight four-legged animals as plans: measures and colours, plus functions that build
 * the head, the tail and extras such as humps or a mane. Six of the heads go through `head_of` and
 * `posed`; the elephant and the lion shape their own. The functions are stored in the returned
 * plan and can run after the plan function has ended, so those that need its local colours capture
 * by value.
 */
#include "content/figures/animals/beasts.h"

#include "content/vehicles/aircraft/airframe.h"

namespace content {
namespace {

constexpr Tint kEye = 0x141210, kIvory = 0xf4eedc, kDarkHair = 0x2a221c;

/// A long head with eyes, ears and a muzzle of another colour, one unit from nape to nose.
struct Face {
  // The plans fill this by position, as in `{kPatch, kPink, 0.6, 0.34, 85}`, so changing the order
  // of the fields would silently swap measures.
  Tint coat, muzzle;
  double width = 0.46;
  double ear_length = 0.3;
  double ear_spread = 25;  ///< degrees from upright
};

// The origin is at the nape and the nose points along +z. Only widths follow `face.width`; heights
// and length are fixed, so a cow's 0.6 gives a broader head, not a longer one.
Model head_of(const Face& face) {
  const double width = face.width;
  const Shape skull = fuselage({{-0.22, width * 0.4, 0.22},
                                {0.05, width, 0.52},
                                {0.45, width * 0.78, 0.4},
                                {0.8, width * 0.7, 0.33},
                                {0.92, width * 0.4, 0.16}},
                               2.5, 10);
  // Raised by half its length so that its root is at the origin and the turns below swing it about
  // the root. A spread above 90, as the sheep's 100, makes the ear droop below level.
  const Shape ear = ellipsoid(0.15, face.ear_length, 0.07, 6).at(0, face.ear_length / 2, 0);
  // The muzzle is the front of the skull again, from z = 0.64 on, swollen by 0.008 so that it
  // covers the coat instead of lying in the same surface.
  return Model(skull + ear.turned(-15, 0, -face.ear_spread).at(width * 0.34, 0.15, -0.05).mirror_x(), face.coat)
      .add(Region().ahead_of(0.64).of(skull).inflated(0.008), face.muzzle)
      .add((sphere(0.05, 6).at(width * 0.42, 0.1, 0.24) + sphere(0.035, 5).at(width * 0.17, 0.05, 0.88)).mirror_x(),
           kEye);
}

// Scales and tips the head about the nape, so it stays joined to the neck; a positive droop lowers
// the nose. Anything that should move with the head, such as horns, has to be added before this.
Model posed(const Model& head, double size, double droop) {
  return Model().add(head, Pose{{}, euler(droop, 0, 0)}, Vec3(size));
}

// Hangs from the origin and trails backwards, with thickness and tuft in proportion to the length.
// The tuft is scaled before it is moved, because `tip` already contains the length: for 1.3 it is
// {0, -1.3, -0.39}.
Model tufted_tail(double length, Tint coat, Tint tuft) {
  const Vec3 tip{0, -length, -0.3 * length};
  return Model(tapered_tube(spline({{}, {0, -0.2 * length, -0.2 * length}, tip}, 2), 0.05 * length, 0.03 * length, 5),
               coat)
      .add(ellipsoid(0.14, 0.34, 0.14, 6).scaled(length).at(tip), tuft);
}

Model mane(double length, double neck_radius, Tint color) {
  return Model(ellipsoid(0.12, length, 0.4, 6).turned(4, 0, 0).at(0, length * 0.48, -neck_radius * 0.9), color);
}

/// A number 0..1 for each cell of space.
double speckle(Vec3 point, double cell) {
  // Points in one cell round to the same corner and so get the same number, which gives blocky
  // patches. `floor` also rounds downwards below zero, so the cells on both sides of an axis stay
  // separate. Nothing random is involved: the same point yields the same value each time.
  const Vec3 at = glm::floor(point / cell);
  return repeat(std::sin(at.x * 12.9 + at.y * 78.2 + at.z * 37.7) * 437.5, 1);
}

}  // namespace

QuadrupedPlan cow_plan() {
  constexpr Tint kPatch = 0x26221f, kPink = 0xe8a89c;
  return {.name = "cow",
          .height = 1.85,
          .trunk = {1.55, 1.6, 3.3},
          .leg_radius = 0.14,
          .neck_length = 0.85,
          .neck_radius = 0.5,
          .neck_lean = 65,
          .coat = 0xf6f2e8,
          .lower_legs = 0xf6f2e8,
          .feet = kDarkHair,
          .head =
              [=] {
                // Only the horn at +x is drawn; `mirror_x` supplies the other.
                const Shape horn =
                    tapered_tube(spline({{0.15, 0.2, 0}, {0.36, 0.3, 0}, {0.4, 0.52, 0.08}}, 2), 0.055, 0.01, 5);
                return posed(head_of({kPatch, kPink, 0.6, 0.34, 85}).add(horn.mirror_x(), kIvory), 1.25, 35);
              },
          .tail = [=] { return tufted_tail(1.3, 0xf6f2e8, kPatch); },
          .on_trunk =
              [=] {
                // The udder is 0.5 high and centred at -0.72, so it reaches -0.97 and shows under
                // the belly, which is at half the trunk's 1.6, or -0.8. The cones are turned over
                // to point down.
                return Model(ellipsoid(0.6, 0.5, 0.7, 8).at(0, -0.72, -0.6) +
                                 cone(0.06, 0.25, 5).turned(180, 0, 0).at(0.13, -1.03, -0.6).mirror_x(),
                             kPink);
              },
          .markings =
              [=](Vec3 at) {
                // The product exceeds 0.2 only where both waves are clearly of the same sign,
                // which breaks the pattern into blotches. At the origin it is 0, so white; at z =
                // 0.5 with x = y = 0 it is about 0.99, so a patch.
                return std::sin(at.z * 3 + at.x * 1.5) * std::sin(at.y * 3 + at.z + 1) > 0.2 ? kPatch : Tint(kWhite);
              }};
}

// The fleece is a ring of 7 balls round the body's long axis, repeated in 4 rows along it: 28
// lumps in one model.
QuadrupedPlan sheep_plan() {
  constexpr Tint kWool = 0xf0e8d4, kSkin = 0x3a302a;
  return {.name = "sheep",
          .height = 1.15,
          .trunk = {1, 1, 1.7},
          .leg_radius = 0.065,
          .neck_length = 0.55,
          .neck_radius = 0.3,
          .neck_lean = 45,
          .coat = kWool,
          .lower_legs = kSkin,
          .feet = kDarkHair,
          .head =
              [=] {
                return posed(head_of({kSkin, kSkin, 0.5, 0.4, 100}).add(sphere(0.24, 6).at(0, 0.22, 0), kWool), 0.7,
                             30);
              },
          .tail = [=] { return Model(ellipsoid(0.6, 0.65, 0.4, 6).at(0, -0.3, -0.1), kWool); },
          .on_trunk =
              [=] { return Model(sphere(0.34, 6).at(0, 0.32, 0).ring(7, kForward).spread(4, {0, 0, 0.37}), kWool); }};
}

QuadrupedPlan donkey_plan() {
  constexpr Tint kGrey = 0x8c847c;
  return {.name = "donkey",
          .height = 1.7,
          .trunk = {1.05, 1.1, 2.3},
          .leg_radius = 0.1,
          .neck_length = 0.95,
          .neck_radius = 0.34,
          .neck_lean = 50,
          .coat = kGrey,
          .lower_legs = 0xb8b0a4,
          .feet = kDarkHair,
          .head = [=] { return posed(head_of({kGrey, 0xece6da, 0.48, 0.72, 18}), 1.1, 38); },
          .tail = [=] { return tufted_tail(1, kGrey, kDarkHair); },
          .on_trunk =
              [] {
                // A cylinder slightly wider than the trunk, lying along it and cut off below y =
                // -0.15, makes a blanket over the back.
                return Model(
                    cylinder(0.56, 0.9, 12).along_z().clipped(-kUp * 0.15, kUp).faces_colored_by([](Vec3 at, Vec3) {
                      // Bands are a sixth of a unit high: y = 0.2 rounds to 1 and is red, y = 0.3
                      // rounds to 2 and is yellow. Below zero the remainder can be -1, which still
                      // counts as odd.
                      return rgb(round_to_int(at.y * 6) % 2 ? 0xb82830 : 0xe0a828);
                    }),
                    kWhite);
              },
          .on_neck = [] { return mane(1.2, 0.34, kDarkHair); }};
}

// Leaves `neck_lean` at the plan's default, and gives just a colour for the stripes instead of a
// `markings` function.
QuadrupedPlan zebra_plan() {
  constexpr Tint kStripe = 0x1c1a1a;
  return {.name = "zebra",
          .height = 2.05,
          .trunk = {1.2, 1.25, 2.8},
          .leg_radius = 0.115,
          .neck_length = 1.25,
          .neck_radius = 0.4,
          .coat = 0xf6f4ee,
          .lower_legs = 0xf6f4ee,
          .feet = kStripe,
          .head = [=] { return posed(head_of({0xe8e4dc, kStripe, 0.46, 0.38, 15}), 1.2, 42); },
          .tail = [=] { return tufted_tail(1.2, 0xf6f4ee, kStripe); },
          .on_neck = [=] { return mane(1.6, 0.4, kStripe); },
          .stripes = kStripe};
}

QuadrupedPlan camel_plan() {
  constexpr Tint kSand = 0xc89c60;
  return {.name = "camel",
          .height = 3,
          .trunk = {1.35, 1.45, 3.1},
          .leg_radius = 0.13,
          .neck_length = 1.9,
          .neck_radius = 0.3,
          .neck_lean = 42,
          .coat = kSand,
          .lower_legs = kSand,
          .feet = 0x8a6a44,
          .head = [=] { return posed(head_of({kSand, 0xa8804c, 0.46, 0.18, 40}), 1.15, 5); },
          .tail = [=] { return tufted_tail(1.1, kSand, 0x6a4c2c); },
          .on_trunk =
              [=] {
                // The two humps are 1.2 apart and 1.05 long, so a small gap stays between them.
                // They are 1.7 high around y = 0.65: the lower part, down to -0.2, is buried in
                // the trunk and the top stands at 1.5.
                return Model(
                    ellipsoid(0.9, 1.7, 1.05, 8).at(0, 0.65, -0.05).spread(2, {0, 0, 1.2}).gradient(kSand, 0x8a6034),
                    kWhite);
              },
          .on_neck = [] { return Model(ellipsoid(0.42, 1.3, 0.6, 6).at(0, 0.6, 0.2), 0x9a7040); }};
}

QuadrupedPlan giraffe_plan() {
  constexpr Tint kCream = 0xf2d898, kPatch = 0xb0703c;
  return {.name = "giraffe",
          .height = 4.5,
          .trunk = {1.4, 1.7, 3},
          .leg_radius = 0.14,
          .neck_length = 4.4,
          .neck_radius = 0.42,
          .neck_lean = 20,
          .coat = kCream,
          .lower_legs = kCream,
          .feet = kDarkHair,
          .head =
              [=] {
                // The ball sits slightly beyond the end of the rod so that it caps it.
                const Shape knob =
                    rod({0.1, 0.2, 0}, {0.13, 0.52, -0.08}, 0.035, 5) + sphere(0.065, 5).at(0.13, 0.54, -0.08);
                return posed(head_of({0xe0b870, 0x9a7040, 0.42, 0.36, 70}).add(knob.mirror_x(), 0x6a4020), 1.3, 20);
              },
          .tail = [=] { return tufted_tail(1.8, kCream, kDarkHair); },
          .on_neck = [] { return mane(4.6, 0.3, 0x8a5028); },
          .markings = [=](Vec3 at) { return speckle(at, 0.3) > 0.48 ? kPatch : Tint(kWhite); }};
}

QuadrupedPlan elephant_plan() {
  constexpr Tint kHide = 0x8e8c90;
  return {.name = "elephant",
          .height = 3.9,
          .trunk = {3.3, 3.5, 5.6},
          .leg_radius = 0.44,
          .neck_length = 1.1,
          .neck_radius = 1,
          .neck_lean = 65,
          .coat = kHide,
          .lower_legs = kHide,
          .feet = 0x77747a,
          .head =
              [=] {
                // The path runs down in front of the face, and its last point goes forward more
                // than down, which curls the tip.
                const Path nose =
                    spline({{0, -0.1, 0.7}, {0, -0.9, 1.5}, {0, -2.4, 1.7}, {0, -3.4, 1.9}, {0, -3.5, 2.5}}, 3);
                const Path tusk = spline({{0.5, -0.7, 0.8}, {0.62, -1.4, 1.4}, {0.6, -1.35, 2.3}}, 3);
                // Built at full size around the nape, without `posed`, so these measures are
                // final. The ears are thin discs, a little darker than the hide so that they stand
                // out against the head.
                return Model(ellipsoid(2, 2.3, 2.2, 10).at(0, 0.1, 0.25) + tapered_tube(nose, 0.62, 0.2), kHide)
                    .add(ellipsoid(2, 2.7, 0.25, 10).turned(0, 35, -8).at(1.55, 0, -0.4).mirror_x(), kHide.shaded(0.88))
                    .add(tapered_tube(tusk, 0.16, 0.03, 6).mirror_x(), kIvory)
                    .add(sphere(0.1, 6).at(0.74, 0.3, 0.95).mirror_x(), kEye);
              },
          .tail = [=] { return tufted_tail(2, kHide, kDarkHair); }};
}

QuadrupedPlan lion_plan() {
  constexpr Tint kTawny = 0xd8a458, kMane = 0x7a4420;
  return {
      .name = "lion",
      .height = 1.6,
      .trunk = {1.1, 1.15, 3.1},
      .leg_radius = 0.17,
      .neck_length = 0.75,
      .neck_radius = 0.45,
      .neck_lean = 50,
      .coat = kTawny,
      .lower_legs = kTawny,
      .feet = 0xe4bc7c,
      .head =
          [=] {
            // The mane is larger than the skull but set further back: its front ends near z = 0.4,
            // before roughening, while the skull reaches 0.75, so the face stays clear. Muzzle and
            // nose follow further forward, at 0.7 and 0.92.
            return Model(ellipsoid(0.85, 0.85, 0.9, 10).at(0, 0, 0.3) + sphere(0.14, 6).at(0.36, 0.46, 0.3).mirror_x(),
                         kTawny)
                .add(ellipsoid(1.6, 1.8, 1.15, 10).roughened(0.1).faceted().at(0, -0.1, -0.18), kMane)
                .add(ellipsoid(0.48, 0.38, 0.5, 8).at(0, -0.16, 0.7), 0xf2dcb0)
                .add(ellipsoid(0.2, 0.12, 0.12, 5).at(0, -0.04, 0.92) + sphere(0.05, 6).at(0.19, 0.15, 0.67).mirror_x(),
                     kEye);
          },
      .tail = [=] { return tufted_tail(1.4, kTawny, kMane); }};
}

}  // namespace content
