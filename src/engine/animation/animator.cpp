/*
 * Each frame takes at most one transition, finds the clips on either side of the state's
 * parameter, advances one phase shared by both, then has the rig mix and write them. Phase counts
 * plays, not seconds, which keeps clips of different lengths in step.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine {

double Animator::get_float(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::set_float(std::string_view name, double value) { parameters_[std::string(name)] = value; }

void Animator::set_float(std::string_view name, double value, double damp_time) {
  // Closes a share of the remaining gap that depends on elapsed time, not on the number of calls:
  // one step as long as `damp_time` covers 63 %, and so do two of half that length.
  set_float(name, lerp(get_float(name), value, damp_time > 0 ? 1 - std::exp(-frame_time() / damp_time) : 1));
}

bool Animator::play(std::string_view state, double fade) {
  const auto found = std::ranges::find(states, state, &State::name);
  if (found == states.end()) return false;
  current_ = found - states.begin();
  phase_ = 0;
  begin_fade(fade);
  return true;
}

Vec3 Animator::root_velocity() const { return object().basis() * root_velocity_; }

void Animator::on_create() {
  for (const State& state : states) {
    for (const BlendPoint& point : state.clips) bind(*point.clip);
  }
}

void Animator::take_transition() {
  for (const Transition& transition : transitions) {
    // Without a `from`, a transition into the current state is skipped; otherwise a condition that
    // stays true would restart that state every frame.
    if (transition.from.empty() ? transition.to == state_name() : transition.from != state_name()) continue;
    if ((transition.when ? transition.when(*this) : phase_ >= 1) && play(transition.to, transition.fade)) return;
  }
}

void Animator::animate() {
  if (states.empty()) return;
  take_transition();

  const State& state = states[current_];
  const double value = get_float(state.parameter);
  // With points at 0, 2 and 6, a value of 3 gives `above` 2, so 2 and 6 are blended with share
  // 0.25. Below the first or past the last point, both ends are the same clip.
  const std::size_t above = std::ranges::upper_bound(state.clips, value, {}, &BlendPoint::at) - state.clips.begin();
  const BlendPoint& low = state.clips.at(above == 0 ? 0 : above - 1);
  const BlendPoint& high = state.clips[std::min(above, state.clips.size() - 1)];
  const double share = inverse_lerp(low.at, high.at, value);

  const double phase_before = phase_;
  phase_ += frame_time() * speed / lerp(low.clip->length, high.clip->length, share);
  mix(*low.clip, phase_ * low.clip->length, 1 - share);
  mix(*high.clip, phase_ * high.clip->length, share);
  apply(Untouched::kRest);
  root_velocity_ = lerp(low.clip->root_velocity, high.clip->root_velocity, share) * speed;
  root_turn_rate_ = lerp(low.clip->root_turn_rate, high.clip->root_turn_rate, share) * speed;

  const AnimationClip& leader = share < 0.5 ? *low.clip : *high.clip;
  if (leader.loop || phase_before < 1) send_events(leader, phase_before * leader.length, phase_ * leader.length);
}

}  // namespace engine
