/*
 * Builds a jointed four-legged animal from a plan of proportions, and the clips that move it.
 * add_quadruped hangs the trunk, neck, skull, tail and legs together as named joints, and
 * quadruped_clip writes its tracks to those same names, so the two have to change together.
 * gait_clip works out a Bearing for each phase and passes it through quadruped_clip. The models
 * are shared by the plan's name and the piece, so plans that differ need different names.
 */
#include "content/figures/quadruped.h"
#include "content/kit/shapes/cutting.h"

namespace content {
namespace {

// The order is relied on below: the first two are front legs, and odd indices are on the right.
// Bearing::legs and Gait::phases are indexed the same way.
constexpr const char* kLegs[] = {"FL", "FR", "BL", "BR"};

/// A part of the body in its coat. Stripes lie across its `length`.
Model coated(const QuadrupedPlan& plan, const Shape& part, Vec3 length) {
  // Stripe and gap are equally wide, so a new stripe starts every 0.26 units.
  constexpr double kStripe = 0.13;
  if (plan.markings) {
    // Colour is given per face, so the part is divided first for finer markings. This branch
    // returns, so markings take precedence over stripes.
    const Shape fine = part.subdivided(part.bounds().size().y > 3 ? 2 : 1);
    return Model(fine.faces_colored_by([&](Vec3 center, Vec3) { return plan.markings(center); }), plan.coat);
  }
  Model model(part, plan.coat);
  const Bounds bounds = part.bounds();
  // Each stripe is the slice of the part between two planes, inflated a little so that it lies
  // over the coat instead of flickering within it. Without stripes the condition fails at once and
  // the optional is not read.
  for (double at = dot(bounds.min, length); plan.stripes && at < dot(bounds.max, length); at += 2 * kStripe)
    model.add(Region().beyond(length * at, length).beyond(length * (at + kStripe), -length).of(part).inflated(0.008),
              *plan.stripes);
  return model;
}

Model trunk_model(const QuadrupedPlan& plan) {
  // Cross-sections from rump to chest, as shares of the trunk: `along` of its length, `size` of
  // its width and depth, `lift` of its depth.
  constexpr struct {
    double along, size, lift;
  } kGirths[] = {{-0.5, 0.25, 0.12}, {-0.42, 0.8, 0.06}, {-0.26, 1, 0.04}, {-0.04, 0.9, 0},
                 {0.22, 1.02, 0},    {0.42, 0.85, 0.03}, {0.5, 0.3, 0.03}};
  std::vector<Section> sections;
  for (const auto& [along, size, lift] : kGirths) {
    sections.push_back(
        {along * plan.trunk.z, squircle(plan.trunk.x * size, plan.trunk.y * size, 2.3, 12), {0, lift * plan.trunk.y}});
  }
  Model trunk = coated(plan, loft(sections, {.steps = 2, .crease = 80}), kForward);
  if (plan.on_trunk) trunk.add(plan.on_trunk());
  return trunk;
}

constexpr double kNeckWidthShare = 0.78;  ///< of its depth, across

/// The neck's outline about its axis, (radius, height), before it is narrowed across.
Outline neck_profile(const QuadrupedPlan& plan) {
  // The heights have to ascend, since neck_girth searches between neighbouring points. Radius 0 at
  // both ends closes the shape.
  const double length = plan.neck_length, radius = plan.neck_radius;
  return {
      {0, -radius}, {radius * 1.25, 0}, {radius, length * 0.4}, {radius * 0.68, length}, {0, length + radius * 0.5}};
}

Model neck_model(const QuadrupedPlan& plan) {
  Model neck = coated(plan, lathe(neck_profile(plan), 10, 80).scaled(kNeckWidthShare, 1, 1), kUp);
  if (plan.on_neck) neck.add(plan.on_neck());
  return neck;
}

/// Hangs from the origin, with round ends.
Shape limb(double length, double top, double bottom) {
  // The ends reach beyond the joints, by `bottom` below and 1.4 times `top` above, so that
  // neighbouring pieces overlap when a joint bends.
  return lathe({{0, -length - bottom},
                {bottom, -length},
                {lerp(bottom, top, 0.45), -length * 0.55},
                {top, -length * 0.05},
                {0, top * 1.4}},
               8, 80);
}

}  // namespace

Pose neck_joint(const QuadrupedPlan& plan) { return {plan.trunk * Vec3{0, 0.12, 0.36}, euler(plan.neck_lean, 0, 0)}; }

// Undoes the neck's lean, so that the head is level with the trunk whatever the lean.
Pose skull_joint(const QuadrupedPlan& plan) { return {kUp * plan.neck_length, euler(-plan.neck_lean, 0, 0)}; }

Vec2 neck_girth(const QuadrupedPlan& plan, double height) {
  const Outline profile = neck_profile(plan);
  double radius = 0;
  // Interpolates within the segment that holds the height; outside the profile the radius stays 0.
  // With a radius of 0.2 and a length of 1, height 0.7 lies halfway from 0.2 to 0.136, which gives
  // a half depth of 0.168 and a half width of 0.131.
  for (std::size_t i = 1; i < profile.size(); ++i) {
    const Vec2 low = profile[i - 1], high = profile[i];
    if (height >= low.y && height <= high.y) radius = lerp(low.x, high.x, (height - low.y) / (high.y - low.y));
  }
  return {radius * kNeckWidthShare, radius};
}

Object& add_quadruped(Object& parent, const QuadrupedPlan& plan) {
  // The key leaves out the side, so both front legs share one "foreleg" and all four legs one
  // "shank". A model built here must not depend on anything its key doesn't tell.
  const auto attach = [&](Object& to, const std::string& joint, std::string_view piece, Vec3 place,
                          const std::function<Model()>& model) -> Object& {
    return shared_model(fmt::format("{} {}", plan.name, piece), model).attach_child(to, joint, place);
  };
  const Vec3 size = plan.trunk;
  Object& trunk = attach(parent, "Trunk", "trunk", kUp * plan.height, [&] { return trunk_model(plan); });
  const Pose neck_at = neck_joint(plan), skull_at = skull_joint(plan);
  Object& neck = attach(trunk, "Neck", "neck", neck_at.position, [&] { return neck_model(plan); });
  neck.set_local_rotation(neck_at.rotation);
  attach(neck, "Skull", "head", skull_at.position, plan.head).set_local_rotation(skull_at.rotation);
  attach(trunk, "Tail", "tail", size * Vec3{0, 0.3, -0.46}, plan.tail);

  // The two leg parts take 1.06 and 0.94 of `half`, together exactly the drop from hip to ground.
  // With a height of 1 and a trunk depth of 0.5, the hip is 0.06 down and the parts are 0.498 and
  // 0.442 long.
  const double hip = size.y * 0.12, half = (plan.height - hip) / 2, thick = plan.leg_radius, foot = thick * 1.3;
  for (int i = 0; i < 4; ++i) {
    const std::string side = kLegs[i];
    const bool front = i < 2;
    const Vec3 place{(i % 2 ? 0.3 : -0.3) * size.x, -hip, size.z * (front ? 0.31 : -0.31)};
    Object& leg = attach(trunk, "Leg " + side, front ? "foreleg" : "haunch", place, [&] {
      return coated(plan, limb(half * 1.06, thick * 1.9, thick).scaled(1, 1, front ? 1.15 : 1.45), kUp);
    });
    Object& shank = attach(leg, "Shank " + side, "shank", -kUp * (half * 1.06), [&] {
      // The limb stops short by the height of the foot, and its round end is hidden inside it.
      return Model(limb(half * 0.94 - foot, thick * 0.95, thick * 0.8), plan.lower_legs)
          .add(frustum(thick * 1.25, thick * 0.9, foot, 8).at(0, foot / 2 - half * 0.94, thick * 0.15), plan.feet);
    });
    // An empty joint at the level of the sole.
    shank.add_child("Hoof " + side, -kUp * (half * 0.94));
  }
  return trunk;
}

AnimationClip quadruped_clip(std::string_view name, double length, bool loop,
                             const std::function<Bearing(double)>& at) {
  AnimationClip clip{.name = std::string(name), .length = length, .loop = loop};
  // Each track samples `at` anew, so it has to give the same Bearing whenever it gets the same
  // phase.
  const auto keys = [&](const std::function<Vec3(const Bearing&)>& value) {
    return clip.cycle([&](double phase) { return value(at(phase)); }, 16);
  };
  clip.move("Trunk", keys(&Bearing::shift)).turn("Trunk", keys([](auto& now) { return kRight * now.pitch; }));
  clip.turn("Neck", keys(&Bearing::neck)).turn("Skull", keys(&Bearing::skull)).turn("Tail", keys(&Bearing::tail));
  for (int i = 0; i < 4; ++i) {
    // Negated because a positive turn about the right axis takes a hanging leg backwards, which is
    // the way the shank bends.
    clip.turn(fmt::format("Leg {}", kLegs[i]), keys([&](auto& now) { return kRight * -now.legs[i].swing; }));
    clip.turn(fmt::format("Shank {}", kLegs[i]), keys([&](auto& now) { return kRight * now.legs[i].bend; }));
  }
  return clip;
}

AnimationClip gait_clip(std::string_view name, double length, const Gait& gait) {
  return quadruped_clip(name, length, true, [&](double phase) {
    const double turn = phase * 360;
    // Gaits that rock by more than a degree, the canter and gallop, bounce once per stride; the
    // walk and trot bounce twice. The neck turns against the pitch to steady the head.
    Bearing now{.shift = kUp * (gait.bounce * cos_degrees(gait.rock > 1 ? turn : 2 * turn)),
                .pitch = gait.rock * sin_degrees(turn + 90),
                .neck = {gait.swing * 0.3 - (3 + gait.rock) * sin_degrees(turn + 90), 0, 0},
                .tail = {gait.swing + 8 * sin_degrees(turn), 0, 0}};
    for (int i = 0; i < 4; ++i) {
      // A leg folds while it swings forward, and carries straight.
      const double own = turn - gait.phases[i] * 360;
      // The cosine is positive just while the sine rises, so the clamp bends the leg on its way
      // forward alone. In a trot at phase 0, FL passes the middle with its full bend of 65, while
      // FR, half a stride later, is straight.
      now.legs[i] = {gait.swing * sin_degrees(own), gait.bend * std::max(0.0, cos_degrees(own))};
    }
    return now;
  });
}

}  // namespace content
