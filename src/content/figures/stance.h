#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/figures/person.h"
#include "engine/animation/animation_clip.h"

namespace content {

/// Degrees, the same for both sides.
struct Arm {
  double swing = 0;   ///< forwards
  double out = 6;     ///< away from the body
  double bend = 8;    ///< the elbow, forwards
  double lift = 0;    ///< the elbow, on in the direction of `out`
  double across = 0;  ///< the whole arm, towards the other side
};

struct Leg {
  double swing = 0;  ///< forwards
  double bend = 0;   ///< the knee
  double toe = 0;    ///< downwards
  double out = 2;
};

/// How a figure holds itself. Turns are pitch (forwards), yaw and roll.
struct Stance {
  Vec3 shift;  ///< of the hips
  Vec3 hips, chest, head;
  Arm left_arm, right_arm;
  Leg left_leg, right_leg;
};

struct TimedStance {
  double time;  ///< seconds
  Stance stance;
};

/// For a figure that no clip moves.
void hold_stance(const Person& person, const Stance& stance);
/// Goes through the stances once, and ends with the last.
AnimationClip stance_clip(std::string_view name, const std::vector<TimedStance>& stances);
/// Goes round for ever; `at` gets the phase, 0..1.
AnimationClip stance_cycle(std::string_view name, double length, const std::function<Stance(double)>& at);

}  // namespace content
