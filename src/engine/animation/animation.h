#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/animation/rig.h"
#include "engine/core/signal.h"

namespace engine {

/// Plays clips by name. Children that no playing clip touches keep their pose, as do those of a finished clip.
class Animation final : public Rig {
 public:
  struct State {
    AnimationClipPtr clip;
    int layer = 0;     ///< playing a clip stops the others of its layer
    double time = 0;   ///< seconds; back to 0 when the clip stops
    double speed = 1;  ///< 0 holds, negative reverses
    bool playing = false;
  };

  /// The clip to play whenever this is enabled, if any.
  std::string play_on_enable;
  /// A clip that does not loop has reached its end (or, reversed, its start).
  Signal<const std::string&> ended;

  Animation& add(AnimationClipPtr clip, int layer = 0);
  Animation& add(AnimationClip clip, int layer = 0) { return add(share(std::move(clip)), layer); }
  bool has(std::string_view name) const;
  /// Throws if there is no such clip.
  State& state(std::string_view name);

  /// Goes on from the clip's `time`. An unknown name does nothing and gives false.
  bool play(std::string_view name) { return cross_fade(name, 0); }
  bool cross_fade(std::string_view name, double duration = 0.3);
  void stop(std::string_view name);
  void stop();
  bool is_playing(std::string_view name) const;
  bool is_playing() const;

 private:
  void on_create() override;
  void on_enable() override;
  void animate() override;

  std::deque<State> states_;
};

}  // namespace engine
