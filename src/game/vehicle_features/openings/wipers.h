#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// The windscreen wipers, with their sound beside it. Switched off, they finish their stroke.
class WiperCar final : public Component {
 public:
  std::vector<Ref<Object>> arms;  ///< each sweeps about its own z
  double sweep = 88;              ///< degrees

  /// Off, three speeds, and off again.
  void ChangeStateWiper();
  /// 0 off, or 1 to 3 strokes in the time of the slowest.
  int speed() const { return a; }

 private:
  void on_frame() override;

  int a = 0;
  double phase_ = 0;  ///< 0..1 through a stroke there and back
  double angle_ = 0;
};

}  // namespace game
