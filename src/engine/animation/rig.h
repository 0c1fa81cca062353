#pragma once

#include <unordered_map>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// What both kinds of clip player share: it finds the children that clips name, remembers the pose they were built
/// in, mixes clips and writes the result.
class Rig : public Component {
 protected:
  /// Clips must be bound before anything has moved their children.
  void bind(const AnimationClip& clip);
  /// Adds a clip to this frame's mix.
  void mix(const AnimationClip& clip, double time, double weight);
  /// Makes the next `duration` seconds a blend from the present pose into the mix.
  void begin_fade(double duration);
  enum class Untouched { kKeep, kRest };
  /// Writes the mix to the children and empties it.
  void apply(Untouched untouched);
  /// Sends the events that lie on the way from one time to the other, which for a loop may be outside the clip.
  void send_events(const AnimationClip& clip, double from, double to);

  /// Subclasses that override this call it.
  void on_enable() override;

 private:
  friend class Animations;

  struct Channel {
    Ref<Object> target;
    AnimationClip::Property property;
    Vec3 rest;
    Quat rest_rotation;
    Vec3 value;  ///< as last written
    Vec3 fade_from;
    Vec3 sum;
    double weight = 0;
  };

  /// Once a frame while running.
  virtual void animate() = 0;
  static void write(const Channel& channel);

  std::vector<Channel> channels_;
  std::unordered_map<const AnimationClip*, std::vector<int>> bindings_;  ///< the channel of each track, or −1
  double fade_duration_ = 0;                                             ///< seconds
  double fade_left_ = 0;                                                 ///< seconds
  bool listed_ = false;
};

}  // namespace engine
