#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Keyframe {
  double time;  ///< seconds
  Vec3 value;
};

/// How a track gets from one key to the next.
enum class Easing { kSmooth, kLinear, kStep };

/// Keyframes on named children, at any depth; the empty name is the animated object itself. Every value is relative to
/// the pose that the child was built in.
struct AnimationClip {
  enum class Property { kMove, kTurn, kResize, kShow };

  struct Track {
    std::string child;
    Property property;
    std::vector<Keyframe> keys;
    Easing easing;

    /// `loop` makes the curve run smoothly through the clip's end.
    Vec3 sample(double time, bool loop) const;
  };
  /// Sent as a message of that name to the animated object.
  struct Event {
    double time;  ///< seconds
    std::string name;
  };

  std::string name;
  double length = 1;  ///< seconds
  bool loop = false;
  Vec3 root_velocity;         ///< local units/s that the clip carries its owner along
  double root_turn_rate = 0;  ///< degrees/s about the up axis
  std::vector<Track> tracks;
  std::vector<Event> events;

  /// Offsets along the parent's axes.
  AnimationClip& move(std::string_view child, std::vector<Keyframe> keys, Easing easing = Easing::kSmooth);
  /// Euler angles about the child's own axes; they may run past 360.
  AnimationClip& turn(std::string_view child, std::vector<Keyframe> keys, Easing easing = Easing::kSmooth);
  /// Factors.
  AnimationClip& resize(std::string_view child, std::vector<Keyframe> keys, Easing easing = Easing::kSmooth);
  /// Has the child switched on from one time to the other, and off outside them.
  AnimationClip& show(std::string_view child, double from, double until);
  AnimationClip& event(double time, std::string_view name);
  /// Keys over the whole clip from a function of its phase, 0..1: for gaits and wing beats.
  std::vector<Keyframe> cycle(const std::function<Vec3(double)>& value, int steps = 12) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

inline AnimationClipPtr share(AnimationClip clip) { return std::make_shared<const AnimationClip>(std::move(clip)); }

}  // namespace engine
