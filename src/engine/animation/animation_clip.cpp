/*
 * Builds clips from keyed tracks and samples a track at a given time. The builder methods append
 * and return the clip, so calls can be chained. Smooth sampling takes its slopes from neighbouring
 * keys on each call, so keys can be edited without refreshing anything.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {
namespace {

/// The curve's speed at a key. It is flat where the curve turns or rests, so that it never overshoots.
Vec3 slope_at(const std::vector<Keyframe>& keys, std::size_t i, bool loop) {
  const std::size_t last = keys.size() - 1;
  if (!loop && (i == 0 || i == last)) return {};
  const auto leaving = [&](std::size_t key) {
    return (keys[key + 1].value - keys[key].value) / std::max(keys[key + 1].time - keys[key].time, 1e-9);
  };
  // In a loop the first and last keys are the same moment, so each borrows the stretch at the
  // other end.
  const Vec3 before = leaving(i == 0 ? last - 1 : i - 1), after = leaving(i == last ? 0 : i);
  Vec3 slope;
  for (int axis = 0; axis < 3; ++axis) {
    // The harmonic mean leans towards the slower side: speeds 1 and 3 give 1.5. Opposite signs or
    // a zero leave 0.
    if (before[axis] * after[axis] > 0) slope[axis] = 2 * before[axis] * after[axis] / (before[axis] + after[axis]);
  }
  return slope;
}

}  // namespace

Vec3 AnimationClip::Track::sample(double time, bool loop) const {
  // Finds the first key later than the time, so keys must be sorted and not empty. Of keys at
  // equal times the last wins, which also keeps the span below above zero.
  const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time) - keys.begin();
  if (next == 0) return keys.front().value;
  const Keyframe& from = keys[next - 1];
  if (next == keys.size() || easing == Easing::kStep) return from.value;
  const Keyframe& to = keys[next];
  const double span = to.time - from.time, t = (time - from.time) / span;
  if (easing == Easing::kLinear) return lerp(from.value, to.value, t);
  const Vec3 bend = slope_at(keys, next - 1, loop) * (1 - t) - slope_at(keys, next, loop) * t;
  // A cubic Hermite curve: from 0 to 1 over one second with both slopes 1, t = 0.25 gives 0.15625
  // + 0.09375 = 0.25.
  return lerp(from.value, to.value, smooth_step(0, 1, t)) + bend * (span * t * (1 - t));
}

AnimationClip& AnimationClip::move(std::string_view child, std::vector<Keyframe> keys, Easing easing) {
  tracks.push_back({std::string(child), Property::kMove, std::move(keys), easing});
  return *this;
}

AnimationClip& AnimationClip::turn(std::string_view child, std::vector<Keyframe> keys, Easing easing) {
  tracks.push_back({std::string(child), Property::kTurn, std::move(keys), easing});
  return *this;
}

AnimationClip& AnimationClip::resize(std::string_view child, std::vector<Keyframe> keys, Easing easing) {
  tracks.push_back({std::string(child), Property::kResize, std::move(keys), easing});
  return *this;
}

AnimationClip& AnimationClip::show(std::string_view child, double from, double until) {
  // The key at -1 hides the child before `from`; without it, sampling would hold the first value,
  // 1, from the start.
  tracks.push_back({std::string(child), Property::kShow, {{-1, {}}, {from, Vec3(1)}, {until, {}}}, Easing::kStep});
  return *this;
}

AnimationClip& AnimationClip::event(double time, std::string_view event_name) {
  events.push_back({time, std::string(event_name)});
  return *this;
}

std::vector<Keyframe> AnimationClip::cycle(const std::function<Vec3(double)>& value, int steps) const {
  std::vector<Keyframe> keys;
  // Yields one key more than steps, the last at the clip's full length, so length must be set
  // beforehand.
  for (int i = 0; i <= steps; ++i) keys.push_back({length * i / steps, value(static_cast<double>(i) / steps)});
  return keys;
}

}  // namespace engine
