#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

class AeroSurface;
class WingedFlight;

/// Small surfaces that lean against bank and climb. A stick of buttons is all or nothing: with these, a held button
/// gives a steady turn or climb, and letting go gives level flight.
class TrimTabs final : public Component {
 public:
  Ref<WingedFlight> vehicle;
  Ref<AeroSurface> left, right, tail;
  double per_bank = 0, per_climb = 0;  ///< radians of tab for each radian
  double tail_arm = 1;                 ///< units

 private:
  void on_step() override;
};

}  // namespace game
