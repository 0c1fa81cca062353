/*
 * Builds a person as a tree of jointed parts and returns pointers to the joints. The chest hangs
 * from the hips, the head and arms from the chest and the legs from the hips, so turning a joint
 * carries what is below it. The part builders shape their pieces around the joint they hang from,
 * and `add_person` sets the distances between joints. The jacket is one material shared by chest
 * and sleeves and kept in the result.
 */
#include "content/figures/person.h"

namespace content {
namespace {

constexpr double kThigh = 0.35, kShin = 0.34, kUpperArm = 0.245, kForearm = 0.215;

/// One ring of the trunk.
struct Girth {
  double y, width, depth, z = 0;
};

// Every ring gets the same 12 points, so the skin can join them one to one. The callers list rings
// from the bottom up.
Shape trunk(std::initializer_list<Girth> rings) {
  std::vector<Path> ribs;
  for (const Girth& ring : rings) {
    ribs.push_back(at_height(moved(squircle(ring.width, ring.depth, 2.8, 12), {0, ring.z}), ring.y));
  }
  return skin(ribs, {.crease = 70});
}

/// Hangs from the origin, with round ends so that a bent joint shows no gap.
Shape segment(double length, double top, double bottom) {
  // The profile, as radius and height, begins and ends at radius 0, which closes both ends. The
  // round ends reach beyond the joints by 0.9 of their radius. Just above the middle the radius
  // has moved only a quarter of the way to `bottom`, which keeps the upper half full.
  return lathe({{0, -length - bottom * 0.9},
                {bottom * 0.75, -length - bottom * 0.6},
                {bottom, -length},
                {lerp(top, bottom, 0.25), -length * 0.45},
                {top, 0},
                {top * 0.75, top * 0.6},
                {0, top * 0.9}},
               8, 80);
}

Model hips(const Outfit& outfit) {
  // The belt is a second, slightly wider trunk round the trousers, and the buckle sits at half the
  // belt's depth, 0.096.
  return Model(trunk({{-0.1, 0.2, 0.13}, {-0.04, 0.29, 0.195}, {0.07, 0.265, 0.175}}), outfit.trousers)
      .add(trunk({{0.035, 0.282, 0.192}, {0.062, 0.275, 0.186}}), 0x3a281c)
      .add(box(0.045, 0.032, 0.01).at(0, 0.048, 0.096), 0xd8c27a);
}

Model chest(const Outfit& outfit, const MaterialPtr& jacket) {
  const Shape body = trunk({{0, 0.29, 0.2},
                            {0.1, 0.285, 0.2},
                            {0.26, 0.335, 0.22, 0.005},
                            {0.35, 0.35, 0.18},
                            {0.395, 0.17, 0.125, -0.005}});
  // A strip of the swollen body, front side only, between two slanted planes: its half-width grows
  // from 0.022 at the hem to 0.043 at y = 0.35.
  const Shape opening = body.inflated(0.003)
                            .clipped({0, 0, 0.03}, kForward)
                            .clipped({0.022, 0, 0}, {-1, 0.06, 0})
                            .clipped({-0.022, 0, 0}, {1, 0.06, 0});
  const Shape collar = torus(0.066, 0.022, 10, 5).turned(16, 0, 0).at(0, 0.39, -0.004);
  const Shape pockets = box(0.06, 0.012, 0.012).turned(0, 14, 20).at(0.088, 0.1, 0.092).mirror_x();
  // A band across the back only, between y = 0.235 and 0.275.
  const Shape stripe =
      body.inflated(0.002).clipped({0, 0.235, 0}, kUp).clipped({0, 0.275, 0}, -kUp).clipped({}, -kForward);
  return Model(body + (collar + pockets + trunk({{-0.004, 0.298, 0.208}, {0.03, 0.297, 0.208}})).colored(0xb0b0b0),
               jacket)
      .add(opening + stripe, outfit.shirt)
      .add(cylinder(0.043, 0.09, 8).at(0, 0.41, 0), outfit.skin);
}

Model head(const Outfit& outfit) {
  const Shape skull = ellipsoid(kSkullSize.x, kSkullSize.y, kSkullSize.z, 14);
  const Shape mop = skull.inflated(0.012);
  // The first cut slopes, so the hairline is at y = 0.075 where z = 0.1 and falls to -0.035 where
  // z = -0.1. The second piece covers the back of the head down to -0.07, and the third is a tuft
  // over the forehead.
  const Shape hair = mop.clipped({0, 0.02, 0}, {0, 1, -0.55}) +
                     mop.clipped({0, 0, -0.015}, -kForward).clipped({0, -0.07, 0}, kUp) +
                     ellipsoid(0.17, 0.06, 0.1, 8).turned(10, 0, -8).at(0.005, 0.092, 0.058);
  const Shape ears = ellipsoid(0.025, 0.055, 0.038, 6).at(0.108, -0.008, 0).mirror_x();
  const Shape nose = ellipsoid(0.034, 0.05, 0.045, 6).at(0, -0.018, 0.113);
  const Shape brows = box(0.044, 0.01, 0.012).turned(0, 22, -6).at(0.044, 0.042, 0.102).mirror_x();
  const Shape smile =
      tube({{-0.032, -0.056, 0.097}, {-0.012, -0.066, 0.1}, {0.012, -0.066, 0.1}, {0.032, -0.056, 0.097}}, 0.005, 4);
  Model face(skull + ears, outfit.skin);
  face.add(nose, outfit.skin.shaded(0.92))
      .add(hair + brows, outfit.hair)
      .add(ellipsoid(0.038, 0.028, 0.02, 8).turned(0, 20, 0).at(0.043, 0.013, 0.101).mirror_x(), kWhite)
      .add(sphere(0.0105, 6).at(0.043, 0.013, 0.106).mirror_x(), 0x1c1410)
      .add(smile, 0x8e3f38);
  // The features above are placed relative to the skull's centre; this moves them together.
  return Model().add(face, kSkull);
}

Model hand(const Outfit& outfit) {
  return Model(ellipsoid(0.045, 0.105, 0.072, 8).at(0, -0.045, 0) +
                   capsule(0.014, 0.06, 5).turned(-35, 0, 0).at(0, -0.035, 0.035),
               outfit.skin);
}

Model shoe(const Outfit& outfit) {
  // Cut at its own middle before being lowered, which leaves a flat underside at -0.05. The sole
  // spans -0.07 to -0.048 and so overlaps it slightly.
  const Shape upper = ellipsoid(0.1, 0.15, 0.23, 10).clipped({}, kUp).at(0, -0.05, 0.04);
  return Model(upper, outfit.shoes)
      .add(extrude_up(squircle(0.105, 0.24, 2.8, 12), 0.022).at(0, -0.07, 0.04), 0x3b3d44)
      .add(box(0.045, 0.006, 0.008).repeat(3, {0, -0.008, 0.018}).at(0, 0.019, 0.07), outfit.jacket);
}

}  // namespace

Person add_person(Object& parent, const Outfit& outfit) {
  Person person{.jacket = material_of(Finish(outfit.jacket), "Jacket")};
  person.hips = &hips(outfit).attach_child(parent, "Hips", {0, kHipHeight, 0});
  person.chest = &chest(outfit, person.jacket).attach_child(*person.hips, "Chest", {0, 0.06, 0});
  person.head = &head(outfit).attach_child(*person.chest, "Head", {0, 0.405, 0});

  const Shape cuff = cylinder(0.041, 0.028, 8).at(0, 0.018 - kForearm, 0).colored(0xb0b0b0);
  const Model upper_arm(segment(kUpperArm, 0.056, 0.045), person.jacket);
  // Shorter than the distance to the wrist, because the round end adds 0.9 * 0.036: it ends at
  // about -0.222, just past the hand's joint at -0.215. The shin is shortened for the same reason.
  const Model forearm(segment(kForearm - 0.025, 0.045, 0.036) + cuff, person.jacket);
  const Model thigh(segment(kThigh, 0.078, 0.059), outfit.trousers);
  const Model shin(segment(kShin - 0.035, 0.058, 0.046), outfit.trousers);
  const Model palm = hand(outfit), foot = shoe(outfit);
  // Index 0 is left, at -x, and 1 is right. Both sides use the same models, unmirrored.
  for (const int right : {0, 1}) {
    const std::string side = right ? " R" : " L";
    const double way = right ? 1 : -1;
    Person::Limb &arm = person.arms[right], &leg = person.legs[right];
    arm.root = &upper_arm.attach_child(*person.chest, "Shoulder" + side, {0.182 * way, 0.312, 0});
    arm.middle = &forearm.attach_child(*arm.root, "Elbow" + side, {0, -kUpperArm, 0});
    arm.tip = &palm.attach_child(*arm.middle, "Hand" + side, {0, -kForearm, 0});
    leg.root = &thigh.attach_child(*person.hips, "Thigh" + side, {0.074 * way, -0.02, 0});
    leg.middle = &shin.attach_child(*leg.root, "Knee" + side, {0, -kThigh, 0});
    leg.tip = &foot.attach_child(*leg.middle, "Foot" + side, {0, -kShin, 0});
  }
  return person;
}

}  // namespace content
