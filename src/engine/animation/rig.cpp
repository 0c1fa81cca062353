/*
 * Children are driven through channels, one for each pair of object and property, shared by all
 * clips that touch it. Binding maps a clip's tracks to channels, mixing adds weighted samples to
 * them, and applying turns the sums into a pose, blends it with the fade's start and writes it.
 * Sums last only until the next apply, so mixing must come first.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/events.h"
#include "engine/scene/system.h"

namespace engine {

using Property = AnimationClip::Property;

/// Gives every running rig its turn, between the routines and `after_frame`.
class Animations final : public System {
 public:
  std::vector<Ref<Rig>> rigs;

 private:
  SystemOrder order() const override { return SystemOrder::kAnimation; }
  void animate() override {
    // The test also updates `listed_`: a rig dropped here has it cleared, so that enabling it
    // again can put it back on the list.
    std::erase_if(rigs, [](const Ref<Rig>& rig) { return !rig || !(rig->listed_ = rig->running()); });
    // Goes by index because a rig's turn may enable another, and the resulting push_back would
    // invalidate iterators.
    for (std::size_t i = 0; i < rigs.size(); ++i) {
      Rig& rig = *rigs[i];
      if (rig.running()) guarded(rig, [&] { rig.animate(); });
    }
  }
};

namespace {

Vec3 neutral(Property property) { return Vec3(property == Property::kResize ? 1 : 0); }

}  // namespace

void Rig::on_enable() {
  if (!std::exchange(listed_, true)) system<Animations>().rigs.push_back(*this);
}

void Rig::bind(const AnimationClip& clip) {
  // Keyed by the clip's address and filled once, so a clip's tracks must not change after its
  // first binding: `mix` pairs the two lists by index.
  const auto [binding, is_new] = bindings_.try_emplace(&clip);
  if (!is_new) return;
  for (const AnimationClip::Track& track : clip.tracks) {
    Object* target = track.child.empty() ? &object() : object().find_descendant(track.child);
    if (!target || track.keys.empty()) {
      log_error("{}: clip {} cannot animate {}", describe(*this), clip.name, track.child);
      // The placeholder keeps later tracks at their own index.
      binding->second.push_back(-1);
      continue;
    }
    const auto known = std::ranges::find_if(channels_, [&](const Channel& channel) {
      return channel.target == target && channel.property == track.property;
    });
    // For a new channel this is the current size, which is the index that the push_back below
    // fills.
    binding->second.push_back(static_cast<int>(known - channels_.begin()));
    if (known != channels_.end()) continue;
    channels_.push_back({.target = target,
                         .property = track.property,
                         .rest = track.property == Property::kResize ? target->local_scale() : target->local_position(),
                         .rest_rotation = target->local_rotation(),
                         .value = neutral(track.property),
                         .fade_from = neutral(track.property)});
  }
}

void Rig::mix(const AnimationClip& clip, double time, double weight) {
  if (weight <= 0) return;
  bind(clip);
  const std::vector<int>& binding = bindings_[&clip];
  if (clip.loop) time = repeat(time, clip.length);
  for (std::size_t i = 0; i < binding.size(); ++i) {
    if (binding[i] < 0) continue;
    channels_[binding[i]].sum += clip.tracks[i].sample(time, clip.loop) * weight;
    channels_[binding[i]].weight += weight;
  }
}

void Rig::begin_fade(double duration) {
  fade_duration_ = fade_left_ = duration;
  // Starts from the value last written, so a fade that interrupts another goes on from the
  // half-way pose without a jump.
  for (Channel& channel : channels_) channel.fade_from = channel.value;
}

void Rig::apply(Untouched untouched) {
  fade_left_ = std::max(0.0, fade_left_ - frame_time());
  // The edges are reversed because the time left counts down: this rises from 0 to 1, and without
  // a fade it is 1 at once.
  const double arrived = fade_left_ > 0 ? smooth_step(fade_duration_, 0, fade_left_) : 1;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    Channel& channel = channels_[i];
    const double weight = std::exchange(channel.weight, 0);
    const Vec3 sum = std::exchange(channel.sum, {});
    if (weight == 0 && untouched == Untouched::kKeep) continue;
    // Missing weight is filled with the neutral value: a resize to 2 at weight 0.25 gives 0.5 +
    // 0.75 = 1.25. Weights above 1 are averaged instead.
    const Vec3 goal = weight > 1 ? sum / weight : sum + neutral(channel.property) * (1 - weight);
    channel.value = lerp(channel.fade_from, goal, arrived);
    if (channel.target) write(channel);
  }
}

void Rig::write(const Channel& channel) {
  Object& target = *channel.target;
  switch (channel.property) {
    case Property::kMove: target.set_local_position(channel.rest + channel.value); break;
    case Property::kTurn: target.set_local_rotation(channel.rest_rotation * euler(channel.value)); break;
    case Property::kResize: target.set_local_scale(channel.rest * channel.value); break;
    case Property::kShow: target.set_active(channel.value.x > 0.5); break;
  }
}

void Rig::send_events(const AnimationClip& clip, double from, double to) {
  if (from == to) return;
  const double way = sign(to - from), covered = std::abs(to - from);
  const bool ends = !clip.loop && (way > 0 ? to >= clip.length : to <= 0);
  for (const AnimationClip::Event& event : clip.events) {
    // Distance to the event in the direction of play. In a loop of length 1 going from 0.9 to 1.1,
    // an event at 0.05 is at −0.85, which wraps to 0.15 and lies within the 0.2 covered.
    double ahead = (event.time - from) * way;
    if (clip.loop) ahead = repeat(ahead, clip.length);
    // An event exactly at `to` is left for the next call, which starts there. A clip that ends has
    // no next call, so everything still ahead is sent.
    if (ahead >= 0 && (ahead < covered || ends)) object().send({.name = event.name});
  }
}

}  // namespace engine
