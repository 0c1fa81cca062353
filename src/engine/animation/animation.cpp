/*
 * Keeps a list of clips with their playing state, advances the playing ones each frame and mixes
 * them into the rig's pose. Starting a clip halts the others on its layer, while other layers
 * carry on. Events and end signals go out after the pose is applied.
 */
#include "engine/animation/animation.h"

#include <algorithm>

namespace engine {
namespace {

auto named(std::string_view name) {
  return [name](const Animation::State& state) { return state.clip->name == name; };
}

void halt(Animation::State& state) {
  // Rewinds only a clip that was playing, so a time set by hand on a stopped one survives until it
  // is played.
  if (std::exchange(state.playing, false)) state.time = 0;
}

}  // namespace

Animation& Animation::add(AnimationClipPtr clip, int layer) {
  // Appending to a deque leaves references obtained from state() valid.
  states_.push_back({.clip = std::move(clip), .layer = layer});
  return *this;
}

bool Animation::has(std::string_view name) const { return std::ranges::any_of(states_, named(name)); }

Animation::State& Animation::state(std::string_view name) {
  const auto found = std::ranges::find_if(states_, named(name));
  if (found == states_.end()) throw std::logic_error("no clip " + std::string(name));
  return *found;
}

bool Animation::cross_fade(std::string_view name, double duration) {
  if (!has(name)) return false;
  State& chosen = state(name);
  // A clip already playing is neither restarted nor faded again.
  if (chosen.playing) return true;
  for (State& other : states_) {
    if (other.layer == chosen.layer) halt(other);
  }
  chosen.playing = true;
  begin_fade(duration);
  return true;
}

void Animation::stop(std::string_view name) {
  if (has(name)) halt(state(name));
}

void Animation::stop() { std::ranges::for_each(states_, halt); }

bool Animation::is_playing(std::string_view name) const {
  const auto found = std::ranges::find_if(states_, named(name));
  return found != states_.end() && found->playing;
}

bool Animation::is_playing() const { return std::ranges::any_of(states_, &State::playing); }

void Animation::on_create() {
  for (const State& state : states_) bind(*state.clip);
}

void Animation::on_enable() {
  Rig::on_enable();
  // Stopping first rewinds the clip; otherwise play() would leave one that is still playing where
  // it was.
  stop(play_on_enable);
  play(play_on_enable);
}

void Animation::animate() {
  if (!is_playing()) return;
  struct Stretch {
    const AnimationClip* clip;
    double from, to;
    bool finished;
  };
  std::vector<Stretch> to_report;
  for (State& state : states_) {
    if (!state.playing) continue;
    const AnimationClip& clip = *state.clip;
    const double from = state.time, to = from + frame_time() * state.speed;
    // With length 2, a step from 1.9 to 2.1 finishes and is clamped to 2. A speed of 0 never
    // finishes.
    const bool finished = !clip.loop && ((state.speed > 0 && to >= clip.length) || (state.speed < 0 && to <= 0));
    state.time = clip.loop ? repeat(to, clip.length) : clamp(to, 0, clip.length);
    mix(clip, state.time, 1);
    // Follows mix(), so the final pose is shown before the time returns to 0.
    if (finished) halt(state);
    // Keeps the unwrapped times: a loop of length 2 stores 0.1 but reports 1.9 to 2.1.
    if (finished || !clip.events.empty()) to_report.push_back({&clip, from, to, finished});
  }
  apply(Untouched::kKeep);
  // Last, because a listener may play something else.
  for (const Stretch& stretch : to_report) {
    send_events(*stretch.clip, stretch.from, stretch.to);
    if (stretch.finished) ended(stretch.clip->name);
  }
}

}  // namespace engine
