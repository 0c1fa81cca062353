/*
 * Translates a Stance into joint turns, and from these makes either a held pose or a clip. Both
 * ways go through joint_turns, so the signs and joint names are settled in one place. stance_cycle
 * samples a function into timed stances and leaves the rest to stance_clip.
 */
#include "content/figures/stance.h"

namespace content {
namespace {

using Turns = std::vector<std::pair<std::string, Vec3>>;

Turns joint_turns(const Stance& stance) {
  Turns turns{{"Hips", stance.hips}, {"Chest", stance.chest}, {"Head", stance.head}};
  // `way` mirrors yaw and roll, so equal numbers look alike on both sides. Swings are negated
  // because a positive pitch takes a hanging limb backwards.
  const auto add_side = [&](const std::string& side, double way, const Arm& arm, const Leg& leg) {
    turns.insert(turns.end(), {{"Shoulder" + side, {-arm.swing, -way * arm.across, way * arm.out}},
                               {"Elbow" + side, {-arm.bend, 0, way * arm.lift}},
                               {"Thigh" + side, {-leg.swing, 0, way * leg.out}},
                               {"Knee" + side, {leg.bend, 0, 0}},
                               {"Foot" + side, {leg.toe, 0, 0}}});
  };
  add_side(" L", -1, stance.left_arm, stance.left_leg);
  add_side(" R", 1, stance.right_arm, stance.right_leg);
  return turns;
}

}  // namespace

void hold_stance(const Person& person, const Stance& stance) {
  person.hips->set_local_position(kUp * kHipHeight + stance.shift);
  // Searched from the parent, because "Hips" is itself one of the joints.
  for (const auto& [joint, turn] : joint_turns(stance)) person.hips->parent()->descendant(joint).set_local_euler(turn);
}

// Needs at least one stance, in order of time: the last one sets the length.
AnimationClip stance_clip(std::string_view name, const std::vector<TimedStance>& stances) {
  std::vector<Keyframe> shifts;
  std::map<std::string, std::vector<Keyframe>> turns;
  for (const auto& [time, stance] : stances) {
    shifts.push_back({time, stance.shift});
    for (const auto& [joint, turn] : joint_turns(stance)) turns[joint].push_back({time, turn});
  }
  AnimationClip clip{.name = std::string(name), .length = stances.back().time};
  clip.move("Hips", std::move(shifts));
  for (auto& [joint, keys] : turns) clip.turn(joint, std::move(keys));
  return clip;
}

AnimationClip stance_cycle(std::string_view name, double length, const std::function<Stance(double)>& at) {
  constexpr int kSteps = 16;
  std::vector<TimedStance> stances;
  // Includes both ends, 17 stances in all, so `at` has to give the same stance for 0 and 1 or the
  // loop jumps.
  for (int i = 0; i <= kSteps; ++i) stances.push_back({length * i / kSteps, at(static_cast<double>(i) / kSteps)});
  AnimationClip clip = stance_clip(name, stances);
  clip.loop = true;
  return clip;
}

}  // namespace content
