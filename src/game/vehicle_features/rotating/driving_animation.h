#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Cross-fades the clips of the `Animation` beside it by what its car is doing.
class Mavik_AnimationController final : public Component {
 public:
  static constexpr std::string_view idleClip = "idle", turnLeftClip = "turn left", turnRightClip = "turn right",
                                    speed100Clip = "speed", brakeClip = "brake";
  double checkInterval = 0.5;  ///< seconds
  double speed_act = 100;      ///< km/h

 private:
  void on_enable() override { call_every("check", checkInterval, checkInterval, &Mavik_AnimationController::check); }
  void on_disable() override { cancel_calls(); }
  void check();

  std::string_view currentAnimName;
};

}  // namespace game
