#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"

namespace engine {

/// A machine of states that each play a clip or a blend of clips, steered by parameters. What the current state does
/// not touch returns to the pose it was built in. It starts in its first state.
class Animator final : public Rig {
 public:
  struct BlendPoint {
    double at;  ///< the parameter's value at which only this clip plays
    AnimationClipPtr clip;
  };
  struct State {
    std::string name;
    std::vector<BlendPoint> clips;  ///< in rising order; they run in step
    std::string parameter;          ///< needed for more than one clip
  };
  struct Transition {
    std::string from;  ///< empty for any state
    std::string to;
    /// Without a condition it is taken when the state has played through.
    std::function<bool(const Animator&)> when;
    double fade = 0.2;  ///< seconds
  };

  std::vector<State> states;
  std::vector<Transition> transitions;  ///< the first that applies is taken
  double speed = 1;

  /// A parameter that was never set is 0, or false.
  double get_float(std::string_view name) const;
  bool get_bool(std::string_view name) const { return get_float(name) != 0; }
  void set_float(std::string_view name, double value);
  /// Approaches the value over about `damp_time` seconds, when called every frame or step.
  void set_float(std::string_view name, double value, double damp_time);
  void set_bool(std::string_view name, bool value) { set_float(name, value); }
  const std::map<std::string, double, std::less<>>& parameters() const { return parameters_; }

  /// Begins that state anew. An unknown name does nothing and gives false.
  bool play(std::string_view state, double fade = 0);
  const std::string& state_name() const { return states.at(current_).name; }
  /// How many times the state has played through; 0.5 is half way through the first.
  double phase() const { return phase_; }

  /// Root motion, for the owner to apply: in the world's units/s, and in degrees/s about the up axis.
  Vec3 root_velocity() const;
  double root_turn_rate() const { return root_turn_rate_; }

 private:
  void on_create() override;
  void animate() override;
  void take_transition();

  std::map<std::string, double, std::less<>> parameters_;
  std::size_t current_ = 0;
  double phase_ = 0;
  Vec3 root_velocity_;  ///< local
  double root_turn_rate_ = 0;
};

}  // namespace engine
