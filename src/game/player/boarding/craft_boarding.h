#pragma once

#include "game/player/boarding/boarding_trigger.h"

namespace game {

/// Boards and leaves a vehicle with a `CraftController`, through the mode switch's holder of that kind.
class CraftBoarding : public BoardingTrigger {
 public:
  /// The trigger of the craft that the holder of that kind points at; null if there is none.
  static CraftBoarding* held(PlayerTypeSelected mode);

  PlayerTypeSelected mode() const override { return mode_; }
  Component& controller() const override;
  void take_controls() override;
  /// The leaving button.
  void Getoff();

 protected:
  explicit CraftBoarding(PlayerTypeSelected mode) : mode_(mode) {}

 private:
  void offer() override;
  const Component* on_offer() const override;

  PlayerTypeSelected mode_;
};

/// On a helicopter or the bird.
struct Detectoronbtn final : CraftBoarding {
  Detectoronbtn() : CraftBoarding(PlayerTypeSelected::helecopter) {}
};

/// On a motorbike, a bicycle or a horse.
struct Detecter_On_Motor final : CraftBoarding {
  Detecter_On_Motor() : CraftBoarding(PlayerTypeSelected::motorcycle) {}
};

/// On an airplane.
struct Airplane_DetectorBtn final : CraftBoarding {
  Airplane_DetectorBtn() : CraftBoarding(PlayerTypeSelected::airplane) {}
};

}  // namespace game
