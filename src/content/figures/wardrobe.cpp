/*
 * Builds the hats, glasses, face pieces and back pieces a figure can wear, and a snowman costume.
 * Every wearable is a function from a Finish to a Model, so wardrobe() can list it as a plain
 * function pointer. The hats put that finish on the part that takes the chosen colour; the other
 * wearables ignore it and keep the parameter for the shared signature. Small shape helpers are
 * shared between pieces. Coordinates are relative to the place of the slot a piece belongs to,
 * with +z to the front, so moving a slot in the table moves all its pieces together.
 */
#include "content/figures/wardrobe.h"

namespace content {
namespace {

constexpr std::uint32_t kDark = 0x1d1e22, kWhiskers = 0x2a1d16, kLeather = 0x5a3a22;
constexpr double kBrow = 0.05;  ///< where a hat sits, above the middle of the skull

Shape crown(double height) { return dome(0.13, 14).scaled(0.96, height / 0.13, 1.05).at(0, kBrow, 0); }
// Uses the same oval as crown(), so a band follows the hat it goes round. Its radius has to exceed
// the 0.13 of the dome to show.
Shape band(double radius, double y, double height) {
  return cylinder(radius, height, 14).scaled(0.96, 1, 1.05).at(0, y, 0);
}

Model cap(const Finish& dyed) {
  return Model(crown(0.11) +
                   ellipsoid(0.19, 0.018, 0.22, 10).turned(8, 0, 0).at(0, kBrow + 0.003, 0.115).colored(0xc0c0c0),
               dyed)
      .add(sphere(0.013, 6).at(0, kBrow + 0.11, 0), kWhite)
      .add(extrude(star(5, 0.028, 0.012), 0.008).turned(-28, 0, 0).at(0, kBrow + 0.052, 0.121), kWhite);
}

Model brimmed_hat(const Finish& dyed) {
  // The brim rises with the square of x: nothing at the front and back, and 1.2 × 0.22² ≈ 0.058 at
  // the sides.
  const Shape brim = cylinder(0.22, 0.012, 16).deform([](Vec3 p) { return p + kUp * (1.2 * p.x * p.x); });
  // The profile ends on the axis at 0.115, below its shoulder at 0.135, which leaves a dent in the
  // top.
  const Shape top = lathe({{0.13, 0}, {0.118, 0.1}, {0.085, 0.135}, {0, 0.115}}, 14).scaled(0.96, 1, 1.05);
  return Model((brim + top).at(0, kBrow, 0), dyed).add(band(0.131, kBrow + 0.028, 0.03), kLeather);
}

Model woolly_hat(const Finish& dyed) {
  return Model(crown(0.15), dyed)
      .add(band(0.137, kBrow + 0.018, 0.05) + sphere(0.04, 8).at(0, kBrow + 0.17, 0), 0xf3f0e8);
}

// The hat itself stays dark; the dye goes on the ribbon.
Model top_hat(const Finish& dyed) {
  return Model(band(0.19, kBrow + 0.01, 0.012) + frustum(0.122, 0.14, 0.23, 14).at(0, kBrow + 0.125, 0), kDark)
      .add(band(0.134, kBrow + 0.045, 0.05), dyed);
}

Model hard_hat(const Finish& dyed) {
  // Half of the ellipsoid is kept. It rises 0.14 above the brow against 0.125 for the dome, so the
  // ridge stands out by 0.015.
  const Shape ridge = ellipsoid(0.05, 0.28, 0.29, 10).clipped({}, kUp).at(0, kBrow, 0);
  return Model(crown(0.125) + ridge + band(0.152, kBrow, 0.012).at(0, 0, 0.018), dyed)
      .add(cylinder(0.024, 0.03, 8).along_z().at(0, kBrow + 0.055, 0.135), lamp(0xfff2c0));
}

Model felt_cap(const Finish& dyed) {
  return Model(lathe({{0.122, 0}, {0.142, 0.07}, {0.12, 0.135}, {0, 0.155}}, 14, 80).at(0, kBrow, 0).colored(0xa0a0a0),
               dyed);
}

// The heights are literals here, not based on kBrow: the cone runs from 0.095 to 0.355, with the
// ball at its tip. A change of kBrow has to be carried over by hand.
Model party_hat(const Finish& dyed) {
  return Model(cone(0.095, 0.26, 12).at(0, 0.225, 0), dyed)
      .add(torus(0.092, 0.016, 12, 5).at(0, 0.105, 0) + torus(0.05, 0.008, 10, 4).at(0, 0.22, 0) +
               sphere(0.026, 6).at(0, 0.36, 0),
           0xffd23c);
}

Model royal_crown(const Finish& dyed) {
  // Points and jewels are both repeated eight times from the same direction, so a jewel sits below
  // each point. Change the two counts together.
  return Model(crown(0.11), dyed)
      .add(
          pipe(0.14, 0.128, 0.05, 16).at(0, kBrow + 0.025, 0) + cone(0.03, 0.08, 4).at(0, kBrow + 0.085, 0.128).ring(8),
          gold())
      .add(sphere(0.014, 6).at(0, kBrow + 0.025, 0.14).ring(8), paint(0xd0203c));
}

/// Two lenses of that outline, with a bridge and arms.
Model spectacles(const Outline& lens, const Finish& frame, const Finish& pane) {
  // The lens and arm are placed on the +x side and mirrored. The bridge crosses the middle, so it
  // is added after the mirroring and is not doubled.
  const Vec3 eye{0.046, 0.014, 0.125};
  const Shape arm = tube({{0.08, 0.02, 0.125}, {0.112, 0.02, 0.09}, {0.12, 0.012, -0.01}}, 0.004, 4);
  return Model((rim(lens, 0.007, 0.008).at(eye) + arm).mirror_x() + box(0.026, 0.007, 0.007).at(0, 0.024, 0.125), frame)
      .add(extrude(lens, 0.003).at(eye).mirror_x(), pane);
}

Model round_glasses(const Finish&) { return spectacles(circle(0.035, 12), gold(), glass(0xcfe6ff, 0.2)); }
Model sunglasses(const Finish&) { return spectacles(rounded_rect(0.076, 0.052, 0.016, 2), kDark, dark_glass()); }
Model star_glasses(const Finish&) { return spectacles(star(5, 0.052, 0.031), 0xff4f9a, dark_glass(0x5a1840)); }

Model goggles(const Finish&) {
  // The pane is smaller than its white frame but reaches further forward, to 0.139 against 0.133,
  // so the frame shows as a rim round it.
  return Model(band(0.124, 0.016, 0.03), kDark)
      .add(rounded_box(0.19, 0.075, 0.07, 0.028).at(0, 0.016, 0.098), kWhite)
      .add(rounded_box(0.17, 0.056, 0.05, 0.022).at(0, 0.016, 0.114), chrome(0xff8a2a));
}

// Half a moustache, thick at the middle and thin at the cheek. It starts at x = 0, so the mirrored
// halves meet without a gap.
Shape whiskers() {
  return tapered_tube({{0, -0.044, 0.116}, {0.03, -0.05, 0.111}, {0.058, -0.048, 0.098}, {0.072, -0.028, 0.092}}, 0.013,
                      0.003, 5)
      .mirror_x();
}

// The front half of the skull's own ellipsoid, grown by the thickness so that it lies just outside
// the skin. It follows kSkullSize when that changes.
Shape jaw(double thickness) {
  return ellipsoid(kSkullSize.x, kSkullSize.y, kSkullSize.z, 14).inflated(thickness).clipped({}, kForward);
}

Model moustache(const Finish&) { return Model(whiskers(), kWhiskers); }

Model beard(const Finish&) {
  // The cutting plane slopes down towards the front: the beard begins at y = −0.01 beside the ears
  // (z = 0) but at about −0.07 where z = 0.1, which leaves the mouth free.
  return Model(
      jaw(0.008).clipped({0, -0.01, 0}, {0, -1, -0.62}) + ellipsoid(0.12, 0.1, 0.09, 8).at(0, -0.12, 0.06) + whiskers(),
      kWhiskers);
}

Model face_mask(const Finish&) {
  return Model(ellipsoid(0.17, 0.115, 0.13, 10).at(0, -0.055, 0.078), 0x9fd4ee)
      .add(tube({{0.075, -0.03, 0.09}, {0.112, 0.012, 0.01}, {0.1, -0.05, 0}, {0.065, -0.085, 0.07}}, 0.003, 4)
               .mirror_x(),
           kWhite);
}

Model clown_nose(const Finish&) { return Model(sphere(0.034, 10).at(0, -0.018, 0.13), paint(0xe5202a)); }

// The path climbs over the shoulder, comes down the chest and turns back under the arm. Its z
// values reach 0.213 because the slot itself lies 0.1 behind the joint. The backpack and the air
// tanks share it.
Shape straps() {
  return sweep(
             rectangle(0.03, 0.008),
             spline({{0.1, 0.1, 0}, {0.105, 0.175, 0.1}, {0.1, 0.09, 0.213}, {0.12, -0.06, 0.2}, {0.155, -0.12, 0.08}},
                    2))
      .mirror_x();
}

Model backpack(const Finish&) {
  return Model(rounded_box(0.26, 0.33, 0.14, 0.05).at(0, -0.02, -0.06), 0x2f7d5b)
      .add(rounded_box(0.19, 0.14, 0.06, 0.02).at(0, -0.08, -0.135), 0xe9b949)
      .add(cylinder(0.045, 0.3, 8).along_x().at(0, 0.175, -0.075), 0x3a5fa8)
      .add(straps(), kDark);
}

Model wings(const Finish&) {
  Shape wing;
  for (int i = 0; i < 6; ++i) {
    // Six feathers fan out from 42° down to −43° while their length falls from 0.62 to 0.32 and
    // their shade darkens.
    const double length = 0.62 - 0.06 * i;
    // Moving a feather by half its length before turning it puts its root on the pivot, so the fan
    // opens from one point.
    wing += ellipsoid(length, 0.11, 0.025, 8)
                .at(length / 2, 0, 0)
                .turned(0, 0, 42 - 17 * i)
                .colored(kWhite.shaded(1 - 0.035 * i));
  }
  return Model(wing.turned(0, 22, 0).at(0.03, 0.05, -0.015).mirror_x(), kWhite);
}

Model guitar(const Finish&) {
  // The turn lays the discs flat against the back and brings the larger one, offset along z, to
  // the bottom. The smaller disc is 0.001 thinner, so the overlapping faces do not share a plane
  // and flicker.
  const Shape body = (cylinder(0.135, 0.06, 14).at(0, 0, 0.16) + cylinder(0.1, 0.059, 14)).turned(90, 0, 0);
  Model whole(body, wood(0xd08a3c));
  whole
      .add(box(0.04, 0.42, 0.025).at(0, 0.25, -0.025) + box(0.062, 0.09, 0.025).at(0, 0.49, -0.025) +
               box(0.1, 0.02, 0.01).at(0, -0.19, -0.033),
           kLeather)
      .add(disc(0.04, 10).at(0, -0.03, -0.032), kDark);
  // The guitar is built upright and then leaned as a whole, which keeps the part positions above
  // simple.
  return Model().add(whole, Pose{{0, -0.02, -0.04}, euler(0, 0, 32)});
}

Model air_tanks(const Finish&) {
  // The two tanks span 2 × (0.068 + 0.065) = 0.266 and are 0.13 deep. The dark box of 0.275 by
  // 0.136 is just larger, so it shows as a belt round them.
  return Model(capsule(0.065, 0.38).at(0.068, -0.02, -0.06).mirror_x(), paint(0xf2c21b))
      .add(cylinder(0.02, 0.06, 6).at(0.068, 0.19, -0.06).mirror_x() +
               rod({-0.07, 0.2, -0.06}, {0.07, 0.2, -0.06}, 0.01),
           metal())
      .add(straps() + box(0.275, 0.035, 0.136).at(0, -0.02, -0.06), kDark);
}

}  // namespace

const std::vector<WardrobeSlot>& wardrobe() {
  // Built once, on the first call, and then shared by reference. A slot's usual item is an index
  // into its list, so putting something before the cap changes the default hat.
  static const std::vector<WardrobeSlot> slots{
      {"Hat",
       "school",
       "کلاه",
       "Head",
       kSkull,
       0,
       {{"لبه‌دار", cap},
        {"کابویی", brimmed_hat},
        {"بافتنی", woolly_hat},
        {"شعبده‌باز", top_hat},
        {"ایمنی", hard_hat},
        {"نمدی", felt_cap},
        {"تولد", party_hat},
        {"تاج", royal_crown}}},
      {"Glasses",
       "glasses",
       "عینک",
       "Head",
       kSkull,
       -1,
       {{"طبی", round_glasses}, {"آفتابی", sunglasses}, {"ستاره‌ای", star_glasses}, {"اسکی", goggles}}},
      {"Face",
       "face",
       "صورت",
       "Head",
       kSkull,
       -1,
       {{"سبیل", moustache}, {"ریش", beard}, {"ماسک", face_mask}, {"دلقک", clown_nose}}},
      {"Back",
       "briefcase",
       "کوله",
       "Chest",
       {0, 0.21, -0.1},
       -1,
       {{"کوله‌پشتی", backpack}, {"بال", wings}, {"گیتار", guitar}, {"کپسول هوا", air_tanks}}},
  };
  return slots;
}

Model snowman_costume() {
  // Moves the head with its nose, eyes and hat; the scarf and buttons have their own heights. The
  // hat's foot lies 0.15 above the head's centre, where the ball has a radius of about 0.154, so
  // the 0.16 foot closes round it.
  constexpr double kHead = 1.42;
  return Model(sphere(0.4, 14).at(0, 0.62, 0) + sphere(0.29, 14).at(0, 1.05, 0) + sphere(0.215, 14).at(0, kHead, 0),
               0xf6f9ff)
      .add(cone(0.035, 0.2, 8).along_z().at(0, kHead, 0.3), 0xf07a1c)
      .add(sphere(0.024, 6).at(0.07, kHead + 0.06, 0.19).mirror_x() + sphere(0.026, 6).at(0, 1.14, 0.275) +
               sphere(0.026, 6).at(0, 1, 0.285) + sphere(0.026, 6).at(0, 0.78, 0.365),
           kDark)
      .add(torus(0.17, 0.045, 12, 6).at(0, 1.27, 0) + box(0.08, 0.25, 0.03).turned(-18, 25, 0).at(0.13, 1.14, 0.25),
           0xd02f35)
      .add(frustum(0.16, 0.125, 0.2).at(0, kHead + 0.25, 0), metal());
}

}  // namespace content
