#pragma once

#include <functional>

#include "content/kit/model.h"
#include "engine/animation/animation_clip.h"

// Four-legged animals: one jointed frame, which each kind gives its own proportions, head and tail.
namespace content {

struct QuadrupedPlan {
  std::string name;  ///< its meshes are shared under it
  double height;     ///< of the middle of the trunk
  Vec3 trunk;        ///< width, depth and length
  double leg_radius;
  double neck_length, neck_radius;
  double neck_lean = 40;  ///< degrees forward from upright
  Tint coat, lower_legs, feet;
  /// Each is drawn about its joint: the head and the trunk's extras looking along +z, the neck's standing along +y, and
  /// the tail trailing along −z.
  std::function<Model()> head, tail, on_trunk, on_neck;
  std::function<Tint(Vec3)> markings;  ///< multiplies the coat at each point of the trunk, the neck and the thighs
  std::optional<Tint> stripes;
};

/// Where the neck joins the trunk at rest, in the trunk's space, and the skull the neck, in the neck's.
Pose neck_joint(const QuadrupedPlan& plan);
Pose skull_joint(const QuadrupedPlan& plan);
/// Half the neck's width and half its depth at that height along it, in its own space.
Vec2 neck_girth(const QuadrupedPlan& plan, double height);

/// Stands on its parent's origin, facing +z. Its joints are "Trunk" > "Neck" > "Skull", "Trunk" > "Tail", and for each
/// of FL, FR, BL and BR "Trunk" > "Leg FL" > "Shank FL" > "Hoof FL". Gives the trunk.
Object& add_quadruped(Object& parent, const QuadrupedPlan& plan);

/// How an animal holds itself at one moment; degrees and units.
struct Bearing {
  struct Leg {
    double swing = 0;  ///< forwards
    double bend = 0;
  };
  Vec3 shift;
  double pitch = 0;  ///< positive lowers the nose
  Vec3 neck, skull, tail;
  std::array<Leg, 4> legs;  ///< FL, FR, BL, BR
};

/// `at` gets the phase, 0..1.
AnimationClip quadruped_clip(std::string_view name, double length, bool loop, const std::function<Bearing(double)>& at);

/// How the legs take turns.
struct Gait {
  std::array<double, 4> phases;
  double swing, bend;   ///< degrees
  double bounce, rock;  ///< units, and degrees of pitch
};
inline constexpr Gait kWalkGait{{0.25, 0.75, 0, 0.5}, 20, 35, 0.02, 0.5};
inline constexpr Gait kTrotGait{{0, 0.5, 0.5, 0}, 30, 65, 0.07, 0.5};
inline constexpr Gait kCanterGait{{0.3, 0.55, 0, 0.3}, 38, 80, 0.14, 5};
inline constexpr Gait kGallopGait{{0.45, 0.57, 0, 0.12}, 52, 95, 0.2, 6};

/// One stride in `length` seconds.
AnimationClip gait_clip(std::string_view name, double length, const Gait& gait);

}  // namespace content
