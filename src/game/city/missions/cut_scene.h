#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// Moves the actors of a scene by the clock.
class Choreography final : public Component {
 public:
  /// Puts them where they are that many seconds after this was enabled.
  std::function<void(double time)> arrange;

 private:
  void on_enable() override { began_ = now(); }
  void on_frame() override { arrange(now() - began_); }

  double began_ = 0;
};

/// Keeps a camera turned to one of several targets.
class Follow_Camera_Rotation_With_Array final : public Component {
 public:
  std::vector<Ref<Object>> Targets_Selected;
  Ref<Object> Main_Target;
  Ref<Object> Camera_Iner;
  double framing = 100;  ///< units at the target that it zooms to fill the view's height with

  void Chenge_Target(int n);

 private:
  void on_enable() override { Main_Target = Targets_Selected.at(0); }
  void after_frame() override;
};

}  // namespace game
